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
template <class Answer>
class LaterAnswers {
 public:
  void Add(std::function<void(Answer)> done) { m_due.push_back(std::move(done)); }
  /// Gives this answer to every callback added before this call.
  void AnswerDue(const Answer& answer) {
    std::vector<std::function<void(Answer)>> due = std::move(m_due);
    m_due.clear();
    for (auto& done : due) done(answer);
  }
  /// Callbacks wait for their answer.
  bool Waiting() const { return !m_due.empty(); }

 private:
  std::vector<std::function<void(Answer)>> m_due;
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
  /// Callbacks wait for the next Poll: the next frame is not slept through.
  virtual bool AnswersWaiting() const = 0;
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
  /// Asks which products the player owns (the one-time products bought before, on this device or
  /// another); done(identifiers) later, in a frame of its own: empty when the store knows of none
  /// or cannot tell.
  virtual void Restore(std::function<void(std::vector<std::string> owned)> done) = 0;
  /// Runs the callbacks that are due; the engine calls it once per frame.
  virtual void Poll() {}
  /// Callbacks wait for the next Poll: the next frame is not slept through.
  virtual bool AnswersWaiting() const = 0;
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
/// it starts, every product is bought one frame after it is asked for (and listed), a restore
/// reports the products the test says are owned (TestBilling::owned), the store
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

/// The test backend's billing, to see what was bought and to say what the player owns.
class TestBilling : public Billing {
 public:
  bool CanBuy() const override { return true; }
  void Buy(const std::string& productId, std::function<void(bool)> done) override {
    bought.push_back(productId);
    m_bought.Add(std::move(done));
  }
  void Restore(std::function<void(std::vector<std::string>)> done) override {
    ++restores;
    m_restored.Add(std::move(done));
  }
  void Poll() override {
    m_bought.AnswerDue(true);
    m_restored.AnswerDue(owned);
  }
  bool AnswersWaiting() const override { return m_bought.Waiting() || m_restored.Waiting(); }
  std::vector<std::string> bought;
  /// What a restore reports as owned (a test sets it).
  std::vector<std::string> owned;
  int restores = 0;

 private:
  LaterAnswers<bool> m_bought;
  LaterAnswers<std::vector<std::string>> m_restored;
};

/// The test backend's network: reachable until a test says otherwise.
class TestNetwork : public NetworkReachability {
 public:
  bool IsAvailable() const override { return reachable; }
  void Poll(double) override {}
  bool reachable = true;
};

}  // namespace eng
