// The menu scene: managers, main page, totals, popup, curtain, and the order the pages are made in.
#include "scenes/MenuScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "progress/UnlockManager.h"
#include "rewards/InApp.h"
#include "scenes/GameScene.h"
#include "screens/ChargeMenu.h"
#include "screens/Menu.h"
#include "screens/PageMotion.h"
#include "screens/PopupWindow.h"
#include "screens/PortraitCanvas.h"
#include "screens/Tips.h"
#include "screens/UiBuild.h"
#include "text_audio/AudioManagerMenu.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

using namespace ui;
using menu_scene::OnMenu;

namespace {

/// A character of the main page: its glow, body, face and hair stacked in one square.
eng::Ref<ChargeMenu> BuildCharacter(eng::Scene& scene, eng::GameObject* canvas, bool red, int hair) {
  const std::string colour = red ? "red" : "blue";
  eng::GameObject* root =
      Element(scene, canvas, red ? "charge_red" : "charge_blue", {{0.5f, 0.5f}, {0, 0}, {330, 330}});
  auto* charge = root->AddComponent<ChargeMenu>();
  // Red takes side -1 and blue +1, so the two characters mirror each other about the canvas
  // centre: on the main page red stands at x -215 and blue at 215, in the store at -300 and 300.
  const float side = red ? -1.0f : 1.0f;
  charge->m_mainPos = {side * 215, -300};
  charge->m_locationPos = {side * 445, -700};
  charge->m_storePos = {side * 300, 640};  // above the cards of the store and the later page
  // The character starts at its main-page spot. The location and store spots are just stored on
  // the component here.
  charge->SetPosition(charge->m_mainPos);
  eng::GameObject* visual = Element(scene, root, "visual", Fill());
  charge->m_visual = visual->Self();
  Picture(scene, visual, "glow", Fill({160, 160}), "Sprites/Charge/" + colour + "_glow");
  Picture(scene, visual, "body", Fill(), "Sprites/Charge/" + colour + "_body");
  Picture(scene, visual, "mouth", Fill(), "Sprites/Charge/mouth_smile");
  Picture(scene, visual, "eyes", Fill(), "Sprites/Charge/" + colour + "_eyes_open");
  // The hair has its own folder with a capitalised colour: red with hair 3 gives
  // "Sprites/Charges/Red/Hair/3". The first piece has to be a std::string, because two plain C
  // strings cannot be joined with +.
  Picture(scene, visual, "hair", Fill(),
          std::string("Sprites/Charges/") + (red ? "Red" : "Blue") + "/Hair/" + std::to_string(hair));
  // The raw pointer is captured because the button sits on the same object as the ChargeMenu
  // component it calls. Red reports itself as 1 and blue as 2.
  Button(*root, [charge, red] { charge->OnClickCharge(red ? 1 : 2); });
  return charge->RefTo<ChargeMenu>();
}

// Besides creating objects, this hands out handles: Menu receives the parts it shows, hides or
// moves, and LocalisationManager receives the logo image and the starter pack's label. Children
// made earlier lie under later ones, so the background has to stay first.
void BuildMainPage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu, LocalisationManager& texts) {
  // The room behind the main and location pages: its wall and floor span the window, its window,
  // cabinet and rug keep a phone's width in the middle (a wide desktop window does not stretch them).
  eng::GameObject* background = Element(scene, canvas, "background", Fill());
  Picture(*background, "Sprites/Menu/background_wall")->preserveAspect = false;
  eng::GameObject* room = Element(scene, background, "room", Fill());
  auto* column = room->GetComponent<eng::RectTransform>();
  // Both horizontal anchors sit at 0.5 while the vertical ones run from 0 to 1. The sizeDelta of
  // {1080, 0} therefore means a fixed width of 1080 and exactly the parent's height.
  column->SetAnchors({0.5f, 0}, {0.5f, 1});
  column->sizeDelta = {1080, 0};
  Picture(*room, "Sprites/Menu/background")->preserveAspect = false;
  menu.m_BG_GO = background->Self();
  // The title and the glowing bulb belong to the main page alone.
  eng::GameObject* bulb = Element(scene, canvas, "bulb_glow", {{0.5f, 0.5f}, {0, 250}, {760, 760}});
  eng::GameObject* logo = &Picture(scene, bulb, "logo", {{0.5f, 1}, {0, 80}, {860, 330}}, "")->gameObject();
  logo->GetComponent<eng::UiImage>()->preserveAspect = true;
  texts.m_ImgLogo = logo->GetRef<eng::UiImage>();
  Picture(scene, bulb, "glow", Fill(), "Sprites/Bulb/bulb_glow");
  Picture(scene, bulb, "bulb", Fill({-420, -380}), "Sprites/Bulb/bulb");
  // Logo, glow and bulb are all children of this one object, so this single handle reaches the
  // three of them together.
  menu.m_bulbGUIFX_GO = bulb->Self();

  eng::GameObject* bottom = Element(scene, canvas, "main_bottom", {{0.5f, 0}, {0, 0}, {1080, 700}, {0.5f, 0}});
  // The offset of -760 is larger than the panel's height of 700. If the panel is made taller, the
  // offset has to grow with it.
  AddPageMotion(*bottom, PageMotion::Panel({0, -760}));
  menu.m_animBottomPan = bottom->Self();
  menu.m_btnPlayMain_GO = IconButton(scene, bottom, "btn_play", {{0.5f, 0}, {0, 420}, {460, 220}}, "",
                                     OnMenu(menu, &Menu::OnStartClick), {"Sprites/Menu/button_play"})
                              ->Self();
  struct Small {
    const char* name;
    const char* icon;
    void (Menu::*action)();
    float x;
  };
  // The four buttons stand 240 apart, at -360, -120, 120 and 360, which keeps the row centred on
  // the panel. A fifth entry needs new x values for the whole row.
  const Small row[] = {{"btn_settings", "Sprites/Menu/icon_settings", &Menu::OnSettingsClick, -360},
                       {"btn_store", "Sprites/Menu/icon_store", &Menu::OnStoreClick, -120},
                       {"btn_offers", "Sprites/Menu/icon_offers", &Menu::OnMonetClick, 120},
                       {"btn_exit", "Sprites/Menu/icon_exit", &Menu::OnClickExit, 360}};
  // The table's member pointers turn into the std::function that OnMenu takes, which calls them on
  // the Menu it is given.
  for (const Small& b : row)
    IconButton(scene, bottom, b.name, {{0.5f, 0}, {b.x, 170}, {180, 180}}, b.icon, OnMenu(menu, b.action));
  // The starter pack, beside the bulb while it can be bought.
  eng::GameObject* pack = IconButton(scene, bottom, "btn_starter_pack", {{1, 0}, {-150, 1230}, {190, 190}},
                                     "Sprites/Menu/icon_starter_pack", OnMenu(menu, &Menu::OnClickStarterPack),
                                     {"Sprites/Menu/button_round", 0.74f});
  auto* label = Label(scene, pack, "label", {{0.5f, 0}, {0, -50}, {290, 110}}, "Starter Pack", 38, kCream);
  texts.m_txtStarterPackBtn = label->gameObject().GetRef<eng::UiText>();
  // The button is built hidden, so it appears only once other code activates it.
  pack->SetActive(false);
  // BuildMenuScene later copies this handle into InApp, so it has to be set here before that
  // happens.
  menu.m_btnStarterPack_GO = pack->Self();
}

void BuildTotals(eng::Scene& scene, eng::GameObject* canvas, Menu& menu, LocalisationManager& texts) {
  eng::GameObject* totals = Element(scene, canvas, "totals", {{0.5f, 1}, {0, -20}, {1040, 170}, {0.5f, 1}});
  AddPageMotion(*totals, PageMotion::Panel({0, 320}));
  // Both handles name the same object: hiding the totals through one also hides what the other one
  // moves.
  menu.m_animAchPan = totals->Self();
  menu.m_achievements_GO = totals->Self();
  Picture(scene, totals, "plate", Fill(), "Sprites/Menu/totals_plate")
      ->gameObject()
      .GetComponent<eng::UiImage>()
      ->preserveAspect = false;
  auto* heading = Picture(scene, totals, "heading", {{0.5f, 1}, {0, 8}, {420, 70}, {0.5f, 0}}, "");
  texts.m_ImgAchievements = heading->gameObject().GetRef<eng::UiImage>();
  struct Counter {
    const char* name;
    const char* icon;
    float x;
  };
  // The names in this table matter beyond the loop: "coins" selects the label whose handle Menu
  // keeps, and the plus button below looks its parent up by the same name.
  for (const Counter& c : {Counter{"stars", "Sprites/Collectable/star_general", -370},
                           Counter{"trophy", "Sprites/Menu/trophy", -40}, Counter{"coins", "Sprites/Menu/coin", 270}}) {
    eng::GameObject* group = Element(scene, totals, c.name, {{0.5f, 0.5f}, {c.x, -5}, {300, 120}});
    Picture(scene, group, "icon", {{0, 0.5f}, {55, 0}, {100, 100}}, c.icon);
    auto* value = Label(scene, group, "Text", {{0, 0.5f}, {200, 0}, {190, 100}}, "0", 60, kCream);
    value->align = eng::TextAlign::Left;
    // Wrapping the name in std::string compares the characters; == on two C strings would compare
    // addresses. The star and trophy labels get no handle, so they can be reached only through
    // their group's name and the child name "Text".
    if (std::string(c.name) == "coins") menu.m_txtCoins = value->gameObject().GetRef<eng::UiText>();
  }
  IconButton(scene, totals->FindChild("coins"), "plus", {{1, 0.5f}, {20, 0}, {90, 90}}, "Sprites/Menu/icon_plus",
             OnMenu(menu, &Menu::OnClickAchievPlusCoins));
}

void BuildPopup(eng::Scene& scene, Menu& menu) {
  eng::GameObject* holder = scene.CreateObject("PopupWindow");
  auto* canvas = holder->AddComponent<eng::Canvas>();
  // The popup has a canvas of its own at order 30, and the curtain uses 40, so the curtain covers
  // an open popup.
  canvas->sortOrder = 30;
  holder->AddComponent<PortraitCanvas>();
  auto* popup = holder->AddComponent<PopupWindow>();
  // Menu and popup refer to each other, and both directions use handles rather than raw pointers.
  popup->m_menuScript = menu.RefTo<Menu>();
  menu.m_popup = popup->RefTo<PopupWindow>();
  eng::GameObject* root = Element(scene, holder, "popup", Fill());
  // The child is hidden, not the holder, so the object that carries PopupWindow stays active while
  // the window is closed.
  root->SetActive(false);
  popup->m_popup_GO = root->Self();
  Picture(scene, root, "dim", Fill(), "", {0.06f, 0.03f, 0.12f, 0.6f}, true);
  eng::GameObject* card = Element(scene, root, "card", {{0.5f, 0.5f}, {0, 60}, {940, 760}});
  AddPageMotion(*card, PageMotion::Panel({0, -1500}));
  popup->m_animPopup = card->Self();
  Picture(scene, card, "plate", Fill(), "Sprites/Menu/panel_popup");
  auto* figure = Picture(scene, card, "figure", {{0.5f, 1}, {0, -10}, {300, 190}}, "Sprites/Menu/couple");
  popup->m_tutor_GO = figure->gameObject().Self();
  auto* text = Label(scene, card, "text", {{0.5f, 0.5f}, {0, 20}, {800, 330}}, "", 56, kCream);
  popup->m_text = text->gameObject().GetRef<eng::UiText>();
  popup->m_text_GO = text->gameObject().Self();
  // The yes button and the coins button below share the position {170, 120}. They are
  // alternatives, and showing both at once would stack them. The raw popup pointer is captured
  // because these buttons are descendants of the object that carries the popup.
  popup->m_yes_GO = IconButton(scene, card, "btn_yes", {{0.5f, 0}, {170, 120}, {190, 190}}, "Sprites/Menu/icon_yes",
                               [popup] { popup->OnClickYes(); }, {"Sprites/Menu/button_green"})
                        ->Self();
  popup->m_addCoins_GO = IconButton(scene, card, "btn_coins", {{0.5f, 0}, {170, 120}, {190, 190}}, "Sprites/Menu/coin",
                                    [popup] { popup->OnClickAddCoins(); }, {"Sprites/Menu/button_green"})
                             ->Self();
  popup->m_no_GO = IconButton(scene, card, "btn_no", {{0.5f, 0}, {-170, 120}, {190, 190}}, "Sprites/Menu/icon_no",
                              [popup] { popup->OnClickNo(); }, {"Sprites/Menu/button_red"})
                       ->Self();
}

void BuildCurtain(eng::Scene& scene, Menu& menu, LocalisationManager& texts) {
  eng::GameObject* holder = scene.CreateObject("Curtain");
  auto* canvas = holder->AddComponent<eng::Canvas>();
  canvas->sortOrder = 40;
  holder->AddComponent<PortraitCanvas>();
  eng::GameObject* curtain = Element(scene, holder, "curtain", Fill());
  AddPageMotion(*curtain, PageMotion::Panel({0, 2700}));
  menu.m_animCurtain = curtain->Self();
  Picture(scene, curtain, "cloth", Fill(), "Sprites/Menu/curtain", eng::Color::White(), true)->preserveAspect = false;
  auto* loading = Picture(scene, curtain, "loading", {{0.5f, 0.5f}, {0, 120}, {640, 220}}, "");
  // The loading picture is registered twice: LocalisationManager gets its image component, while
  // Menu gets the object itself to show and hide.
  texts.m_ImgLoading = loading->gameObject().GetRef<eng::UiImage>();
  menu.m_loading = loading->gameObject().Self();
  loading->gameObject().SetActive(false);
  eng::GameObject* tips = Element(scene, curtain, "tips", {{0.5f, 0}, {0, 300}, {940, 360}, {0.5f, 0}});
  Picture(scene, tips, "plate", Fill(), "Sprites/Menu/panel_tips");
  menu.m_tipsTxt = Label(scene, tips, "text", Fill({-110, -90}), "", 48, kCream)->gameObject().GetRef<eng::UiText>();
  menu.m_loadingTips = tips->Self();
  // Like the loading picture, the tips start hidden, so a freshly built curtain carries just its
  // cloth.
  tips->SetActive(false);
}

}  // namespace

std::function<void()> menu_scene::OnMenu(Menu& menu, std::function<void(Menu&)> action) {
  // The handle is taken now but resolved on every press, so the check reflects the menu's state at
  // that moment. The action itself is not checked: an empty std::function would throw when the
  // button is pressed, so callers must pass a real one.
  return [menu = menu.RefTo<Menu>(), action = std::move(action)] {
    if (Menu* shown = menu.get()) action(*shown);
  };
}

void BuildMenuScene(eng::Scene& scene) {
  // This has to come before the characters are built, because their hair numbers are read from the
  // progress store further down.
  EnsureGameProgress(scene);
  scene.CreateObject("Main Camera")->AddComponent<eng::Camera>();
  scene.CreateObject("AudioManagerMenu")->AddComponent<AudioManagerMenu>();
  // This manager must exist before BuildLocationPage runs. That function looks it up through the
  // scene and leaves the location titles unregistered when it finds none.
  auto* texts = scene.CreateObject("LocalisationManager")->AddComponent<LocalisationManager>();
  scene.CreateObject("Tips")->AddComponent<Tips>();
  auto* unlocks = scene.CreateObject("UnlockManager")->AddComponent<UnlockManager>();

  eng::GameObject* canvasObject = scene.CreateObject("MenuCanvas");
  canvasObject->AddComponent<eng::Canvas>();
  canvasObject->AddComponent<PortraitCanvas>();
  auto* taps = canvasObject->AddComponent<eng::TapReceiver>();
  taps->block = false;
  eng::GameObject* menuObject = scene.CreateObject("Menu");
  Menu* menu = menuObject->AddComponent<Menu>();
  menu->m_rayCaster = taps->RefTo<eng::TapReceiver>();

  // The call order is also the stacking order on the shared canvas: the main page's background
  // goes in first, the characters over it, then the pages, with the totals after the level page.
  // Moving a call changes what covers what.
  BuildMainPage(scene, canvasObject, *menu, *texts);
  const GameProgress* progress = GameProgress::Instance(scene.GetEngine());
  // Without a progress store both characters fall back to hair 0. Red takes the female hair number
  // and blue the male one.
  menu->m_redChargeScript = BuildCharacter(scene, canvasObject, true, progress ? progress->GetFemaleHair() : 0);
  menu->m_blueChargeScript = BuildCharacter(scene, canvasObject, false, progress ? progress->GetMaleHair() : 0);
  menu_scene::BuildLocationPage(scene, canvasObject, *menu, *unlocks);
  menu_scene::BuildLevelPage(scene, canvasObject, *menu, *unlocks);
  menu_scene::BuildLocationButtons(scene, canvasObject, *menu);
  BuildTotals(scene, canvasObject, *menu, *texts);
  menu_scene::BuildObjectivePage(scene, canvasObject, *menu);
  menu_scene::BuildSettingsPage(scene, canvasObject, *menu);
  menu_scene::BuildLaterPage(scene, canvasObject, *menu);
  auto* inApp = scene.CreateObject("InApp")->AddComponent<InApp>();
  menu->m_IAP = inApp->RefTo<InApp>();
  // This copies the handle that BuildMainPage stored, so InApp and Menu refer to the same button.
  // Run earlier, it would copy a handle that has not been set yet.
  inApp->m_btnStarterPack_GO = menu->m_btnStarterPack_GO;
  menu_scene::BuildStarterPack(scene, canvasObject, *menu, *inApp);
  BuildPopup(scene, *menu);
  BuildCurtain(scene, *menu, *texts);
}

}  // namespace lk
