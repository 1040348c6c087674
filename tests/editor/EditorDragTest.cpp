// Drag and drop with the mouse or a finger, through real drags: a palette piece dropped on a cell
// is placed there, a placed piece dragged to another cell moves there, and a cell it cannot take
// is refused with the reason on screen.
#include <functional>

#include <gtest/gtest.h>

#include "board/LevelWriter.h"
#include "editor/PieceEditor.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

/// A drag between two scene points, seen through the main camera.
void DragWorld(EditorFixture& f, eng::Vec3 from, eng::Vec3 to) {
  eng::Camera& camera = *f.engine().MainCamera();
  const float height = static_cast<float>(f.engine().ScreenHeight());
  auto window = [&](eng::Vec3 world) {  // window pixels, y down
    const eng::Vec2 screen = camera.WorldToScreen(world);
    return eng::Vec2{screen.x, height - screen.y};
  };
  f.runner().Drag(window(from), window(to), 6);
  while (f.runner().GesturesPending()) f.Step();
  f.Step();
}

TEST(EditorDrag, PiecesGoWhereTheyAreDropped) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Step(2);
  DragWorld(f, f.Named("btn_insulator_static").Position(), e.GetPosFromRowCol(5, 4));
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{5, 4}}))
      << "no more stacking at 1,1";
  DragWorld(f, e.GetPosFromRowCol(5, 4), e.GetPosFromRowCol(2, 6));
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{2, 6}}));
  DragWorld(f, f.Named("btn_blocker4").Position(), e.GetPosFromRowCol(6, 6));
  EXPECT_EQ(e.DescribeLevel().blockers4, std::vector<Blocker4Record>({{1, 1}}))
      << "its lower right cell would be off the board";
  EXPECT_TRUE(e.m_messageIsError);
  EXPECT_NE(e.m_strMessage.find("Not moved"), std::string::npos) << e.m_strMessage;
  f.Click(*e.m_listInsStatic.at(0));  // a plain click still only selects
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{2, 6}}));
}

float Gap(eng::Vec3 a, eng::Vec3 b) { return eng::Distance(a.xy(), b.xy()); }

// While dragged, a piece follows the finger (keeping where it was grabbed) and the board's values
// stay as they were until the drop; a drop the board refuses, or one over the controls, puts the
// piece back on its cell, and no undo step is left by the way it went.
TEST(EditorDrag, APieceFollowsTheFingerUntilItIsDropped) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  e.CreateBlocker4(1, 1);
  f.Step(2);
  eng::GameObject& blocker = *e.m_listBlockers4.at(0);
  const eng::Vec3 home = blocker.Position();  // midway between its four cells
  const std::string before = WriteLevelFile(e.DescribeLevel());
  const size_t undoSteps = e.m_history.UndoCount();

  f.FingerDown(e.GetPosFromRowCol(1, 1));
  ASSERT_EQ(e.m_selectedGO.get(), &blocker);
  f.FingerMove(e.GetPosFromRowCol(1, 1) + eng::Vec3{0.2f, 0, 0});
  EXPECT_FALSE(e.Dragging()) << "a click's small slip is no drag";
  const eng::Vec3 grabbed = home - e.GetPosFromRowCol(1, 1);
  for (eng::Vec3 to : {e.GetPosFromRowCol(2, 3), e.GetPosFromRowCol(4, 4) + eng::Vec3{0.7f, -0.3f, 0}}) {
    f.FingerMove(to);
    EXPECT_TRUE(e.Dragging());
    EXPECT_LT(Gap(blocker.Position(), to + grabbed), 0.01f) << "the piece follows the finger where it was grabbed";
    EXPECT_EQ(WriteLevelFile(e.DescribeLevel()), before) << "nothing moved on the board yet";
  }
  f.FingerUp(e.GetPosFromRowCol(6, 6));  // its lower right cell would leave the board
  EXPECT_FALSE(e.Dragging());
  EXPECT_LT(Gap(blocker.Position(), home), 0.01f) << "refused: back on its cells";
  EXPECT_EQ(WriteLevelFile(e.DescribeLevel()), before);
  EXPECT_EQ(e.m_history.UndoCount(), undoSteps) << "the drag left no step to undo";

  f.FingerDown(e.GetPosFromRowCol(1, 1));
  f.FingerMove(e.GetPosFromRowCol(3, 3));
  f.FingerMove(e.GetPosFromRowCol(5, 4));
  f.FingerUp(e.GetPosFromRowCol(5, 4));
  EXPECT_EQ(e.DescribeLevel().blockers4, std::vector<Blocker4Record>({{5, 4}}));
  EXPECT_LT(Gap(blocker.Position(), home + (e.GetPosFromRowCol(5, 4) - e.GetPosFromRowCol(1, 1))), 0.01f)
      << "placed on its new cells";
  EXPECT_EQ(e.m_history.UndoCount(), undoSteps + 1) << "one step: the move";

  // A conductor face, off the cells, moves as far as the finger did too, and once.
  e.CreateConductorFace(e.GetPosFromRowCol(2, 2).x, e.GetPosFromRowCol(2, 2).y, 0);
  f.Step();
  eng::GameObject& face = *e.m_listCondFace.at(0);
  const size_t withFace = e.m_history.UndoCount();
  f.FingerDown(face.Position());
  ASSERT_EQ(e.m_selectedGO.get(), &face);
  for (int col : {3, 4, 5}) f.FingerMove(e.GetPosFromRowCol(2, col));
  EXPECT_EQ(e.m_history.UndoCount(), withFace) << "the way it went is no step to undo";
  f.FingerUp(e.GetPosFromRowCol(3, 5));
  EXPECT_LT(Gap(face.Position(), e.GetPosFromRowCol(3, 5)), 0.01f) << "three columns right and a row down";
  EXPECT_EQ(e.m_history.UndoCount(), withFace + 1);

  // A new piece from the palette comes to the finger at once.
  f.FingerDown(f.Named("btn_insulator_static").Position());
  ASSERT_NE(e.m_selectedGO.get(), nullptr);
  eng::GameObject& insulator = *e.m_selectedGO;
  f.FingerMove(e.GetPosFromRowCol(4, 2));
  EXPECT_LT(Gap(insulator.Position(), e.GetPosFromRowCol(4, 2)), 0.01f);
  f.FingerUp(e.GetPosFromRowCol(4, 2));
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{4, 2}}));
}

// While a piece is dragged every cell it would take is outlined, and the outline says refused when
// any of them is off the board; the drop then puts the piece on exactly the outlined cells.
TEST(EditorDrag, TheOutlineCoversEveryCellThePieceWouldTake) {
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    const char* what;
    std::function<void(EditorTool&)> place;  // the piece on the board (none: from the palette)
    const char* paletteButton;
    std::pair<int, int> grab, lift;
    Cells outlined;
    bool refused;
  };
  const Case cases[] = {
      {"a four-cell blocker grabbed at its top left",
       [](EditorTool& e) { e.CreateBlocker4(1, 1); },
       nullptr,
       {1, 1},
       {3, 3},
       {{3, 3}, {3, 4}, {4, 3}, {4, 4}},
       false},
      {"a four-cell blocker grabbed at its lower right",
       [](EditorTool& e) { e.CreateBlocker4(1, 1); },
       nullptr,
       {2, 2},
       {6, 6},
       {{5, 5}, {5, 6}, {6, 5}, {6, 6}},
       false},
      {"a four-cell blocker half off the board",
       [](EditorTool& e) { e.CreateBlocker4(1, 1); },
       nullptr,
       {1, 1},
       {6, 3},
       {{6, 3}, {6, 4}, {7, 3}, {7, 4}},
       true},
      {"a wide two-cell blocker grabbed at its right cell",
       [](EditorTool& e) { e.CreateBlocker2(2, 2, 2, 3); },
       nullptr,
       {2, 3},
       {4, 6},
       {{4, 5}, {4, 6}},
       false},
      {"a tall two-cell blocker over the bottom edge",
       [](EditorTool& e) { e.CreateBlocker2(3, 1, 4, 1); },
       nullptr,
       {3, 1},
       {6, 2},
       {{6, 2}, {7, 2}},
       true},
      {"a four-cell blocker from the palette",
       nullptr,
       "btn_blocker4",
       {},
       {2, 5},
       {{2, 5}, {2, 6}, {3, 5}, {3, 6}},
       false},
      {"a four-cell blocker from the palette in the last column",
       nullptr,
       "btn_blocker4",
       {},
       {4, 6},
       {{4, 6}, {4, 7}, {5, 6}, {5, 7}},
       true},
      {"a one-cell piece", nullptr, "btn_insulator_static", {}, {5, 2}, {{5, 2}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditorFixture f;
    EditorTool& e = f.editor();
    e.CreateLevel_6x6();
    if (c.place) c.place(e);
    f.Step(2);
    const std::string before = WriteLevelFile(e.DescribeLevel());
    f.FingerDown(c.paletteButton ? f.Named(c.paletteButton).Position()
                                 : e.GetPosFromRowCol(c.grab.first, c.grab.second));
    ASSERT_NE(e.m_selectedGO, nullptr);
    eng::GameObject& piece = *e.m_selectedGO;
    const eng::Vec3 lift = e.GetPosFromRowCol(c.lift.first, c.lift.second) + eng::Vec3{0.2f, -0.1f, 0};
    f.FingerMove(lift);
    f.Step();
    ASSERT_TRUE(e.Dragging());
    EXPECT_EQ(e.m_dropOutline.cells, c.outlined);
    EXPECT_EQ(e.m_dropOutline.refused, c.refused);
    const std::string withNewPiece = WriteLevelFile(e.DescribeLevel());
    f.FingerUp(lift);
    EXPECT_TRUE(e.m_dropOutline.cells.empty()) << "no outline once the piece is let go";
    if (c.refused) {
      EXPECT_EQ(WriteLevelFile(e.DescribeLevel()), c.paletteButton ? withNewPiece : before)
          << "the drop was refused too";
      EXPECT_TRUE(e.m_messageIsError);
    } else {
      ASSERT_NE(piece.GetComponent<CellPieceEditor>(), nullptr);
      EXPECT_EQ(piece.GetComponent<CellPieceEditor>()->Cells(), c.outlined) << "it landed on the outlined cells";
    }
  }
}

}  // namespace
}  // namespace lk::test
