// The rating prompt: after a general win of levels 5, 8, 11, 14 ... the player is asked once to
// rate the game on its store page. A build without a store page address (the desktop's unless
// LK_STORE_PAGE_ADDRESS names one) removes the prompt at the start instead of offering a button
// that does nothing.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "screens/PageMotion.h"
#include "text_audio/AudioManagerIngame.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

bool MenuIngame::RatingPromptWanted() const {
  const int level = Shared(engine()).m_currentLevel;
  GameProgress* progress = Progress();
  return Shared(engine()).m_currentObjective == 1 && progress && progress->GetReviewLater() < 2 && level > 4 &&
         (level == 5 || (level - 5) % 3 == 0);
}

void MenuIngame::KeepOrRemoveRatingPrompt() {
  if (!RatingPromptWanted() || !engine().GetServices().storePage->HasAddress()) RemoveRatingPrompt();
}

void MenuIngame::RemoveRatingPrompt() {
  if (m_rateGame_GO) scene().Destroy(m_rateGame_GO.get());
}

void MenuIngame::CheckAskForReview() {
  GameProgress* progress = Progress();
  if (!m_rateGame_GO || !progress || Shared(engine()).m_currentObjective != 1 || progress->GetReviewLater() > 1 ||
      !RatingPromptWanted())
    return;
  if (LocalisationManager* texts = Texts()) {
    m_txtRateHeader->text = texts->m_strRateHeader;
    m_txtRateDesc->text = texts->m_strRateDesc;
  }
  TriggerMotion(m_rateGame_GO.get(), "in");
}

void MenuIngame::OnClickRateYes() {
  if (AudioManagerIngame* sounds = Sounds()) sounds->PlayBtnClick();
  eng::Services& services = engine().GetServices();
  if (!services.network->IsAvailable()) {
    m_rateNoNetwork_GO->SetActive(true);
    return;
  }
  if (services.storePage->Open()) askForReviewWillOpenMarketEvent();
  TriggerMotion(m_rateGame_GO.get(), "out");
  Invoke("RemoveRatingPrompt", 0.25f, [this] { RemoveRatingPrompt(); });
}

void MenuIngame::OnClickRateNo() {
  if (AudioManagerIngame* sounds = Sounds()) sounds->PlayBtnClick();
  if (GameProgress* progress = Progress()) {
    auto event = progress->BeginEvent();
    progress->SetReviewLater(1);
  }
  TriggerMotion(m_rateGame_GO.get(), "out");
  Invoke("RemoveRatingPrompt", 0.25f, [this] { RemoveRatingPrompt(); });
}

void MenuIngame::askForReviewWillOpenMarketEvent() {
  if (GameProgress* progress = Progress()) {
    auto event = progress->BeginEvent();
    progress->SetReviewLater(3);
  }
}

}  // namespace lk
