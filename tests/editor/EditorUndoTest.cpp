// Undo and redo through the real keys: every edit of a sequence (palette, moves, F-keys, delete)
// goes back one at a time with Ctrl+Z and comes again with Ctrl+Shift+Z or Ctrl+Y; a new edit
// after an undo drops what could have been redone. Also held keys repeating and Backspace.
#include <gtest/gtest.h>

#include "board/LevelWriter.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

using eng::Key;

std::string Board(EditorTool& e) { return WriteLevelFile(e.DescribeLevel()); }

TEST(EditorUndo, EveryEditGoesBackAndComesAgainOneAtATime) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Step();
  std::vector<std::string> boards{Board(e)};
  auto edit = [&](auto action) {
    action();
    boards.push_back(Board(e));
    ASSERT_NE(boards.back(), boards[boards.size() - 2]) << "each step is an edit";
  };
  edit([&] { f.Click(f.Named("btn_blocker4")); });
  edit([&] { f.Press(Key::D); });
  edit([&] { f.Press(Key::S); });
  edit([&] { f.Click(f.Named("btn_lone_static")); });
  edit([&] { f.Press(Key::F2); });
  edit([&] {
    f.Select(*e.m_listBatteries.at(3));
    f.Press(Key::F1);
  });
  edit([&] {
    f.Select(*e.m_listBlockers4.at(0));
    f.Press(Key::Delete);
  });

  for (size_t i = boards.size() - 1; i-- > 0;) {
    f.PressWith({Key::Ctrl}, Key::Z);
    EXPECT_EQ(Board(e), boards[i]) << "undo to step " << i;
  }
  f.PressWith({Key::Ctrl}, Key::Z);
  EXPECT_EQ(Board(e), boards[0]) << "nothing before the new level";
  for (size_t i = 1; i < boards.size(); ++i) {
    if (i % 2)
      f.PressWith({Key::Ctrl, Key::Shift}, Key::Z);
    else
      f.PressWith({Key::Ctrl}, Key::Y);
    EXPECT_EQ(Board(e), boards[i]) << "redo to step " << i;
  }
  f.PressWith({Key::Ctrl}, Key::Z);
  f.PressWith({Key::Ctrl}, Key::Z);
  EXPECT_EQ(Board(e), boards[boards.size() - 3]);
  f.Click(f.Named("btn_insulator_static"));  // a new edit
  const std::string branched = Board(e);
  f.PressWith({Key::Ctrl}, Key::Y);
  EXPECT_EQ(Board(e), branched) << "nothing to redo after a new edit";
  f.PressWith({Key::Ctrl}, Key::Z);
  EXPECT_EQ(Board(e), boards[boards.size() - 3]);
}

// The hints taken from a check stay the editor's recorded hints through undo and redo: the list
// and its "Hints: N steps" line come back as they were at each step, not as the file's line.
TEST(EditorUndo, HintsComeBackAsTheyWereAtEachStep) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.CreateWinnableLevel();
  using Hints = std::vector<std::pair<int, int>>;
  auto hints = [&] {
    Hints list;
    for (const auto& hint : e.m_listHints) list.emplace_back(hint.batteryIndex, hint.tapCount);
    return list;
  };
  struct Step {
    std::string board, label;
    Hints hints;
  };
  std::vector<Step> steps;
  auto note = [&] { steps.push_back({Board(e), e.HintsLabel(), hints()}); };
  note();
  f.ClickUi(242, 75);  // Check
  f.SettleCheck();
  ASSERT_NE(e.CurrentVerdict(), nullptr);
  f.ClickUi(330, 75);  // Use as hints
  ASSERT_EQ(hints(), Hints({{2, 1}}));
  ASSERT_EQ(e.HintsLabel(), "Hints: 1 step");
  note();
  f.Click(f.Named("btn_blocker4"));
  note();
  ASSERT_NE(steps[2].board, steps[1].board);

  auto expectStep = [&](size_t i, const char* how) {
    EXPECT_EQ(Board(e), steps[i].board) << how << " to step " << i;
    EXPECT_EQ(e.HintsLabel(), steps[i].label) << how << " to step " << i;
    EXPECT_EQ(hints(), steps[i].hints) << how << " to step " << i;
  };
  for (size_t i : {1, 0}) {
    f.PressWith({Key::Ctrl}, Key::Z);
    expectStep(i, "undo");
  }
  for (size_t i : {1, 2}) {
    f.PressWith({Key::Ctrl}, Key::Y);
    expectStep(i, "redo");
  }
  f.Step(3);
  EXPECT_TRUE(e.m_history.CanUndo() && !e.m_history.CanRedo()) << "putting a step back is no new edit";
  f.PressWith({Key::Ctrl}, Key::Z);
  expectStep(1, "undo after redo");
}

TEST(EditorUndo, ALoadedLevelStartsAFreshHistory) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Click(f.Named("btn_blocker4"));
  ASSERT_TRUE(f.Save("lvl"));
  e.CreateLevel_9x6();
  f.Step();
  ASSERT_TRUE(f.Load("lvl"));
  f.Step();
  const std::string loaded = Board(e);
  f.PressWith({Key::Ctrl}, Key::Z);
  EXPECT_EQ(Board(e), loaded);
  EXPECT_FALSE(e.HasUnsavedChanges());
}

TEST(EditorUndo, AHeldKeyRepeatsAndBackspaceDeletes) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Click(f.Named("btn_insulator_static"));
  eng::Input& in = f.engine().GetInput();
  in.KeyDown(Key::D);
  f.Step();
  for (int i = 0; i < 3; ++i) {
    in.KeyRepeat(Key::D);
    f.Step();
  }
  f.Step(5);  // held, not repeated: no move
  in.KeyUp(Key::D);
  f.Step();
  EXPECT_EQ(e.DescribeLevel().insulatorStatics, std::vector<InsulatorStaticRecord>({{1, 5}}));
  f.Press(Key::Backspace);
  EXPECT_TRUE(e.DescribeLevel().insulatorStatics.empty());
}

}  // namespace
}  // namespace lk::test
