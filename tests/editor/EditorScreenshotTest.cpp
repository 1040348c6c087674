// Pictures of the editor on a large phone-shaped screen (written to the build folder as
// editor_*.png for a look): a level with a selection, a test play, a question, a Check's verdict,
// the load list and a drag in progress, each checked for the parts a designer relies on.
#include <cstdlib>
#include <functional>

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

/// The editor on a 1000 x 2000 screen, with the showcase level on its board unless told otherwise.
class Showcase {
 public:
  explicit Showcase(bool load = true) {
    f.engine().SetScreenSize(1000, 2000);
    f.WriteLevel("show", kShowcase);
    if (load) {
      EXPECT_TRUE(f.Load("show"));
    }
    f.Step(3);  // the palette takes its place on the larger screen
  }
  /// A pixel of the last picture at a point in reference pixels.
  eng::Pixel At(float x, float y) {
    return f.runner().PixelAt(static_cast<int>(x * kScale), static_cast<int>(y * kScale));
  }
  bool Save(const char* file) { return f.runner().SavePng(std::string(LK_BINARY_DIR) + "/" + file); }

  static constexpr float kScale = 1000.0f / eng::DebugUi::kReferenceWidth;
  EditorFixture f;
};

bool NearButtonColour(eng::Pixel p) {
  return std::abs(p.r - 56) <= 14 && std::abs(p.g - 54) <= 14 && std::abs(p.b - 84) <= 14;
}

TEST(EditorScreenshot, ALevelOnTheBoardWithItsControlsAndASelection) {
  Showcase show;
  EditorFixture& f = show.f;
  f.Step(7);
  f.Select(*f.editor().m_listNode[1]);
  f.Step(5);
  ASSERT_TRUE(show.Save("editor_screenshot.png"));
  const eng::Pixel background = show.At(270, 200);
  EXPECT_NE(show.At(30, 30), background) << "the tool bar's first button";
  EXPECT_NE(show.At(440, 30), background) << "Play";
  // Each battery carries its volts on a dark plate.
  eng::Camera& camera = *f.engine().MainCamera();
  eng::Vec2 battery = camera.WorldToScreen(f.editor().m_listBatteries[1]->Position());
  // Beside the digit, inside the plate.
  eng::Pixel plate =
      f.runner().PixelAt(static_cast<int>(battery.x - 7 * Showcase::kScale), 2000 - static_cast<int>(battery.y));
  EXPECT_LT(plate.r + plate.g + plate.b, 150) << "the volts label's plate over a red battery";
}

TEST(EditorScreenshot, ATestPlayShowsTheWayBackAndTheRecordingDot) {
  Showcase show;
  EditorFixture& f = show.f;
  f.ClickUi(60, 75);  // Record
  f.Step(150);
  ASSERT_TRUE(show.Save("editor_testplay_screenshot.png"));
  ASSERT_NE(Game::Instance(f.engine()), nullptr);
  ASSERT_TRUE(Game::Instance(f.engine())->RecordingDot());
  EXPECT_TRUE(Game::Instance(f.engine())->RecordingDot()->ActiveInHierarchy());
  EXPECT_TRUE(NearButtonColour(show.At(18, 29))) << "Back to Editor, left of its label";
}

TEST(EditorScreenshot, AQuestionShowsItsTextAndBothAnswersOverTheBoard) {
  Showcase show;
  EditorFixture& f = show.f;
  f.Click(f.Named("btn_blocker4"));
  ASSERT_NE(f.editor().m_selectedGO, nullptr);
  EXPECT_EQ(f.editor().m_selectedGO->Name(), "blocker4");
  f.ClickUi(60, 30);  // New 6x6, with a change not saved
  ASSERT_TRUE(f.editor().m_question);
  f.Step(3);
  ASSERT_TRUE(show.Save("editor_question_screenshot.png"));
  EXPECT_TRUE(NearButtonColour(show.At(120, 415))) << "the first answer's button, over the board";
  EXPECT_TRUE(NearButtonColour(show.At(290, 415))) << "Cancel, beside it";
}

TEST(EditorScreenshot, ACheckShowsItsVerdictAndUseAsHints) {
  Showcase show(false);
  EditorFixture& f = show.f;
  f.editor().m_strLevelFileToLoad = "3_1";  // a shipped level
  ASSERT_TRUE(f.editor().LoadGameFromFile());
  f.Step(3);
  f.ClickUi(242, 75);  // Check
  f.SettleCheck();
  ASSERT_NE(f.editor().CurrentVerdict(), nullptr);
  f.ClickUi(330, 75);  // Use as hints
  ASSERT_FALSE(f.editor().m_listHints.empty());
  f.Step(3);
  ASSERT_TRUE(show.Save("editor_check_screenshot.png"));
  EXPECT_TRUE(NearButtonColour(show.At(287, 75))) << "Use as hints, beside Check";
  // The verdict in green on its plate, under the tool bar.
  bool green = false;
  for (float x = 200; x < 340 && !green; ++x) {
    const eng::Pixel p = show.At(x, 140);
    green = p.g > 200 && p.r < 180 && p.b < 180;
  }
  EXPECT_TRUE(green) << "the verdict's text";
}

TEST(EditorScreenshot, TheLoadListUnderTheField) {
  Showcase show;
  EditorFixture& f = show.f;
  f.WriteLevel("show2", kShowcase);
  f.editor().m_strLevelFileToLoad = "?";
  f.ClickUi(240, 30);  // Load Level
  f.Step(2);
  f.Type("2");
  for (int i = 0; i < 3; ++i) f.Press(eng::Key::Down);
  f.Step(3);
  ASSERT_TRUE(show.Save("editor_load_list_screenshot.png"));
  ASSERT_EQ(f.editor().ChosenLevel(), "2_1");
  const eng::Pixel chosen = show.At(206, 173), plain = show.At(206, 155);
  EXPECT_GT(chosen.b, plain.b + 20) << "the chosen row stands out";
  EXPECT_LT(plain.r + plain.g + plain.b, 120) << "the list's dark plate over the board";
}

TEST(EditorScreenshot, ADragInProgress) {
  Showcase show;
  EditorFixture& f = show.f;
  EditorTool& e = f.editor();
  eng::GameObject& blue = *e.m_listCharge.at(1);
  const eng::Vec3 home = blue.Position();
  f.FingerDown(home);
  ASSERT_EQ(e.m_selectedGO.get(), &blue);
  // Held between cells, on its way down and left: the string follows it.
  const eng::Vec3 held = e.GetPosFromRowCol(4, 4) + eng::Vec3{0.9f, -0.8f, 0};
  f.FingerMove(e.GetPosFromRowCol(3, 5));
  f.FingerMove(held);
  f.Step(2);
  ASSERT_TRUE(show.Save("editor_drag_screenshot.png"));
  ASSERT_TRUE(e.Dragging());
  // The charge's blue where the finger is, the board's teal where it stood.
  const eng::Vec2 at = f.engine().MainCamera()->WorldToScreen(held + eng::Vec3{0, -0.4f, 0});
  const eng::Pixel under = f.runner().PixelAt(static_cast<int>(at.x), 2000 - static_cast<int>(at.y));
  EXPECT_GT(under.b, under.r + 60) << "the charge under the finger";
  // The cell it would drop on is outlined in amber (the middle of its left edge).
  const eng::Vec2 edge = f.engine().MainCamera()->WorldToScreen(e.GetPosFromRowCol(4, 4) + eng::Vec3{-1, 0, 0});
  bool amber = false;
  for (int dx = -4; dx <= 4 && !amber; ++dx) {
    const eng::Pixel p = f.runner().PixelAt(static_cast<int>(edge.x) + dx, 2000 - static_cast<int>(edge.y));
    amber = p.r > 200 && p.g > 160 && p.b < 120;
  }
  EXPECT_TRUE(amber) << "the drop cell's outline";
  f.FingerUp(held);
  EXPECT_EQ(e.DescribeLevel().charges.at(1), (ChargeRecord{2, 4, 4})) << "dropped on the nearest cell";
}

/// Some pixel within four of a scene point's has the colour.
bool ColourNear(Showcase& show, eng::Vec3 world, const std::function<bool(eng::Pixel)>& colour) {
  const eng::Vec2 at = show.f.engine().MainCamera()->WorldToScreen(world);
  for (int dx = -4; dx <= 4; ++dx)
    for (int dy = -4; dy <= 4; ++dy)
      if (colour(show.f.runner().PixelAt(static_cast<int>(at.x) + dx, 2000 - static_cast<int>(at.y) + dy))) return true;
  return false;
}

// A blocker of four cells and one of two, each held over the board: every cell it would take is
// outlined, in amber where it can land and in red where a cell of it would leave the board.
TEST(EditorScreenshot, DraggedBlockersOutlineEachOfTheirCells) {
  auto amber = [](eng::Pixel p) { return p.r > 200 && p.g > 160 && p.b < 120; };
  auto red = [](eng::Pixel p) { return p.r > 200 && p.g < 150 && p.b < 150; };
  struct Case {
    const char* file;
    int grabRow, grabCol, row, col;  // the cell grabbed and the one the finger is over
    int lastRow, lastCol;            // the outline's lower right cell
    bool refused;
  };
  for (const Case& c : {Case{"editor_drag_blocker4_screenshot.png", 6, 5, 2, 3, 3, 4, false},
                        Case{"editor_drag_blocker2_screenshot.png", 3, 1, 5, 6, 5, 7, true}}) {
    SCOPED_TRACE(c.file);
    Showcase show;
    EditorFixture& f = show.f;
    EditorTool& e = f.editor();
    f.FingerDown(e.GetPosFromRowCol(c.grabRow, c.grabCol));
    ASSERT_NE(e.m_selectedGO, nullptr);
    ASSERT_NE(e.m_selectedGO->Name().find("blocker"), std::string::npos) << e.m_selectedGO->Name();
    const eng::Vec3 held = e.GetPosFromRowCol(c.row, c.col) + eng::Vec3{0.3f, -0.2f, 0};
    f.FingerMove(e.GetPosFromRowCol(c.grabRow, c.grabCol) + eng::Vec3{0.6f, 0, 0});
    f.FingerMove(held);
    f.Step(2);
    ASSERT_TRUE(show.Save(c.file));
    ASSERT_TRUE(e.Dragging());
    ASSERT_EQ(e.m_dropOutline.refused, c.refused);
    const std::function<bool(eng::Pixel)> colour = c.refused ? std::function<bool(eng::Pixel)>(red) : amber;
    // The outline's outer edges: the left of its first column, the right of its last, on every row.
    const int firstRow = e.m_dropOutline.cells.front().first, firstCol = e.m_dropOutline.cells.front().second;
    for (int row = firstRow; row <= c.lastRow; ++row) {
      EXPECT_TRUE(ColourNear(show, e.GetPosFromRowCol(row, firstCol) + eng::Vec3{-1, 0, 0}, colour))
          << "left edge, row " << row;
      if (c.lastCol <= e.MAX_COLUMNS)
        EXPECT_TRUE(ColourNear(show, e.GetPosFromRowCol(row, c.lastCol) + eng::Vec3{1, 0, 0}, colour))
            << "right edge, row " << row;
      else  // the cell off the board, beside its edge: the middle of its top
        EXPECT_TRUE(ColourNear(show, e.GetPosFromRowCol(row, c.lastCol) + eng::Vec3{0, 1, 0}, colour))
            << "the cell beside the board";
    }
    f.FingerUp(held);
  }
}

}  // namespace
}  // namespace lk::test
