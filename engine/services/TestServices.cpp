// The test backend of the outside services: everything is granted at once.
#include "engine/services/Services.h"

namespace eng {

namespace {

// Backs the game with services that say yes: Show queues the video's callback and the next Poll
// answers it with true, so it never runs inside the call that asked. Billing, store page and
// network are the test classes from Services.h.
class GrantingVideo : public RewardedVideo {
 public:
  bool CanShow() const override { return true; }
  void Show(std::function<void(bool)> done) override { m_answers.Add(std::move(done)); }
  void Poll() override { m_answers.AnswerDue(true); }
  bool AnswersWaiting() const override { return m_answers.Waiting(); }

 private:
  LaterAnswers<bool> m_answers;
};

}  // namespace

std::unique_ptr<Services> MakeTestServices() {
  auto services = std::make_unique<Services>();
  services->video = std::make_unique<GrantingVideo>();
  services->billing = std::make_unique<TestBilling>();
  services->storePage = std::make_unique<TestStorePage>();
  services->network = std::make_unique<TestNetwork>();
  services->name = "test";
  return services;
}

}  // namespace eng
