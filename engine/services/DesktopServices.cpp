// The desktop backend of the outside services. There is no advertising service on the desktop,
// so no video is ever offered; the store page opens in the browser when the build names one;
// the network flag asks the system whether an interface other than the loopback is up with an
// address, at most every two seconds (a system call of microseconds, no traffic, never waiting).
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/services/DesktopServices.h"
#include "engine/services/Services.h"

namespace eng {

namespace {

class NoVideo : public RewardedVideo {
 public:
  bool CanShow() const override { return false; }
  void Show(std::function<void(bool)> done) override { m_refused.push_back(std::move(done)); }
  void Poll() override {
    // Asked anyway: the answer is that nothing was watched, in a frame of its own.
    std::vector<std::function<void(bool)>> due = std::move(m_refused);
    m_refused.clear();
    for (auto& done : due) done(false);
  }

 private:
  std::vector<std::function<void(bool)>> m_refused;
};

class BrowserStorePage : public StorePage {
 public:
  explicit BrowserStorePage(std::string address) : m_address(std::move(address)) {}
  bool HasAddress() const override { return !m_address.empty(); }
  bool Open() override { return HasAddress() && OpenInBrowser(m_address); }

 private:
  std::string m_address;
};

class InterfaceReachability : public NetworkReachability {
 public:
  static constexpr double kInterval = 2.0;
  bool IsAvailable() const override { return m_available; }
  void Poll(double gameTime) override {
    if (m_checked && gameTime - m_lastCheck < kInterval) return;
    m_checked = true;
    m_lastCheck = gameTime;
    m_available = AnyInterfaceUp();
  }

 private:
  static bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next)
      up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK) &&
           (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
    freeifaddrs(list);
    return up;
  }
  bool m_available = false;
  bool m_checked = false;
  double m_lastCheck = 0;
};

}  // namespace

std::unique_ptr<Services> MakeDesktopServices(std::string storePageAddress) {
  auto services = std::make_unique<Services>();
  services->video = std::make_unique<NoVideo>();
  services->storePage = std::make_unique<BrowserStorePage>(std::move(storePageAddress));
  services->network = std::make_unique<InterfaceReachability>();
  services->name = "desktop";
  return services;
}

}  // namespace eng
