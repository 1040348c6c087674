// The canvas of the game scene's interface, laid out on the 1080 x 1920 reference screen: the HUD
// in the bands above and below the board, then the dimming layer, the pause page, the
// scoreboard, the video offers and the curtain, each above the one before. The names are the
// ones scripts tap (docs/ui.md).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/Confetti.h"
#include "screens/MenuIngame.h"
#include "screens/PageMotion.h"
#include "screens/UiBuild.h"

namespace lk {

namespace {

using ui::kCream;
using ui::kGold;
using ui::kInk;

/// A round button with an icon: the base picture, the icon over it.
eng::GameObject* RoundButton(eng::Scene& scene, eng::GameObject* parent, const std::string& name, eng::Vec2 anchor,
                             eng::Vec2 offset, float size, const std::string& icon, std::function<void()> onClick) {
  return ui::IconButton(scene, parent, name, {anchor, offset, {size, size}}, icon, std::move(onClick),
                        {"Sprites/UI/button", 0.5f});
}

/// A count on a red badge at the lower right of a button; its text child is "Text".
eng::UiText* CountBadge(eng::Scene& scene, eng::GameObject* button, float size) {
  eng::GameObject* badge = ui::Element(scene, button, "badge", {{0.82f, 0.18f}, {0, 0}, {size, size}});
  ui::Picture(*badge, "Sprites/UI/badge");
  eng::GameObject* text = ui::Element(scene, button, "Text", {{0.82f, 0.18f}, {0, 2}, {size, size}});
  return ui::Label(*text, "0", size * 0.55f, kCream);
}

/// A wide amber button with an icon in ink (the pages' main actions).
eng::GameObject* WideButton(eng::Scene& scene, eng::GameObject* parent, const std::string& name, eng::Vec2 offset,
                            const std::string& icon, std::function<void()> onClick) {
  eng::GameObject* button = ui::IconButton(scene, parent, name, {{0.5f, 0.5f}, offset, {360, 111}}, icon,
                                           std::move(onClick), {"Sprites/UI/button_wide", 74.0f / 111, true});
  button->FindChild("icon")->GetComponent<eng::UiImage>()->color = kInk;
  return button;
}

/// Makes room for words on a wide button: its icon moves to the left and a "label" (filled in
/// when the button is shown) takes the rest.
void ButtonText(eng::Scene& scene, eng::GameObject* button, float iconX, float labelX, float labelWidth) {
  if (auto* rect = button->FindChild("icon")->GetComponent<eng::RectTransform>()) rect->SetAnchoredPosition({iconX, 0});
  eng::GameObject* label = ui::Element(scene, button, "label", {{0.5f, 0.5f}, {labelX, 0}, {labelWidth, 80}});
  ui::Label(*label, "", 44, kInk);
}

eng::GameObject* Panel(eng::Scene& scene, eng::GameObject* parent, const std::string& name, eng::Vec2 size) {
  eng::GameObject* panel = ui::Element(scene, parent, name, {{0.5f, 0.5f}, {0, 0}, size});
  auto* image = ui::Picture(*panel, "Sprites/UI/panel", eng::Color::White(), true);  // a page takes the taps on it
  image->preserveAspect = false;
  return panel;
}

eng::Ref<eng::UiText> TextRef(eng::UiText* text) { return text ? text->RefTo<eng::UiText>() : eng::Ref<eng::UiText>(); }

}  // namespace

void MenuIngame::BuildCanvas() {
  eng::Scene& s = scene();
  eng::GameObject* root = s.CreateObject("HUD");
  auto* canvas = root->AddComponent<eng::Canvas>();
  canvas->sortOrder = 10;
  auto* receiver = root->AddComponent<eng::TapReceiver>();
  receiver->block = false;  // the canvas's tap switch; taps between its elements reach the board
  m_canvas = root->Self();
  m_rayCaster = receiver->RefTo<eng::TapReceiver>();

  // Stars of this level, top centre. The HUD comes in from the screen's edges once the curtain
  // has opened, and leaves the same way.
  eng::GameObject* stars = ui::Element(s, root, "stars", {{0.5f, 1}, {0, -96}, {420, 140}});
  AddPageMotion(
      *stars, {.kind = PageMotion::Kind::Slide, .away = {0, 300}, .inTime = 0.4f, .inDelay = 0.35f, .startsOff = true});
  m_starsHud_GO = stars->Self();
  eng::GameObject* backing = ui::Element(s, stars, "backing", ui::Fill());
  ui::Picture(*backing, "Sprites/UI/bar_back")->preserveAspect = false;
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* slot =
        ui::Element(s, stars, "slot_" + std::to_string(i + 1),
                    {{0.5f, 0.5f}, {static_cast<float>(i - 1) * 128.0f, i == 1 ? 8.0f : 0.0f}, {116, 116}});
    ui::Picture(*slot, "Sprites/UI/star_slot");
    eng::GameObject* star = ui::Element(s, slot, "star_" + std::to_string(i + 1), {{0.5f, 0.5f}, {0, 0}, {128, 128}});
    ui::Picture(*star, "Sprites/UI/star_gold");
    star->SetActive(false);
    m_hudStars[i] = star->Self();
  }
  // The countdown of a timed level, below the stars.
  eng::GameObject* timer = ui::Element(s, root, "timer", {{0.5f, 1}, {0, -228}, {132, 132}});
  ui::Picture(*timer, "Sprites/UI/timer_back");
  eng::GameObject* filler = ui::Element(s, timer, "filler", ui::Fill());
  m_timerFillerImage = ui::Picture(*filler, "Sprites/UI/timer_ring")->RefTo<eng::UiImage>();
  m_timerFillerImage->fill = eng::FillMethod::Radial;
  eng::GameObject* timerText = ui::Element(s, timer, "Text", {{0.5f, 0.5f}, {0, 2}, {110, 80}});
  m_timerText = TextRef(ui::Label(*timerText, "", 46, kCream));
  timer->SetActive(false);
  AddPageMotion(*timer, {.kind = PageMotion::Kind::Slide, .away = {0, 420}, .inTime = 0.4f, .inDelay = 0.45f});
  m_timerGO = timer->Self();

  eng::GameObject* hints =
      RoundButton(s, root, "hints", {0, 1}, {104, -104}, 156, "Sprites/Bulb/bulb", [this] { OnHintsPressed(); });
  AddPageMotion(
      *hints,
      {.kind = PageMotion::Kind::Slide, .away = {-300, 0}, .inTime = 0.4f, .inDelay = 0.45f, .startsOff = true});
  m_hints_GO = hints->Self();
  m_hintsText = TextRef(CountBadge(s, hints, 64));
  eng::GameObject* pause =
      RoundButton(s, root, "pause", {1, 1}, {-104, -104}, 156, "Sprites/UI/icon_pause", [this] { OnPauseClick(); });
  AddPageMotion(
      *pause, {.kind = PageMotion::Kind::Slide, .away = {300, 0}, .inTime = 0.4f, .inDelay = 0.5f, .startsOff = true});
  m_btnPause_GO = pause->Self();
  // The charger: a finger that goes down on it drags a charger to a battery.
  eng::GameObject* charger = RoundButton(s, root, "charger", {0, 0}, {130, 134}, 156, "Sprites/Charger/plug", [] {});
  AddPageMotion(
      *charger,
      {.kind = PageMotion::Kind::Slide, .away = {0, -330}, .inTime = 0.4f, .inDelay = 0.55f, .startsOff = true});
  m_charger_GO = charger->Self();
  m_chargerText = TextRef(CountBadge(s, charger, 64));

  // The dimming layer behind the pages: it takes every tap, so the board gets none.
  eng::GameObject* dim = ui::Element(s, root, "dim", ui::Fill());
  ui::Picture(*dim, "", {0.05f, 0.03f, 0.12f, 0.62f}, true);
  dim->SetActive(false);
  AddPageMotion(*dim, {.kind = PageMotion::Kind::Fade, .inTime = 0.25f});
  m_animBlackscreen = dim->Self();

  // The pause page.
  eng::GameObject* page = Panel(s, root, "pausePage", {760, 900});
  AddPageMotion(*page, {});
  m_pause = page->Self();
  eng::GameObject* title = ui::Element(s, page, "title", {{0.5f, 1}, {0, -120}, {300, 150}});
  ui::Picture(*title, "Sprites/UI/icon_pause");
  m_btnResume_GO = WideButton(s, page, "resume", {0, 171}, "Sprites/UI/icon_play", [this] { OnPauseClick(); })->Self();
  m_btnReplayPause_GO =
      WideButton(s, page, "replay", {0, 10}, "Sprites/UI/icon_replay", [this] { OnReplayClick(); })->Self();
  m_btnMenuPause_GO = WideButton(s, page, "menu", {0, -150}, "Sprites/UI/icon_menu", [this] { OnMenuClick(); })->Self();
  eng::GameObject* sound =
      RoundButton(s, page, "sound", {0.5f, 0}, {-110, 130}, 150, "Sprites/UI/icon_sound", [this] { OnAudioClick(); });
  eng::GameObject* music =
      RoundButton(s, page, "music", {0.5f, 0}, {110, 130}, 150, "Sprites/UI/icon_music", [this] { OnMusicClick(); });
  m_audioBtn = sound->Self();
  m_musicBtn = music->Self();
  for (auto [button, line] : {std::pair{sound, &m_audioRedline}, std::pair{music, &m_musicRedline}}) {
    eng::GameObject* strike = ui::Element(s, button, "strike", {{0.5f, 0.5f}, {0, 0}, {120, 120}});
    ui::Picture(*strike, "Sprites/UI/strike");
    strike->SetActive(false);
    *line = strike->Self();
  }
  page->SetActive(false);

  BuildScoreboard(root);
  // The paper of a win flies over the scoreboard and under the offers and the curtain.
  eng::GameObject* confetti = ui::Element(s, root, "confetti", ui::Fill());
  confetti->AddComponent<Confetti>();
  confetti->SetActive(false);
  m_partyPaperFX_GO = confetti->Self();
  BuildOffers(root);
  BuildRatingPrompt(root);

  // The curtain closes over everything before another scene opens.
  eng::GameObject* curtain = ui::Element(s, root, "curtain", ui::Fill());
  ui::Picture(*curtain, "", {0.09f, 0.07f, 0.22f, 1}, true);
  eng::GameObject* logo = ui::Element(s, curtain, "title", {{0.5f, 0.5f}, {0, 0}, {800, 400}});
  ui::Picture(*logo, "English/Game/logo");
  logo->SetActive(false);
  m_gameTitle_GO = logo->Self();
  curtain->SetActive(false);
  // It drops from the top to close and rises to open, without a bounce that would open a gap.
  AddPageMotion(*curtain, {.kind = PageMotion::Kind::Slide, .away = {0, 1920}, .inTime = 0.5f, .bounce = false});
  m_curtain = curtain->Self();
}

void MenuIngame::BuildScoreboard(eng::GameObject* root) {
  eng::Scene& s = scene();
  // Laid out from its top down, tall enough for the reward panel or the lost picture and the
  // buttons under it, so no empty band opens between them.
  eng::GameObject* board = Panel(s, root, "scoreboard", {980, 1320});
  AddPageMotion(*board, {.inTime = 0.4f});
  m_gameEnd = board->Self();
  eng::GameObject* level = ui::Element(s, board, "level", {{0.5f, 1}, {0, -110}, {700, 100}});
  m_txtLevelNum = TextRef(ui::Label(*level, "", 70, kGold));
  // A light that sweeps now and then over the top of a won scoreboard.
  eng::GameObject* glint = ui::Element(s, board, "glint", {{0.5f, 1}, {-280, -230}, {150, 400}});
  ui::Picture(*glint, "Sprites/UI/glint")->color.a = 0;
  glint->SetLocalRotation(-24);
  glint->SetActive(false);
  m_glintFXScoreboard_GO = glint->Self();

  // The totals: stars, coins and trophies of the whole game.
  eng::GameObject* totals = ui::Element(s, board, "totals", {{0.5f, 1}, {0, -250}, {860, 130}});
  AddPageMotion(*totals, {.inTime = 0.35f, .inDelay = 0.2f, .startsOff = true});
  m_achievements_GO = totals->Self();
  const char* icons[] = {"Sprites/UI/star_gold", "Sprites/UI/coins", "Sprites/UI/trophy"};
  const char* names[] = {"stars", "coins", "trophies"};
  eng::Ref<eng::UiText>* headers[] = {&m_starsTotalHeader, &m_coinsTotalHeader, &m_trophiesTotalHeader};
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* cell =
        ui::Element(s, totals, names[i], {{0.5f, 0.5f}, {static_cast<float>(i - 1) * 290, 0}, {270, 120}});
    eng::GameObject* icon = ui::Element(s, cell, "icon", {{0, 0.5f}, {55, 0}, {100, 100}});
    ui::Picture(*icon, icons[i]);
    eng::GameObject* text = ui::Element(s, cell, "Text", {{0, 0.5f}, {175, 0}, {150, 100}});
    *headers[i] = TextRef(ui::Label(*text, "0", 58, kCream));
    (*headers[i])->align = eng::TextAlign::Left;
  }

  // The three objectives: a button each, with its highlight and the badge of a newly opened one.
  eng::GameObject* categories = ui::Element(s, board, "objectives", {{0.5f, 1}, {0, -430}, {900, 170}});
  m_catBG_GO = categories->Self();
  const char* objectiveNames[] = {"objective_general", "objective_colored", "objective_timer"};
  const char* objectiveIcons[] = {"Sprites/UI/star_gold", "Sprites/UI/StarHUD/redBlueStarFill",
                                  "Sprites/UI/timer_back"};
  for (int k = 0; k < 3; ++k) {
    eng::GameObject* button =
        ui::Element(s, categories, objectiveNames[k], {{0.5f, 0.5f}, {static_cast<float>(k - 1) * 280, 0}, {160, 160}});
    eng::GameObject* selected = ui::Element(s, button, "selected", {{0.5f, 0.5f}, {0, 0}, {190, 190}});
    ui::Picture(*selected, "Sprites/UI/timer_ring")->color = kGold;
    selected->SetActive(false);
    ui::Picture(*button, "Sprites/UI/button");
    ui::Button(*button, [this, k] { OnClickObjective(k + 1); });
    eng::GameObject* icon = ui::Element(s, button, "icon", {{0.5f, 0.5f}, {0, 0}, {90, 90}});
    ui::Picture(*icon, objectiveIcons[k]);
    m_btnObjective[k] = button->Self();
    m_catSelected[k] = selected->Self();
    if (k > 0) {
      eng::GameObject* badge = ui::Element(s, button, "badge", {{0.85f, 0.85f}, {0, 0}, {70, 70}});
      ui::Picture(*badge, "Sprites/UI/badge");
      eng::GameObject* mark = ui::Element(s, badge, "Text", {{0.5f, 0.5f}, {0, 2}, {70, 70}});
      ui::Label(*mark, "!", 44, kCream);
      badge->SetActive(false);
      (k == 1 ? m_modeUnlock_Colored_GO : m_modeUnlock_Timer_GO) = badge->Self();
    }
  }

  // One reward panel per objective: its description, the bar, and the stars of 1, 2 and 3.
  const char* panelNames[] = {"reward_general", "reward_colored", "reward_timer"};
  for (int k = 0; k < 3; ++k) {
    eng::GameObject* panel = ui::Element(s, board, panelNames[k], {{0.5f, 1}, {0, -790}, {860, 420}});
    eng::GameObject* description = ui::Element(s, panel, "description", {{0.5f, 1}, {0, -50}, {820, 90}});
    ui::Label(*description, "", 46, kCream);
    eng::GameObject* bar = ui::Element(s, panel, "progress_bar", {{0.5f, 0.5f}, {0, 10}, {720, 96}});
    ui::Picture(*bar, "Sprites/UI/bar_back")->preserveAspect = false;
    eng::GameObject* fill = ui::Element(s, bar, "filler", ui::Fill());
    auto* fillImage = ui::Picture(*fill, "Sprites/UI/bar_fill");
    fillImage->preserveAspect = false;
    fillImage->fill = eng::FillMethod::Horizontal;
    fillImage->fillAmount = 0;
    // The star effect rides on the bar's filling edge while the bar fills.
    eng::GameObject* starFx = ui::Element(s, bar, "starFx", {{0, 0.5f}, {0, 0}, {230, 230}});
    ui::Picture(*starFx, "Sprites/UI/star_rays");
    starFx->SetActive(false);
    for (int group = 1; group <= 3; ++group) {
      eng::GameObject* reward = ui::Element(s, panel, "reward_" + std::to_string(group),
                                            {{0.5f, 0}, {static_cast<float>(group - 2) * 270, 100}, {250, 110}});
      for (int piece = 1; piece <= group; ++piece) {
        float x = (static_cast<float>(piece) - (static_cast<float>(group) + 1) / 2) * 76;
        eng::GameObject* slot =
            ui::Element(s, reward, "slot_" + std::to_string(piece), {{0.5f, 0.5f}, {x, 0}, {80, 80}});
        ui::Picture(*slot, "Sprites/UI/star_slot");
        std::string filled = group == 1 ? "reward_1_filled"
                                        : "reward_" + std::to_string(group) + "_" + std::to_string(piece) + "_filled";
        eng::GameObject* star = ui::Element(s, reward, filled, {{0.5f, 0.5f}, {x, 0}, {88, 88}});
        ui::Picture(*star, "Sprites/UI/star_gold");
        star->SetActive(false);
      }
    }
    panel->SetActive(false);
    m_objectivePanel[k] = panel->Self();
  }
  // The coin piles of the 1st, 2nd and 3rd star and the trophy, which fly up to the totals.
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* coins = ui::Element(s, board, "coins_" + std::to_string(i + 1),
                                         {{0.5f, 1}, {static_cast<float>(i - 1) * 270, -950}, {150, 150}});
    ui::Picture(*coins, "Sprites/UI/coins");
    coins->SetActive(false);
    m_starsCoins[i] = coins->Self();
  }
  eng::GameObject* trophy = ui::Element(s, board, "trophy_fly", {{0.5f, 1}, {0, -870}, {220, 220}});
  ui::Picture(*trophy, "Sprites/UI/trophy");
  trophy->SetActive(false);
  m_trophy_anim = trophy->Self();

  // The lost scoreboard's picture and its words.
  // The pictures are drawn for this rectangle's proportions (640 x 440).
  eng::GameObject* lost = ui::Element(s, board, "lost", {{0.5f, 1}, {0, -760}, {800, 550}});
  m_gameLost = ui::Picture(*lost, "GameLost/redChargeStringBreak")->RefTo<eng::UiImage>();
  m_gameLost->preserveAspect = false;
  eng::GameObject* lostText = ui::Element(s, board, "lostText", {{0.5f, 1}, {0, -390}, {860, 110}});
  m_txtGameLost = TextRef(ui::Label(*lostText, "", 72, {1.0f, 0.42f, 0.5f, 1}));
  lost->SetActive(false);
  lostText->SetActive(false);
  m_gameLost_GO = lost->Self();

  // The way on: the menu, replay or play (another objective), the next level.
  m_btnMenu = RoundButton(s, board, "menu", {0.5f, 0}, {-280, 150}, 170, "Sprites/UI/icon_menu", [this] {
                OnScoreboardMenuClick();
              })->Self();
  m_btnReplay = RoundButton(s, board, "replay", {0.5f, 0}, {0, 150}, 170, "Sprites/UI/icon_replay", [this] {
                  OnClickScoreboardReplay();
                })->Self();
  m_btnPlay = RoundButton(s, board, "play", {0.5f, 0}, {0, 150}, 170, "Sprites/UI/icon_play", [this] {
                OnClickScoreboardPlay();
              })->Self();
  m_btnPlay->SetActive(false);
  m_btnNext = RoundButton(s, board, "next", {0.5f, 0}, {280, 150}, 170, "Sprites/UI/icon_next", [this] {
                OnClickNextLevel();
              })->Self();
  board->SetActive(false);
}

void MenuIngame::BuildOffers(eng::GameObject* root) {
  eng::Scene& s = scene();
  struct Offer {
    const char* name;
    eng::Ref<eng::GameObject>* object;
    std::function<void()> yes, no;
    /// The charger and hint offers also sell their goods (the product's picture on the button).
    std::function<void()> buy;
    const char* goods;
  };
  Offer offers[] = {
      {"offer_charger", &m_videoCharge_GO, [this] { OnClickVideoChargeYes(); }, [this] { OnClickVideoChargeNo(); },
       [this] { OnClickBuyCharge(); }, "Sprites/Charger/plug"},
      {"offer_hint", &m_videoHint_GO, [this] { OnClickVideoHintYes(); }, [this] { OnClickVideoHintNo(); },
       [this] { OnClickBuyHints(); }, "Sprites/Bulb/bulb"},
      {"offer_continue",
       &m_videoContinue_GO,
       [this] { OnClickVideoContinueYes(); },
       [this] { OnClickVideoContinueNo(); },
       {},
       ""},
  };
  for (Offer& offer : offers) {
    eng::GameObject* panel = Panel(s, root, offer.name, {780, 1040});
    AddPageMotion(*panel, {});
    eng::GameObject* title = ui::Element(s, panel, "title", {{0.5f, 1}, {0, -150}, {620, 170}});
    ui::Label(*title, "", 58, kGold);
    eng::GameObject* message = ui::Element(s, panel, "message", {{0.5f, 0.5f}, {0, 60}, {660, 300}});
    ui::Label(*message, "", 48, kCream);
    eng::GameObject* watch = WideButton(s, panel, "yes", {0, -210}, "Sprites/UI/icon_play", offer.yes);
    if (offer.buy) {
      // The watch button says it is free; the buy button shows what it brings and says "buy".
      ButtonText(s, watch, -110, 40, 220);
      eng::GameObject* buy = WideButton(s, panel, "buy", {0, -285}, offer.goods, offer.buy);
      eng::GameObject* goods = buy->FindChild("icon");
      goods->GetComponent<eng::UiImage>()->color = eng::Color::White();
      if (auto* rect = goods->GetComponent<eng::RectTransform>()) rect->sizeDelta = {60, 60};
      ButtonText(s, buy, -125, 60, 190);
      eng::GameObject* amount = ui::Element(s, buy, "amount", {{0.5f, 0.5f}, {-62, 0}, {80, 80}});
      ui::Label(*amount, "", 44, kInk);
    }
    RoundButton(s, panel, "no", {0.5f, 0}, {0, offer.buy ? 100.0f : 130.0f}, 140, "Sprites/UI/icon_close", offer.no);
    panel->SetActive(false);
    *offer.object = panel->Self();
  }
  if (eng::GameObject* message = m_videoContinue_GO->FindChild("message"))
    m_videoContinueTxt = TextRef(message->GetComponent<eng::UiText>());
  if (eng::GameObject* title = m_videoContinue_GO->FindChild("title"))
    m_txtWatchVideo = TextRef(title->GetComponent<eng::UiText>());
}

void MenuIngame::BuildRatingPrompt(eng::GameObject* root) {
  eng::Scene& s = scene();
  eng::GameObject* panel = Panel(s, root, "rate", {780, 1040});
  AddPageMotion(*panel, {});
  eng::GameObject* header = ui::Element(s, panel, "header", {{0.5f, 1}, {0, -160}, {640, 170}});
  m_txtRateHeader = TextRef(ui::Label(*header, "", 60, kGold));
  eng::GameObject* text = ui::Element(s, panel, "text", {{0.5f, 0.5f}, {0, 80}, {640, 280}});
  m_txtRateDesc = TextRef(ui::Label(*text, "", 48, kCream));
  for (int i = 0; i < 5; ++i) {
    eng::GameObject* star = ui::Element(s, panel, "star_" + std::to_string(i + 1),
                                        {{0.5f, 0.5f}, {static_cast<float>(i - 2) * 110, -110}, {100, 100}});
    ui::Picture(*star, "Sprites/UI/star_gold");
  }
  eng::GameObject* yes = WideButton(s, panel, "yes", {0, -260}, "Sprites/UI/icon_play", [this] { OnClickRateYes(); });
  // Without a network the store page cannot open: a mark over the button says so.
  eng::GameObject* noNetwork = ui::Element(s, yes, "noNetwork", {{0.9f, 0.8f}, {0, 0}, {90, 90}});
  ui::Picture(*noNetwork, "Sprites/UI/badge");
  eng::GameObject* mark = ui::Element(s, noNetwork, "Text", {{0.5f, 0.5f}, {0, 2}, {90, 90}});
  ui::Label(*mark, "!", 56, kCream);
  noNetwork->SetActive(false);
  m_rateNoNetwork_GO = noNetwork->Self();
  RoundButton(s, panel, "no", {0.5f, 0}, {0, 120}, 140, "Sprites/UI/icon_close", [this] { OnClickRateNo(); });
  panel->SetActive(false);
  m_rateGame_GO = panel->Self();
}

}  // namespace lk
