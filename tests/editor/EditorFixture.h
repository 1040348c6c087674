// The level editor in a headless engine for tests: the game's own assets, a levels folder of its
// own, real keys and real clicks (the mouse is finger 0).
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "editor/EditorTool.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/Input.h"
#include "tests/support/TestEngine.h"

namespace lk::test {

class EditorFixture {
 public:
  EditorFixture();
  ~EditorFixture();

  EditorTool& editor() { return *EditorTool::Instance(*m_engine); }
  eng::Engine& engine() { return *m_engine; }
  eng::HeadlessRunner& runner() { return *m_runner; }
  const std::string& LevelsDir() const { return m_levelsDir; }

  void Step(int frames = 1) { m_runner->Step(frames); }
  /// A key goes down in one frame and up in the next.
  void Press(eng::Key key);
  /// Keys held (Ctrl, Shift) while another is pressed, all as the window reports them.
  void PressWith(std::initializer_list<eng::Key> held, eng::Key key);
  /// A click on a scene object's position, through the main camera.
  void Click(const eng::GameObject& object);
  /// Typing into the open text field, as the window reports it: one text event.
  void Type(const char* text);
  /// A click at a point of the on-screen controls, in reference pixels.
  void ClickUi(float x, float y);
  /// The mouse button (finger 0) held at a scene point, moved and let go, as the window reports
  /// it; each is followed by a frame (two for the release).
  void FingerDown(eng::Vec3 world);
  void FingerMove(eng::Vec3 world);
  void FingerUp(eng::Vec3 world);
  /// The first object of the scene with this name (the palette's buttons).
  eng::GameObject& Named(const std::string& name);
  /// Selects an object by clicking it (a level must be on the board).
  void Select(const eng::GameObject& object);
  /// A new board (6x6 for grid type 1, else 9x6) with a node on the bulb: the bottom left battery
  /// wins it in one tap.
  void CreateWinnableLevel(int gridType = 1);
  /// Frames go by until the editor's check of the board (on its own thread) is done and its
  /// verdict picked up.
  void SettleCheck();

  /// Writes a level file into the levels folder.
  void WriteLevel(const std::string& name, const std::string& text) const;
  /// The bytes of a level file in the levels folder ("" when missing).
  std::string ReadLevel(const std::string& name) const;
  bool Load(const std::string& name);
  bool Save(const std::string& name);

 private:
  /// Window pixels (y down) of a scene point, through the main camera.
  eng::Vec2 WindowPoint(eng::Vec3 world);
  TempDir m_dir;
  std::string m_levelsDir;
  TestEngine m_engine;
  std::unique_ptr<eng::HeadlessRunner> m_runner;
};

}  // namespace lk::test
