// A picture of the editor with a level on its board and a piece selected (written to the build
// folder as editor_screenshot.png for a look), checked for the parts a designer relies on.
#include <gtest/gtest.h>

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/imgui/DebugUi.h"
#include "engine/render/Camera.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

const char* const kShowcase =
    "GRID_TYPE,2,\r\n"
    "CHARGE,1,8,2,\r\n"
    "CHARGE,2,2,5,\r\n"
    "BATTERY_COLORS,2,1,2,1,1,2,1,1,2,3,\r\n"
    "BATTERY_VOLTS,-1,3,-1,-1,2,-1,-1,-1,0,-1,\r\n"
    "BULB,5,3,\r\n"
    "NODE,7,2,7,1,7,3,\r\n"
    "NODE,5,3,5,2,4,3,\r\n"
    "BLOCKER_2,3,1,3,2,\r\n"
    "BLOCKER_4,6,5,\r\n"
    "COLLECTABLE_COLORED,4,4,1,1,\r\n"
    "COLLECTABLE_COLORED,8,5,2,1,\r\n"
    "COLLECTABLE_COLORED,2,2,3,1,\r\n"
    "BUTTON_CAGE,9,6,1,6,2,\r\n"
    "LONE_CHARGE_STATIC,9,1,1,0.8,\r\n"
    "CONDUCTOR_TRANSLATOR,4,1,1,1,0,\r\n"
    "SEMICONDUCTOR_TRANSLATOR,2,3,2,4,1,\r\n"
    "INSULATOR_TWO_POINT,6,3,6,4,0.5,1,\r\n"
    "HINTS,4,1,9,2";

TEST(EditorScreenshot, ALevelOnTheBoardWithItsControlsAndASelection) {
  EditorFixture f;
  f.engine().SetScreenSize(1000, 2000);
  f.WriteLevel("show", kShowcase);
  ASSERT_TRUE(f.Load("show"));
  f.Step(10);
  f.Select(*f.editor().m_listNode[1]);
  f.Step(5);
  ASSERT_TRUE(f.runner().SavePng(std::string(LK_BINARY_DIR) + "/editor_screenshot.png"));

  const float scale = 1000.0f / eng::DebugUi::kReferenceWidth;
  auto at = [&](float x, float y) { return f.runner().PixelAt(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
  const eng::Pixel background = at(270, 200);
  EXPECT_NE(at(30, 30), background) << "the tool bar's first button";
  EXPECT_NE(at(440, 30), background) << "Play";
  // Each battery carries its volts on a dark plate.
  eng::Camera& camera = *f.engine().MainCamera();
  eng::Vec2 battery = camera.WorldToScreen(f.editor().m_listBatteries[1]->Position());
  // Beside the digit, inside the plate.
  eng::Pixel plate = f.runner().PixelAt(static_cast<int>(battery.x - 7 * scale), 2000 - static_cast<int>(battery.y));
  EXPECT_LT(plate.r + plate.g + plate.b, 150) << "the volts label's plate over a red battery";
}

}  // namespace
}  // namespace lk::test

namespace lk::test {
namespace {

TEST(EditorScreenshot, ATestPlayShowsTheWayBackAndTheRecordingDot) {
  EditorFixture f;
  f.engine().SetScreenSize(1000, 2000);
  f.WriteLevel("show", kShowcase);
  ASSERT_TRUE(f.Load("show"));
  f.Step(3);
  f.ClickUi(60, 75);  // Record
  f.Step(150);
  ASSERT_TRUE(f.runner().SavePng(std::string(LK_BINARY_DIR) + "/editor_testplay_screenshot.png"));
  ASSERT_NE(Game::Instance(f.engine()), nullptr);
  ASSERT_TRUE(Game::Instance(f.engine())->m_redDot_GO);
  EXPECT_TRUE(Game::Instance(f.engine())->m_redDot_GO->ActiveInHierarchy());
  // "Back to Editor" is drawn in the controls' button colour (left of its label).
  const float scale = 1000.0f / eng::DebugUi::kReferenceWidth;
  eng::Pixel button = f.runner().PixelAt(static_cast<int>(18 * scale), static_cast<int>(29 * scale));
  EXPECT_NEAR(button.r, 56, 14);
  EXPECT_NEAR(button.g, 54, 14);
  EXPECT_NEAR(button.b, 84, 14);
}

}  // namespace
}  // namespace lk::test

namespace lk::test {
namespace {

TEST(EditorScreenshot, AQuestionShowsItsTextAndBothAnswersOverTheBoard) {
  EditorFixture f;
  f.engine().SetScreenSize(1000, 2000);
  f.WriteLevel("show", kShowcase);
  ASSERT_TRUE(f.Load("show"));
  f.Step(3);  // the palette takes its place on the larger screen
  f.Click(f.Named("btn_blocker4"));
  ASSERT_NE(f.editor().m_selectedGO, nullptr);
  EXPECT_EQ(f.editor().m_selectedGO->Name(), "blocker4");
  f.ClickUi(60, 30);  // New 6x6, with a change not saved
  ASSERT_TRUE(f.editor().m_question);
  f.Step(3);
  ASSERT_TRUE(f.runner().SavePng(std::string(LK_BINARY_DIR) + "/editor_question_screenshot.png"));
  const float scale = 1000.0f / eng::DebugUi::kReferenceWidth;
  const eng::Pixel answer = f.runner().PixelAt(static_cast<int>(120 * scale), static_cast<int>(415 * scale));
  EXPECT_NEAR(answer.b, 84, 30) << "the answer's button, over the board";
}

}  // namespace
}  // namespace lk::test

namespace lk::test {
namespace {

TEST(EditorScreenshot, ACheckShowsItsVerdictAndUseAsHints) {
  EditorFixture f;
  f.engine().SetScreenSize(1000, 2000);
  f.editor().m_strLevelFileToLoad = "3_1";  // a shipped level
  ASSERT_TRUE(f.editor().LoadGameFromFile());
  f.Step(3);
  f.ClickUi(242, 75);  // Check
  f.SettleCheck();
  ASSERT_NE(f.editor().CurrentVerdict(), nullptr);
  f.Step(3);
  ASSERT_TRUE(f.runner().SavePng(std::string(LK_BINARY_DIR) + "/editor_check_screenshot.png"));
  const float scale = 1000.0f / eng::DebugUi::kReferenceWidth;
  const eng::Pixel useAsHints = f.runner().PixelAt(static_cast<int>(287 * scale), static_cast<int>(75 * scale));
  EXPECT_NEAR(useAsHints.b, 84, 14) << "Use as hints, beside Check";
  // The verdict in green on its plate, under the tool bar.
  bool green = false;
  for (int x = 200; x < 340 && !green; ++x) {
    const eng::Pixel p = f.runner().PixelAt(static_cast<int>(x * scale), static_cast<int>(140 * scale));
    green = p.g > 200 && p.r < 180 && p.b < 180;
  }
  EXPECT_TRUE(green) << "the verdict's text";
}

}  // namespace
}  // namespace lk::test

namespace lk::test {
namespace {

TEST(EditorScreenshot, TheLoadListUnderTheField) {
  EditorFixture f;
  f.engine().SetScreenSize(1000, 2000);
  f.WriteLevel("show", kShowcase);
  f.WriteLevel("show2", kShowcase);
  ASSERT_TRUE(f.Load("show"));
  f.Step(3);
  f.editor().m_strLevelFileToLoad = "?";
  f.ClickUi(240, 30);  // Load Level
  f.Step(2);
  f.Type("2");
  for (int i = 0; i < 3; ++i) f.Press(eng::Key::Down);
  f.Step(3);
  ASSERT_TRUE(f.runner().SavePng(std::string(LK_BINARY_DIR) + "/editor_load_list_screenshot.png"));
  ASSERT_EQ(f.editor().ChosenLevel(), "2_1");
  const float scale = 1000.0f / eng::DebugUi::kReferenceWidth;
  auto at = [&](float x, float y) { return f.runner().PixelAt(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
  const eng::Pixel chosen = at(206, 173), plain = at(206, 155);
  EXPECT_GT(chosen.b, plain.b + 20) << "the chosen row stands out";
  EXPECT_LT(plain.r + plain.g + plain.b, 120) << "the list's dark plate over the board";
}

}  // namespace
}  // namespace lk::test
