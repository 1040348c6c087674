// The outside services the game calls, each behind a small interface: the rewarded-video
// advertising service, the application's store page (for rating it) and the network flag. A real
// desktop backend (engine/services/DesktopServices) offers no video and opens the store page only
// when the build names one; the test backend (--services test) grants at once, so every offer is
// played end to end in tests.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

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
  std::unique_ptr<StorePage> storePage;
  std::unique_ptr<NetworkReachability> network;
  /// "desktop" or "test".
  std::string name;
};

/// The services of this machine. storePageAddress empty: no store page.
std::unique_ptr<Services> MakeDesktopServices(std::string storePageAddress);
/// Services that grant at once: a video is always there and counts as watched one frame after
/// it starts, the store page opens (and counts the times it did), the network is reachable.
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

}  // namespace eng
