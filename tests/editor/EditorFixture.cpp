/*
 * Runs the level editor without a window and feeds it input, so a test can work it as a user
 * would. Scene clicks go through the runner's gestures and held drags through pointer events on
 * finger 0, while on-screen controls are tapped at scaled reference pixels. Input takes effect as
 * frames go by, so the input helpers step the runner before they return. Level files live in a
 * folder inside the fixture's own temporary directory.
 */
#include "tests/editor/EditorFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/imgui/DebugUi.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "progress/GameProgress.h"
#include "scenes/GameScene.h"

namespace lk::test {

EditorFixture::EditorFixture() : m_levelsDir(m_dir.path + "/levels") {
  // Set before the editor scene is loaded, so the scene starts out with this folder as its place
  // to look for levels.
  m_engine->GetResources().SetLevelSearchDirs({m_levelsDir});
  RegisterScenes(*m_engine);
  m_engine->LoadSceneNow("editor");
  m_runner = std::make_unique<eng::HeadlessRunner>(*m_engine);
  Step(3);  // the on-screen controls measure themselves in their first frames
}

// The runner works on the engine, so it goes first. The members then go in reverse order, which
// ends the engine before the temporary folder.
EditorFixture::~EditorFixture() { m_runner.reset(); }

void EditorFixture::Press(eng::Key key) {
  m_engine->GetInput().KeyDown(key);
  Step();
  m_engine->GetInput().KeyUp(key);
  Step();
}

void EditorFixture::PressWith(std::initializer_list<eng::Key> held, eng::Key key) {
  for (eng::Key k : held) m_engine->GetInput().KeyDown(k);
  Step();
  Press(key);
  for (eng::Key k : held) m_engine->GetInput().KeyUp(k);
  Step();
}

void EditorFixture::Click(const eng::GameObject& object) {
  // A failed ASSERT leaves this helper only; the calling test runs on.
  ASSERT_TRUE(m_runner->TapAtWorld(object.Position()));
  while (m_runner->GesturesPending()) Step();
  Step();
}

void EditorFixture::Type(const char* text) {
  m_runner->TypeText(text);
  Step(2);
}

void EditorFixture::ClickUi(float x, float y) {
  // One scale, taken from the width, serves both axes: on a screen twice the reference width, (60,
  // 75) is tapped at (120, 150).
  const float scale = static_cast<float>(m_engine->ScreenWidth()) / eng::DebugUi::kReferenceWidth;
  m_runner->TapAt(x * scale, y * scale);
  while (m_runner->GesturesPending()) Step();
  Step();
}

eng::Vec2 EditorFixture::WindowPoint(eng::Vec3 world) {
  const eng::Vec2 screen = m_engine->MainCamera()->WorldToScreen(world);
  // The camera's y runs up and the pointer's runs down: on a screen 800 high, 200 becomes 600.
  return {screen.x, static_cast<float>(m_engine->ScreenHeight()) - screen.y};
}

void EditorFixture::FingerDown(eng::Vec3 world) {
  const eng::Vec2 p = WindowPoint(world);
  m_engine->GetInput().PointerDown(0, p.x, p.y);
  Step();
}

void EditorFixture::FingerMove(eng::Vec3 world) {
  const eng::Vec2 p = WindowPoint(world);
  m_engine->GetInput().PointerMove(0, p.x, p.y);
  Step();
}

void EditorFixture::FingerUp(eng::Vec3 world) {
  const eng::Vec2 p = WindowPoint(world);
  m_engine->GetInput().PointerUp(0, p.x, p.y);
  Step(2);
}

eng::GameObject& EditorFixture::Named(const std::string& name) {
  eng::GameObject* object = m_engine->GetScene().FindAnywhere(name);
  if (!object) ADD_FAILURE() << "no object named " << name;
  return *object;
}

void EditorFixture::Select(const eng::GameObject& object) {
  Click(object);
  ASSERT_EQ(editor().m_selectedGO.get(), &object) << "the click on " << object.Name() << " did not select it";
}

void EditorFixture::CreateWinnableLevel(int gridType) {
  gridType == 1 ? editor().CreateLevel_6x6() : editor().CreateLevel_9x6();
  editor().CreateNodeBlue(3, 3, 3, 2, 3, 4);
  editor().SetAnchors();
  Step();
}

void EditorFixture::SettleCheck() {
  // Wall-clock time rather than a frame count, because the check runs on its own thread and frames
  // here can go by much faster than it works.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  Step();
  while ((editor().m_checkRun.Pending() || editor().m_afterCheck) && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Step();
  }
  ASSERT_FALSE(editor().m_checkRun.Pending()) << "the check never ended";
  Step();  // the controls that came with the verdict are on screen
}

void EditorFixture::WriteLevel(const std::string& name, const std::string& text) const {
  std::filesystem::create_directories(m_levelsDir);
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  // Binary mode keeps the line ends exactly as given.
  std::ofstream(m_levelsDir + "/" + name + ".txt", std::ios::binary) << text;
}

std::string EditorFixture::ReadLevel(const std::string& name) const {
  std::ifstream in(m_levelsDir + "/" + name + ".txt", std::ios::binary);
  if (!in) return "";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool EditorFixture::Load(const std::string& name) {
  // Sets the name directly, without going through the on-screen name field.
  editor().m_strLevelFileToLoad = name;
  return editor().LoadGameFromFile();
}

bool EditorFixture::Save(const std::string& name) {
  editor().m_strLevelFile = name;
  return editor().SaveGameToFile();
}

}  // namespace lk::test
