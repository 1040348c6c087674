// The menu's settings page (language, sound switches, credits, reset, restore), the page of what
// comes later and the starter pack's offer.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "rewards/InApp.h"
#include "scenes/MenuScene.h"
#include "screens/Menu.h"
#include "screens/PageMotion.h"
#include "screens/UiBuild.h"
#include "text_audio/LocalisationManager.h"

namespace lk::menu_scene {

using namespace ui;

namespace {

// Builds three menu pages as trees of anchored elements and hands their live parts to the objects
// that use them later. Menu gets refs to what it shows, hides or moves, LocalisationManager gets
// the labels whose wording depends on the language, and InApp shares the starter pack's root. In
// each builder the plate or dimmer comes first and the content after it, because later siblings
// are drawn over earlier ones. The manager may be absent, so every registration with it is
// guarded.
const char* const kFlags[7] = {"english", "german", "french", "spanish", "russian", "japanese", "chinese"};

/// A sub-page of the settings card (credits, reset, restore): the card's plate over the page, and
/// the sub-page's own icon large under the title when it has one.
eng::GameObject* SubPage(eng::Scene& scene, eng::GameObject* card, const char* name, const std::string& icon = "") {
  // The sub-page fills the card, so positions inside it are measured against the same 980 by 1500
  // rectangle as the settings page.
  eng::GameObject* page = Element(scene, card, name, Fill());
  // The plate takes taps, so the settings buttons it covers do not answer while the sub-page is
  // open.
  Picture(scene, page, "plate", Fill(), "Sprites/Menu/panel_settings", eng::Color::White(), true);
  if (!icon.empty()) {
    // Halo, disc and icon share one centre, 400 below the top edge, and are made from largest to
    // smallest (420, 260, 150) so that each stays visible around the next.
    Picture(scene, page, "halo", {{0.5f, 1}, {0, -400}, {420, 420}}, "Sprites/Menu/highlight");
    Picture(scene, page, "disc", {{0.5f, 1}, {0, -400}, {260, 260}}, "Sprites/Menu/button_round");
    Picture(scene, page, "icon", {{0.5f, 1}, {0, -400}, {150, 150}}, icon);
  }
  page->SetActive(false);
  return page;
}

// Lays out the same answer buttons for reset and restore and takes the handlers as member
// pointers. The centres are 360 apart and each button is 200 wide, which leaves 160 between them.
void YesNo(eng::Scene& scene, eng::GameObject* page, Menu& menu, void (Menu::*yes)(), void (Menu::*no)()) {
  IconButton(scene, page, "btn_yes", {{0.5f, 0}, {180, 190}, {200, 200}}, "Sprites/Menu/icon_yes", OnMenu(menu, yes),
             {"Sprites/Menu/button_green"});
  IconButton(scene, page, "btn_no", {{0.5f, 0}, {-180, 190}, {200, 200}}, "Sprites/Menu/icon_no", OnMenu(menu, no),
             {"Sprites/Menu/button_red"});
}

}  // namespace

void BuildSettingsPage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu) {
  // Null when the scene has no manager; labels created with an empty text then get none from this
  // builder.
  LocalisationManager* texts = LocalisationManager::Instance(scene);
  eng::GameObject* page = Element(scene, canvas, "settings", {{0.5f, 0.5f}, {0, -40}, {980, 1500}});
  AddPageMotion(*page, PageMotion::Panel({0, -2600}));
  menu.m_animSettings = page->Self();
  Picture(scene, page, "plate", Fill(), "Sprites/Menu/panel_settings", eng::Color::White(), true);

  eng::GameObject* language = Element(scene, page, "language", {{0.5f, 1}, {0, -420}, {900, 420}});
  // Menu keeps this label itself instead of registering it with the manager, and "Language" stands
  // until somebody changes it.
  menu.m_txtLanguage = Label(scene, language, "label", {{0.5f, 1}, {0, -40}, {700, 90}}, "Language", 58, kGold)
                           ->gameObject()
                           .GetRef<eng::UiText>();
  // The count has to match both kFlags and m_listFlags. All flags lie on the same spot and start
  // hidden, so whoever shows one must hide the one before.
  for (int i = 0; i < 7; ++i) {
    // One entry of kFlags gives both names: "english" becomes the object "flag_english" and the
    // picture "Sprites/Menu/Flags/english".
    auto* flag = Picture(scene, language, std::string("flag_") + kFlags[i], {{0.5f, 0.5f}, {0, -40}, {330, 220}},
                         std::string("Sprites/Menu/Flags/") + kFlags[i]);
    flag->gameObject().SetActive(false);
    menu.m_listFlags[i] = flag->gameObject().Self();
  }
  IconButton(scene, language, "btn_lang_left", {{0.5f, 0.5f}, {-320, -40}, {170, 170}}, "Sprites/Menu/icon_arrow",
             OnMenu(menu, &Menu::OnClickLangLeft));
  // The right arrow reuses the left arrow's picture. Only the "icon" child is turned, so the
  // button's face keeps its orientation.
  IconButton(scene, language, "btn_lang_right", {{0.5f, 0.5f}, {320, -40}, {170, 170}}, "Sprites/Menu/icon_arrow",
             OnMenu(menu, &Menu::OnClickLangRight))
      ->FindChild("icon")
      ->SetLocalRotation(180);

  // The pivot is on the lower edge, so the block reaches from 80 to 860 above the page's foot. The
  // language block ends just above it, at 1500 - 420 - 210 = 870.
  eng::GameObject* buttons = Element(scene, page, "buttons", {{0.5f, 0}, {0, 80}, {900, 780}, {0.5f, 0}});
  eng::GameObject* sound = IconButton(scene, buttons, "btn_sound", {{0.5f, 1}, {-150, -110}, {190, 190}},
                                      "Sprites/Menu/icon_sound", OnMenu(menu, &Menu::OnAudioClick));
  eng::GameObject* music = IconButton(scene, buttons, "btn_music", {{0.5f, 1}, {150, -110}, {190, 190}},
                                      "Sprites/Menu/icon_music", OnMenu(menu, &Menu::OnMusicClick));
  // Pairs each switch with the Menu field that receives its line, so both lines are built the same
  // way.
  for (auto [button, field] : {std::pair{sound, &menu.m_audioRedline}, std::pair{music, &menu.m_musicRedline}}) {
    // An empty path gives a plain red bar; turned by 45 degrees it strikes through the round
    // button.
    auto* line = Picture(scene, button, "redline", {{0.5f, 0.5f}, {0, 0}, {190, 22}}, "", {0.92f, 0.16f, 0.25f, 1});
    line->gameObject().SetLocalRotation(-45);
    line->gameObject().SetActive(false);
    *field = line->gameObject().Self();
  }
  // The action has two uses: it is what the row's button calls, and it identifies the row when its
  // label is registered below.
  struct Row {
    const char* name;
    const char* icon;
    void (Menu::*action)();
    float y;
  };
  // Rows are 170 apart and 150 high, which leaves gaps of 20. The last one ends 670 + 75 = 745
  // below the block's top, inside its 780.
  for (const Row& r : {Row{"btn_credits", "Sprites/Menu/icon_credits", &Menu::OnClickCredits, -330},
                       Row{"btn_reset", "Sprites/Menu/icon_reset", &Menu::OnResetClick, -500},
                       Row{"btn_restore", "Sprites/Menu/icon_restore", &Menu::OnRetoreClick, -670}}) {
    // No centred icon is requested, since it would lie under the label; the row's icon goes to the
    // left end instead.
    eng::GameObject* b = IconButton(scene, buttons, r.name, {{0.5f, 1}, {0, r.y}, {640, 150}}, "",
                                    OnMenu(menu, r.action), {"Sprites/Menu/button_plate", 0.58f, true});
    Picture(scene, b, "icon", {{0, 0.5f}, {80, 0}, {100, 100}}, r.icon);
    auto* label = Label(scene, b, "label", {{0.5f, 0.5f}, {50, 0}, {450, 110}}, "", 50, kInk);
    // Skips only the registration, so the row itself is complete even without a manager. Anything
    // added to the loop for every row belongs above this line.
    if (!texts) continue;
    // A new row needs a line of its own here, or its label stays empty.
    if (r.action == &Menu::OnResetClick) texts->m_txtResetButton = label->gameObject().GetRef<eng::UiText>();
    if (r.action == &Menu::OnRetoreClick) texts->m_txtRestore = label->gameObject().GetRef<eng::UiText>();
    if (r.action == &Menu::OnClickCredits) texts->m_txtCreditsButton = label->gameObject().GetRef<eng::UiText>();
  }
  // First launch: only the language and the back button answer.
  menu.m_maskLanguageSelectGO =
      Picture(scene, buttons, "mask_language", Fill({20, 20}), "", {0.08f, 0.04f, 0.14f, 0.6f})->gameObject().Self();
  // Invisible because its alpha is 0, yet it takes taps. Being made after the rows it lies over
  // them, while the language arrows stay outside its area.
  menu.m_settingsButtonsRaycastBlockerGO =
      Picture(scene, buttons, "buttons_blocker", Fill({20, 20}), "", {0, 0, 0, 0}, true)->gameObject().Self();
  // Both covers start off; Menu::Start schedules ActivateLangaugeSelectMasks only on the first
  // launch.
  menu.m_maskLanguageSelectGO->SetActive(false);
  menu.m_settingsButtonsRaycastBlockerGO->SetActive(false);

  eng::GameObject* credits = SubPage(scene, page, "credits");
  // The negative inset shrinks the text area to 860 by 1170, a margin of 60 at the sides and 165
  // at top and bottom, which keeps it clear of the title.
  menu.m_txtCredits =
      Label(scene, credits, "text", Fill({-120, -330}), "", 44, kCream)->gameObject().GetRef<eng::UiText>();
  if (texts) texts->m_txtCredits = menu.m_txtCredits;
  eng::GameObject* reset = SubPage(scene, page, "reset", "Sprites/Menu/icon_reset");
  auto* question = Label(scene, reset, "text", {{0.5f, 0.5f}, {0, -60}, {820, 360}}, "", 58, kCream);
  if (texts) texts->m_txtResetGame = question->gameObject().GetRef<eng::UiText>();
  // Spans 360 to 480 above the page's foot, between the answer buttons, which end at 290, and the
  // question, which starts at 510. It is hidden until a reset has succeeded.
  auto* notice = Label(scene, reset, "notice", {{0.5f, 0}, {0, 420}, {820, 120}}, "", 54, kGold);
  notice->gameObject().SetActive(false);
  menu.m_resetSuccess_GO = notice->gameObject().Self();
  if (texts) texts->m_txtResetGameSuccess = notice->gameObject().GetRef<eng::UiText>();
  YesNo(scene, reset, menu, &Menu::OnResetClickYes, &Menu::OnResetClickCancel);
  eng::GameObject* restore = SubPage(scene, page, "restore", "Sprites/Menu/icon_restore");
  auto* restoreText = Label(scene, restore, "text", {{0.5f, 0.5f}, {0, -60}, {820, 360}}, "", 58, kCream);
  if (texts) texts->m_txtRestorePurchase = restoreText->gameObject().GetRef<eng::UiText>();
  YesNo(scene, restore, menu, &Menu::OnRestoreClickYes, &Menu::OnRestoreClickCancel);
  // The title comes after the sub-pages, so it is drawn over their plates.
  auto* title = Label(scene, page, "title", {{0.5f, 1}, {0, -100}, {700, 120}}, "", 80, kCream);
  menu.m_txtTitleSettings = title->gameObject().GetRef<eng::UiText>();

  // A child of the canvas and not of the page, with its own motion and ref, so moving the settings
  // page does not carry it along.
  eng::GameObject* back = IconButton(scene, canvas, "btn_back_settings", {{0, 1}, {130, -130}, {170, 170}},
                                     "Sprites/Menu/icon_back", OnMenu(menu, &Menu::OnBackSettingsClick));
  AddPageMotion(*back, PageMotion::Panel({-400, 0}));
  menu.m_animBackSettings = back->Self();
  // Grown by 70, the ring is 240 wide around the 170 button and stands out 35 on each side.
  auto* ring = Picture(scene, back, "mask_back", Fill({70, 70}), "Sprites/Menu/highlight");
  ring->gameObject().SetActive(false);
  menu.m_maskBackButtonGO = ring->gameObject().Self();
}

// The page is not deactivated here, unlike the starter pack's; showing and hiding it is left to
// its motion.
void BuildLaterPage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu) {
  eng::GameObject* page = Element(scene, canvas, "later", Fill());
  AddPageMotion(*page, PageMotion::Panel({0, -2600}));
  menu.m_laterPage = page->Self();
  // Covers the whole page and takes taps, so nothing behind the card can be pressed while it is
  // up.
  Picture(scene, page, "dim", Fill(), "", {0.06f, 0.03f, 0.12f, 0.55f}, true);
  eng::GameObject* card = Element(scene, page, "card", {{0.5f, 0.5f}, {0, 0}, {940, 760}});
  Picture(scene, card, "plate", Fill(), "Sprites/Menu/panel_popup");
  Picture(scene, card, "picture", {{0.5f, 1}, {0, -180}, {330, 270}}, "Sprites/Menu/later");
  auto* text = Label(scene, card, "text", {{0.5f, 0.5f}, {0, -40}, {780, 200}}, "", 58, kCream);
  if (LocalisationManager* texts = LocalisationManager::Instance(scene))
    texts->m_txtComingLater = text->gameObject().GetRef<eng::UiText>();
  IconButton(scene, card, "btn_back", {{0.5f, 0}, {0, 140}, {180, 180}}, "Sprites/Menu/icon_back",
             OnMenu(menu, &Menu::OnLaterBackClick));
}

// Menu and InApp receive refs to the same root, so a change of its active state by one is seen by
// the other.
void BuildStarterPack(eng::Scene& scene, eng::GameObject* canvas, Menu& menu, InApp& inApp) {
  LocalisationManager* texts = LocalisationManager::Instance(scene);
  eng::GameObject* page = Element(scene, canvas, "starter_pack", Fill());
  page->SetActive(false);
  menu.m_starterPackPopup_GO = page->Self();
  inApp.m_starterPackPage_GO = page->Self();
  Picture(scene, page, "dim", Fill(), "", kShade, true);
  eng::GameObject* card = Element(scene, page, "card", {{0.5f, 0.5f}, {0, 20}, {880, 1221}});
  Picture(scene, card, "plate", Fill(), "Sprites/Menu/panel_objectives");
  // Shifted left and kept narrow for the close button: the title ends at 440 - 30 + 270 = 680, and
  // the button begins at 880 - 110 - 75 = 695.
  auto* title = Label(scene, card, "title", {{0.5f, 1}, {-30, -120}, {540, 120}}, "Starter Pack", 76, kGold);
  if (texts) texts->m_txtStarterPack = title->gameObject().GetRef<eng::UiText>();
  Picture(scene, card, "pack", {{0.5f, 1}, {0, -340}, {280, 280}}, "Sprites/Menu/icon_starter_pack");
  // What the pack holds: three hints, three battery chargers and ten spins of the wheel.
  struct Row {
    const char* name;
    const char* icon;
    const char* text;
    float y;
  };
  // These strings are only what the labels show; editing them changes no amount that is granted.
  for (const Row& r :
       {Row{"hints", "Sprites/Bulb/bulb", "+3", -560}, Row{"chargers", "Sprites/Charger/plug", "+3", -700},
        Row{"spins", "Sprites/Menu/icon_spin", "(& 10 Bonus Spins)", -840}}) {
    eng::GameObject* row = Element(scene, card, r.name, {{0.5f, 1}, {0, r.y}, {760, 130}});
    Picture(scene, row, "icon", {{0, 0.5f}, {80, 0}, {120, 120}}, r.icon);
    // With the pivot on its left edge the label starts at 170, clear of the icon, which ends at
    // 140.
    auto* label = Label(scene, row, "Text", {{0, 0.5f}, {170, 0}, {580, 110}, {0, 0.5f}}, r.text, 60, kCream);
    label->align = eng::TextAlign::Left;
    // The name is wrapped in a std::string because == on two char pointers would compare
    // addresses, not text.
    if (texts && std::string(r.name) == "spins") texts->m_txtBonusSpins = label->gameObject().GetRef<eng::UiText>();
  }
  eng::GameObject* buy = IconButton(scene, card, "btn_buy", {{0.5f, 0}, {0, 150}, {420, 200}}, "",
                                    OnMenu(menu, &Menu::OnClickStarterPackBuy), {"Sprites/Menu/button_wide"});
  auto* buyLabel = Label(scene, buy, "label", Fill({-80, -60}), "Buy", 70, kInk);
  if (texts) texts->m_txtStarterPackBuy = buyLabel->gameObject().GetRef<eng::UiText>();
  IconButton(scene, card, "btn_close", {{1, 1}, {-110, -110}, {150, 150}}, "Sprites/Menu/icon_no",
             OnMenu(menu, &Menu::OnClickStarterPackClose), {"Sprites/Menu/button_red"});
}

}  // namespace lk::menu_scene
