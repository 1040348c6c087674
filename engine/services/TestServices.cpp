// The test backend of the outside services: everything is granted at once.
#include <vector>

#include "engine/services/Services.h"

namespace eng {

namespace {

class GrantingVideo : public RewardedVideo {
 public:
  bool CanShow() const override { return true; }
  void Show(std::function<void(bool)> done) override { m_due.push_back(std::move(done)); }
  void Poll() override {
    std::vector<std::function<void(bool)>> due = std::move(m_due);
    m_due.clear();
    for (auto& done : due) done(true);
  }

 private:
  std::vector<std::function<void(bool)>> m_due;
};

class AlwaysReachable : public NetworkReachability {
 public:
  bool IsAvailable() const override { return true; }
  void Poll(double) override {}
};

}  // namespace

std::unique_ptr<Services> MakeTestServices() {
  auto services = std::make_unique<Services>();
  services->video = std::make_unique<GrantingVideo>();
  services->storePage = std::make_unique<TestStorePage>();
  services->network = std::make_unique<AlwaysReachable>();
  services->name = "test";
  return services;
}

}  // namespace eng
