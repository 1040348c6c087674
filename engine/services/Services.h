// The outside services the game calls, each behind a small interface: the rewarded-video
// advertising service, the store's billing, the application's store page (for rating it) and the
// network flag. A real desktop backend (engine/services/DesktopServices) offers no video, sells
// nothing and opens the store page only when the build names one; the test backend (--services
// test) grants at once, so every offer and purchase is played end to end in tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// A service's answers kept for the next poll, so that a callback never runs inside the call
/// that asked (the game may be in the middle of a button's action then).
class LaterAnswers {
 public:
  explicit LaterAnswers(bool answer) : m_answer(answer) {}
  void Add(std::function<void(bool)> done) { m_due.push_back(std::move(done)); }
  /// Answers every callback added before this call.
  void AnswerDue() {
    std::vector<std::function<void(bool)>> due = std::move(m_due);
    m_due.clear();
    for (auto& done : due) done(m_answer);
  }

 private:
  bool m_answer;
  std::vector<std::function<void(bool)>> m_due;
};

/// The rewarded-video service: a video the player watches for a reward.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  /// True when a video can be shown now (an offer is made only then).
  virtual bool CanShow() const = 0;
  /// Plays a video; done(true) when it was watched to the end, done(false) otherwise. The
  /// callback comes later, in a frame of its own (never inside this call).
  virtual void Show(std::function<void(bool watched)> done) = 0;
  /// Runs the callbacks that are due; the engine calls it once per frame.
  virtual void Poll() {}
};

/// The store's billing service: the game's products, bought by their identifiers.
class Billing {
 public:
  virtual ~Billing() = default;
  /// True when products can be bought now (a buy button is offered only then).
  virtual bool CanBuy() const = 0;
  /// Asks to buy a product; done(true) once it is paid for, done(false) when it was not. The
  /// callback comes later, in a frame of its own.
  virtual void Buy(const std::string& productId, std::function<void(bool bought)> done) = 0;
  /// Runs the callbacks that are due; the engine calls it once per frame.
  virtual void Poll() {}
};

/// The application's page in the store or the browser.
class StorePage {
 public:
  virtual ~StorePage() = default;
  /// False for a build without a store page address: the rating prompt is then never shown.
  virtual bool HasAddress() const = 0;
  /// Opens the page; false when it could not be opened.
  virtual bool Open() = 0;
};

/// Whether a network is reachable, checked without ever blocking a frame.
class NetworkReachability {
 public:
  virtual ~NetworkReachability() = default;
  virtual bool IsAvailable() const = 0;
  /// Refreshes the flag when it is due; the engine calls it once per frame.
  virtual void Poll(double gameTime) = 0;
};

struct Services {
  std::unique_ptr<RewardedVideo> video;
  std::unique_ptr<Billing> billing;
  std::unique_ptr<StorePage> storePage;
  std::unique_ptr<NetworkReachability> network;
  /// "desktop" or "test".
  std::string name;
};

/// The services of this machine. storePageAddress empty: no store page.
std::unique_ptr<Services> MakeDesktopServices(std::string storePageAddress);
/// Services that grant at once: a video is always there and counts as watched one frame after
/// it starts, every product is bought one frame after it is asked for (and listed), the store
/// page opens (and counts the times it did), the network is reachable until a test cuts it
/// (TestNetwork).
std::unique_ptr<Services> MakeTestServices();

/// The test backend's store page, to see that it was opened.
class TestStorePage : public StorePage {
 public:
  bool HasAddress() const override { return true; }
  bool Open() override {
    ++opened;
    return true;
  }
  int opened = 0;
};

/// The test backend's billing, to see what was bought.
class TestBilling : public Billing {
 public:
  bool CanBuy() const override { return true; }
  void Buy(const std::string& productId, std::function<void(bool)> done) override {
    bought.push_back(productId);
    m_answers.Add(std::move(done));
  }
  void Poll() override { m_answers.AnswerDue(); }
  std::vector<std::string> bought;

 private:
  LaterAnswers m_answers{true};
};

/// The test backend's network: reachable until a test says otherwise.
class TestNetwork : public NetworkReachability {
 public:
  bool IsAvailable() const override { return reachable; }
  void Poll(double) override {}
  bool reachable = true;
};

}  // namespace eng
