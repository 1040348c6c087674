// The desktop backend of the outside services. There is no advertising service and no store on
// the desktop, so no video is ever offered and nothing is sold; the store page opens in the browser when the build
// names one; the network flag asks the system whether an interface other than the loopback is up with an address, at
// most every two seconds (a system call of microseconds, no traffic, never waiting).
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/services/DesktopServices.h"
#include "engine/services/Services.h"

namespace eng {

namespace {

// Asked anyway, each answers in a frame of its own: nothing was watched, nothing was bought,
// nothing is owned.
class NoVideo : public RewardedVideo {
 public:
  bool CanShow() const override { return false; }
  void Show(std::function<void(bool)> done) override { m_refused.Add(std::move(done)); }
  void Poll() override { m_refused.AnswerDue(false); }
  bool AnswersWaiting() const override { return m_refused.Waiting(); }

 private:
  LaterAnswers<bool> m_refused;
};

class NoBilling : public Billing {
 public:
  bool CanBuy() const override { return false; }
  void Buy(const std::string&, std::function<void(bool)> done) override { m_refused.Add(std::move(done)); }
  void Restore(std::function<void(std::vector<std::string>)> done) override { m_noneOwned.Add(std::move(done)); }
  void Poll() override {
    m_refused.AnswerDue(false);
    m_noneOwned.AnswerDue({});
  }
  bool AnswersWaiting() const override { return m_refused.Waiting() || m_noneOwned.Waiting(); }

 private:
  LaterAnswers<bool> m_refused;
  LaterAnswers<std::vector<std::string>> m_noneOwned;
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
  services->billing = std::make_unique<NoBilling>();
  services->storePage = std::make_unique<BrowserStorePage>(std::move(storePageAddress));
  services->network = std::make_unique<InterfaceReachability>();
  services->name = "desktop";
  return services;
}

}  // namespace eng
