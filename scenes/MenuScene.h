// The menu scene: its builder and the page builders it is made of (MenuScene.cpp: the managers,
// the main page, the totals, the popup and the curtain; MenuSceneLevels.cpp: the location strip,
// the level lists and the objective page; MenuScenePages.cpp: settings, the later pages and the
// starter pack's offer).
#pragma once

#include <functional>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace lk {

class InApp;
class Menu;
class UnlockManager;

/// Builds the menu scene: progress store (kept across scenes), sounds, texts, unlock display,
/// popup, tips and the menu with all its pages.
void BuildMenuScene(eng::Scene& scene);

namespace menu_scene {
/// A button's action on the menu. The buttons live on the menu's canvas, not on the menu's own
/// object, so the action holds the menu through a handle and does nothing once the menu is gone.
std::function<void()> OnMenu(Menu& menu, std::function<void(Menu&)> action);
void BuildLocationPage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu, UnlockManager& unlocks);
void BuildLevelPage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu, UnlockManager& unlocks);
/// The back, memento and spin buttons of the location and level pages.
void BuildLocationButtons(eng::Scene& scene, eng::GameObject* canvas, Menu& menu);
void BuildObjectivePage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu);
void BuildSettingsPage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu);
void BuildLaterPage(eng::Scene& scene, eng::GameObject* canvas, Menu& menu);
/// The starter pack's offer, over the pages.
void BuildStarterPack(eng::Scene& scene, eng::GameObject* canvas, Menu& menu, InApp& inApp);
}  // namespace menu_scene

}  // namespace lk
