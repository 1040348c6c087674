// The whole program headless from its menu: taps on interface objects by path, the back key,
// frames, pictures. The menu's flows are tested through it as a player goes through them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"

namespace lk {
class GameProgress;
class Menu;
class PopupWindow;
}  // namespace lk

namespace lk::test {

class MenuHarness {
 public:
  /// A fresh progress store, the first launch's language choice behind it unless firstLaunch.
  /// stored() writes to it before the menu opens.
  explicit MenuHarness(bool firstLaunch = false, int width = 1080, int height = 1920);
  ~MenuHarness();

  eng::Engine& GetEngine() { return *m_engine; }
  eng::Engine& engine() { return *m_engine; }
  eng::Scene& scene() { return m_engine->GetScene(); }
  /// The store as the scenes see it (once a scene is open).
  GameProgress& progress();
  /// The store before any scene is open.
  GameProgress& stored() { return *m_stored; }
  Menu* menu();
  PopupWindow* popup();

  /// Opens the menu scene (as the program starts, or as the game returns to it).
  void OpenMenu();
  /// Taps the centre of the shown object at this path (or with this name); false when it is not shown.
  bool Tap(const std::string& path);
  /// From the main page: settings, restore, yes, a second after each (the player asks the store
  /// for what was bought); false when one of the buttons is not shown.
  bool AskToRestorePurchases();
  void Back();
  /// A finger drags from one point to another of the 1080 x 1920 screen (from its top left).
  void Drag(eng::Vec2 from, eng::Vec2 to, float seconds);
  void Wait(float seconds);
  /// True when the object is shown (active in the hierarchy).
  bool Shown(const std::string& path);
  std::string Text(const std::string& path);
  bool Shot(const std::string& file);
  /// How frames follow each other (HeadlessRunner::Pace); with rests, Wait counts game time
  /// instead of frames.
  void SetPace(eng::HeadlessRunner::Pace pace);
  int Rests() const { return m_runner->Rests(); }
  /// The picture as it is now, pixel by pixel from the top left.
  std::vector<eng::Pixel> Picture();

 private:
  eng::GameObject* Object(const std::string& path);
  std::unique_ptr<eng::Engine> m_engine;
  std::unique_ptr<eng::HeadlessRunner> m_runner;
  std::unique_ptr<eng::FixedDeviceClock> m_clock;
  std::unique_ptr<GameProgress> m_stored;
  eng::HeadlessRunner::Pace m_pace = eng::HeadlessRunner::Pace::Fixed;
};

}  // namespace lk::test
