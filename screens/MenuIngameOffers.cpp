// The offers of a rewarded video: a charger when none is left, a hint when none is left, and a
// continue after a loss. The charger and hint offers also sell 6 chargers and 5 hints from the
// store. An offer is made only when what it offers can be had now: a video the service can show,
// or a product the billing sells (neither on the desktop, both with --services test); the
// continue is offered once per attempt, for a loss to the string, an insulator or a lone charge,
// not for a timed level's time up.
#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "pieces/GameRecorder.h"
#include "progress/GameProgress.h"
#include "rewards/InApp.h"
#include "screens/MenuIngame.h"
#include "screens/PageMotion.h"
#include "text_audio/AudioManagerIngame.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

namespace {

// Decides, when the player is out of chargers or hints or has lost, whether a panel can open, and
// carries the answer through to the grant. A press handler checks the stock and what is available,
// a Show method fills the panel, and the yes, buy and no handlers lead to a success or refusal
// method that closes it. The charger and hint panels raise the board's continue-offer flag when
// they open, and each way out of them has to lower it again. Videos and purchases answer later
// through callbacks, so these hold a reference to the menu and test it first.
void SetText(eng::GameObject* panel, const char* child, const std::string& text) {
  eng::GameObject* object = panel ? panel->FindChild(child) : nullptr;
  if (auto* label = object ? object->GetComponent<eng::UiText>() : nullptr) label->text = text;
}

}  // namespace

void MenuIngame::CloseOffer(eng::GameObject* offer) {
  TriggerMotion(offer, "out");
  TriggerMotion(m_animBlackscreen.get(), "out");
}

bool MenuIngame::VideoAvailable() { return engine().GetServices().video->CanShow(); }

bool MenuIngame::ProductsForSale() {
  const eng::Billing* billing = engine().GetServices().billing.get();
  return billing && billing->CanBuy() && InApp::Instance(engine());
}

// Needs both the "yes" and the "buy" child; if either is missing the panel stays as it was.
// Availability is read afresh here, so the buttons match this moment and not the earlier press.
void MenuIngame::ShowOfferChoices(eng::GameObject* offer, int productNum) {
  eng::GameObject* watch = offer ? offer->FindChild("yes") : nullptr;
  eng::GameObject* buy = offer ? offer->FindChild("buy") : nullptr;
  if (!watch || !buy) return;
  const bool video = VideoAvailable(), sale = ProductsForSale();
  watch->SetActive(video);
  buy->SetActive(sale);
  // Both choices stand one above the other; one alone takes the middle.
  const auto placeAt = [](eng::GameObject* button, float y) {
    if (auto* rect = button->GetComponent<eng::RectTransform>())
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  };
  // With both on show, watch sits at -150 and buy at -285; with a video only, watch moves to -210
  // and the hidden buy button is placed there too, which does no harm as it is inactive.
  placeAt(watch, video && sale ? -150.0f : -210.0f);
  placeAt(buy, video && sale ? -285.0f : -210.0f);
  if (LocalisationManager* texts = Texts()) {
    SetText(watch, "label", texts->m_strFree);
    SetText(buy, "label", texts->m_strBuy);
  }
  SetText(buy, "amount", "+" + std::to_string(InApp::GetProductAmount(productNum)));
}

// A charger in stock goes straight to the board, whatever the state of play. Only an empty stock
// leads to the offer, and then only during PLAYING and with a video or a product at hand;
// otherwise the press does nothing.
void MenuIngame::OnChargerPressed() {
  Game* game = Board();
  GameProgress* progress = Progress();
  if (!game || !progress) return;
  if (progress->GetBatteryCharger() > 0) {
    game->OnChargerBtnClick();
  } else if (game->Play().State() == Game::GameState::PLAYING && (VideoAvailable() || ProductsForSale())) {
    ShowVideoCharge();
  }
}

void MenuIngame::OnHintsPressed() {
  Game* game = Board();
  if (!game || m_gamePaused) return;
  GameProgress* progress = Progress();
  // All conditions must hold for the offer. With no hints left and nothing to offer, the press
  // still falls through to the board's own hint handler below.
  if (progress && progress->GetHintsLeft() <= 0 && game->Play().State() == Game::GameState::PLAYING &&
      (VideoAvailable() || ProductsForSale())) {
    ShowVideoHint();
    return;
  }
  ClickCommonAction(m_hints_GO.get());
  // The board is looked up again inside the callback, because it runs after the delay and a
  // pointer taken now might no longer hold.
  Invoke("OnHintsBtnClick", INVOKE_BUTTON_DELAY, [this] {
    if (Game* g = Board()) g->OnHintsBtnClick();
  });
}

void MenuIngame::ShowVideoCharge() {
  // The flag goes up before the panel moves in. It comes down in VideoAdChargeFinishedSuccess, in
  // the callback of BuyFromOffer, or half a second after a refusal; a new way to close the panel
  // must lower it too.
  if (Game* game = Board()) game->SetContinueOfferShown(true);
  BlockTaps();
  TriggerMotion(m_animBlackscreen.get(), "in");
  TriggerMotion(m_videoCharge_GO.get(), "in");
  if (LocalisationManager* texts = Texts()) {
    SetText(m_videoCharge_GO.get(), "title", texts->m_strCharge);
    SetText(m_videoCharge_GO.get(), "message", texts->m_strVideoCharge);
  }
  ShowOfferChoices(m_videoCharge_GO.get(), InApp::GAME_CHARGERS);
}

void MenuIngame::ShowVideoHint() {
  if (Game* game = Board()) game->SetContinueOfferShown(true);
  BlockTaps();
  TriggerMotion(m_animBlackscreen.get(), "in");
  TriggerMotion(m_videoHint_GO.get(), "in");
  if (LocalisationManager* texts = Texts()) {
    SetText(m_videoHint_GO.get(), "title", texts->m_strHints);
    SetText(m_videoHint_GO.get(), "message", texts->m_strVideoHints);
  }
  ShowOfferChoices(m_videoHint_GO.get(), InApp::GAME_HINTS);
}

// Unlike the other two panels, this one does not raise the continue-offer flag itself, though
// VideoAdFinishedSuccess lowers it. The enemy arrives as a plain number and picks the sentence
// about the loss; TIMER has none, as OffersContinue turns it down.
void MenuIngame::ShowVideoContinue(int enemy) {
  BlockTaps();
  TriggerMotion(m_animBlackscreen.get(), "in");
  TriggerMotion(m_videoContinue_GO.get(), "in");
  LocalisationManager* texts = Texts();
  if (texts) m_txtWatchVideo->text = texts->m_strWatchVideo;
  if (AudioManagerIngame* sounds = Sounds()) sounds->PlayCageOpen();
  if (!texts) return;
  switch (static_cast<ScoreBoard_Enemy>(enemy)) {
    case ScoreBoard_Enemy::STRING: m_videoContinueTxt->text = texts->m_strDeathString; break;
    case ScoreBoard_Enemy::INSULATOR: m_videoContinueTxt->text = texts->m_strDeathInsulator; break;
    case ScoreBoard_Enemy::LONE_CHARGE: m_videoContinueTxt->text = texts->m_strDeathLone; break;
    case ScoreBoard_Enemy::TIMER: break;
  }
}

// Asking has a side effect: a true answer uses up the attempt's one offer, so call it only when
// the panel will really be shown. A refusal for the timer or for want of a video leaves
// m_continueOffered untouched.
bool MenuIngame::OffersContinue(int enemy) {
  if (m_continueOffered || enemy == static_cast<int>(ScoreBoard_Enemy::TIMER) || !VideoAvailable()) return false;
  m_continueOffered = true;
  return true;
}

void MenuIngame::OnClickVideoChargeYes() {
  ClickCommonAction(nullptr);
  // The answer comes when the video ends, by which time the menu may be gone; the reference then
  // tests false and nothing is granted or closed.
  engine().GetServices().video->Show([self = RefTo<MenuIngame>()](bool watched) {
    if (!self) return;
    watched ? self->VideoAdChargeFinishedSuccess() : self->VideoAdChargeFinishedFail();
  });
}

void MenuIngame::OnClickVideoHintYes() {
  ClickCommonAction(nullptr);
  engine().GetServices().video->Show([self = RefTo<MenuIngame>()](bool watched) {
    if (!self) return;
    watched ? self->VideoAdHintsFinishedSuccess() : self->VideoAdHintsFinishedFail();
  });
}

void MenuIngame::OnClickVideoContinueYes() {
  ClickCommonAction(nullptr);
  engine().GetServices().video->Show([self = RefTo<MenuIngame>()](bool watched) {
    if (!self) return;
    watched ? self->VideoAdFinishedSuccess() : self->VideoAdFinishedFail();
  });
}

void MenuIngame::OnClickBuyCharge() { BuyFromOffer(InApp::GAME_CHARGERS, m_videoCharge_GO); }
void MenuIngame::OnClickBuyHints() { BuyFromOffer(InApp::GAME_HINTS, m_videoHint_GO); }

// Without a shop the method returns before the click feedback. The offer is captured as a
// reference held by the callback, so the right panel is closed whenever the purchase completes.
void MenuIngame::BuyFromOffer(int productNum, eng::Ref<eng::GameObject> offer) {
  InApp* shop = InApp::Instance(engine());
  if (!shop) return;
  ClickCommonAction(nullptr);
  // The grant itself (the count and its display) is the shop's; the offer then goes and play
  // goes on. A purchase that fails leaves the offer open for another choice.
  shop->OnClickProduct(productNum, [self = RefTo<MenuIngame>(), offer] {
    if (!self) return;
    if (Game* game = self->Board()) game->SetContinueOfferShown(false);
    self->CloseOffer(offer.get());
  });
}

// The flag is lowered at once here, while OnClickVideoChargeNo waits half a second.
void MenuIngame::VideoAdChargeFinishedSuccess() {
  if (Game* game = Board()) game->SetContinueOfferShown(false);
  CloseOffer(m_videoCharge_GO.get());
  UpdateTotalChargerBy(1);
}

void MenuIngame::VideoAdHintsFinishedSuccess() {
  if (Game* game = Board()) game->SetContinueOfferShown(false);
  CloseOffer(m_videoHint_GO.get());
  if (GameProgress* progress = Progress()) {
    progress->AddHintsLeftBy(1);
    // The display takes the count read back from the store after the addition, so it shows what
    // was really kept.
    UpdateHintsDisplay(progress->GetHintsLeft());
  }
}

void MenuIngame::VideoAdChargeFinishedFail() { OnClickVideoChargeNo(); }
void MenuIngame::VideoAdHintsFinishedFail() { OnClickVideoHintNo(); }

// Also the end of a video that was not watched through, by way of VideoAdChargeFinishedFail, so
// the click sound plays then as well.
void MenuIngame::OnClickVideoChargeNo() {
  if (AudioManagerIngame* sounds = Sounds()) sounds->PlayBtnClick();
  CloseOffer(m_videoCharge_GO.get());
  BlockTaps();
  // The flag stays up for half a second while the panel moves out, and the board is looked up
  // again when the time is over.
  Invoke("InvokeVideoContinueFlagDisable", 0.5f, [this] {
    if (Game* game = Board()) game->SetContinueOfferShown(false);
  });
}

void MenuIngame::OnClickVideoHintNo() {
  if (AudioManagerIngame* sounds = Sounds()) sounds->PlayBtnClick();
  CloseOffer(m_videoHint_GO.get());
  BlockTaps();
  Invoke("InvokeVideoContinueFlagDisable", 0.5f, [this] {
    if (Game* game = Board()) game->SetContinueOfferShown(false);
  });
}

void MenuIngame::VideoAdFinishedSuccess() {
  Game* game = Board();
  // The recorded game is put back first; only then is the flag lowered and the bulb's opacity
  // restored, so both act on the restored board. Without a recorder the restore is skipped and the
  // rest still runs.
  if (GameRecorder* recorder = game ? game->Recorder() : nullptr) recorder->RestoreRecordedGame();
  if (game) {
    game->SetContinueOfferShown(false);
    game->RestoreBulbOpacity();
  }
  CloseOffer(m_videoContinue_GO.get());
}

void MenuIngame::VideoAdFinishedFail() { OnClickVideoContinueNo(); }

// Serves both the refusal and a video not watched through. It sends out the panel alone instead of
// calling CloseOffer, then hands the loss back to the board.
void MenuIngame::OnClickVideoContinueNo() {
  if (AudioManagerIngame* sounds = Sounds()) sounds->PlayBtnClick();
  // The lost scoreboard comes next, over the same dimming layer.
  TriggerMotion(m_videoContinue_GO.get(), "out");
  BlockTaps();
  if (Game* game = Board()) game->GameLostVideoNoContinue();
}

}  // namespace lk
