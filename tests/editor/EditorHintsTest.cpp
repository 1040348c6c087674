// Hint recording and test play: taps become runs on one battery; Record, Play and Simulate leave
// for the game scene with the board parked under the controller, and "Back to Editor" returns to
// the same board with the recorded hints.
#include <gtest/gtest.h>

#include "board/Charge.h"
#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "pieces/Battery.h"
#include "progress/SharedState.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

using Runs = std::vector<std::pair<int, int>>;

// Flattens the editor's hints to plain pairs of battery and tap count, which EXPECT_EQ can compare
// as a whole.
Runs RunsOf(const EditorTool& e) {
  Runs runs;
  for (const auto& h : e.m_listHints) runs.emplace_back(h.batteryIndex, h.tapCount);
  return runs;
}

// A run ends when another battery is tapped. So {4, 4, 0} gives (4, 2) and (0, 1), while {2, 3, 2}
// gives three runs: the two taps on battery 2 are not joined across the one on 3.
TEST(EditorHints, TapsBecomeRunsOfTapsOnOneBattery) {
  struct Case {
    std::vector<int> taps;
    Runs runs;
  };
  const Case cases[] = {
      {{}, {}},
      {{4}, {{4, 1}}},
      {{4, 4, 0}, {{4, 2}, {0, 1}}},
      {{2, 3, 2}, {{2, 1}, {3, 1}, {2, 1}}},
      {{9, 9, 9, 9, 1, 1}, {{9, 4}, {1, 2}}},
  };
  EditorFixture f;
  EditorTool& e = f.editor();
  // One editor serves the cases in turn, so each start must also drop the runs and the tap total
  // of the case before. The empty case comes first, while there are no hints yet.
  for (const Case& c : cases) {
    e.HIntsRecordingStart();
    EXPECT_TRUE(e.m_hintsRecording);
    for (int battery : c.taps) e.HintUpdateTapCount(battery);
    EXPECT_EQ(e.m_hintsTotalTapCount, static_cast<int>(c.taps.size()));
    e.HintsRecordingStop();
    EXPECT_FALSE(e.m_hintsRecording);
    EXPECT_EQ(RunsOf(e), c.runs);
    e.HintsRecordingStop();
    EXPECT_EQ(RunsOf(e), c.runs) << "stopping twice stores the last run once";
  }
}

/// The game scene of a test play, driven through real taps.
class TestPlay {
 public:
  // Keeps a reference, so the fixture must outlive this object.
  explicit TestPlay(EditorFixture& f) : m_f(f) {}
  // Looked up on each call because the game comes and goes with its scene. There must be a game
  // when this is called.
  Game& game() { return *Game::Instance(m_f.engine()); }
  // Gives the scene up to 600 frames to appear and start. The null test stands first in the
  // condition, so game() is not called before there is a game.
  void WaitForPlay() {
    for (int i = 0; i < 600 && (!Game::Instance(m_f.engine()) || game().Play().State() != Game::GameState::PLAYING);
         ++i)
      m_f.Step();
    ASSERT_NE(Game::Instance(m_f.engine()), nullptr);
    ASSERT_EQ(game().Play().State(), Game::GameState::PLAYING);
  }
  bool Moving() {
    return game().Play().Moving() || game().Pieces().RedCharge()->m_moving || game().Pieces().BlueCharge()->m_moving;
  }
  // Waits for a still board and a charged battery before the tap, then for the gesture and the
  // motion it causes to end, so taps in a row do not run into each other. The waits for the board
  // stop after 600 frames, which keeps a stuck board from hanging the test.
  void TapBattery(int slot) {
    for (int i = 0; i < 600 && (Moving() || game().Pieces().Batteries().at(slot)->m_batteryCharging); ++i) m_f.Step();
    ASSERT_TRUE(m_f.runner().TapAtWorld(game().Pieces().Batteries().at(slot)->gameObject().Position()));
    while (m_f.runner().GesturesPending()) m_f.Step();
    for (int i = 0; i < 600 && Moving(); ++i) m_f.Step();
  }

 private:
  EditorFixture& m_f;
};

// The buttons, in reference pixels.
constexpr float kRecord[] = {60, 75};
constexpr float kSimulate[] = {160, 75};
constexpr float kPlay[] = {420, 30};
// This one is on screen during a test play; the others are clicked in the editor.
constexpr float kBackToEditor[] = {75, 29};

// Follows one board through the whole trip: saved, recorded with three taps, brought back and
// saved again. The blocker shows that pieces survive, and the file shows that the hints do.
TEST(EditorHints, ARecordedTestPlayBecomesTheLevelsHints) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Click(f.Named("btn_blocker4"));  // something that must survive the trip
  ASSERT_TRUE(f.Save("rec"));
  f.ClickUi(kRecord[0], kRecord[1]);
  EXPECT_EQ(f.engine().GetScene().Name(), "game");
  EXPECT_FALSE(e.gameObject().ActiveSelf()) << "the editor hides while the game runs";
  ASSERT_TRUE(e.m_listBlockers2.empty() && e.m_listBlockers4.size() == 1);
  EXPECT_EQ(e.m_listBlockers4[0]->Parent(), &e.gameObject()) << "the board is parked under the controller";
  ASSERT_TRUE(Game::Instance(f.engine())->RecordingDot());
  EXPECT_TRUE(Game::Instance(f.engine())->RecordingDot()->ActiveSelf()) << "the recording's red dot";

  TestPlay play(f);
  play.WaitForPlay();
  for (int slot : {4, 4, 0}) play.TapBattery(slot);
  EXPECT_EQ(e.m_hintsTotalTapCount, 3);

  f.ClickUi(kBackToEditor[0], kBackToEditor[1]);
  EXPECT_EQ(f.engine().GetScene().Name(), "editor");
  // Compares addresses, so a controller built anew with the same contents would fail here.
  EXPECT_EQ(EditorTool::Instance(f.engine()), &e) << "the same controller, the only one";
  EXPECT_TRUE(e.gameObject().ActiveInHierarchy());
  EXPECT_FALSE(e.m_hintsRecording);
  EXPECT_EQ(RunsOf(e), (Runs{{4, 2}, {0, 1}}));
  EXPECT_EQ(e.m_listBlockers4.size(), 1u);
  EXPECT_TRUE(e.m_listBlockers4[0] && e.m_listBlockers4[0]->ActiveInHierarchy());
  EXPECT_EQ(e.m_listBatteries.size(), 8u);

  // The HINTS line is the runs laid flat, battery then taps: (4, 2) and (0, 1) become 4,2,0,1.
  ASSERT_TRUE(f.Save("rec"));
  EXPECT_TRUE(f.ReadLevel("rec").ends_with("BLOCKER_4,1,1,\r\nHINTS,4,2,0,1")) << f.ReadLevel("rec");
}

TEST(EditorHints, SimulatePlaysTheSavedHintsByItself) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  // Put in by hand instead of recorded: one tap on battery 4, then one on battery 6.
  e.m_listHints = {{4, 1}, {6, 1}};
  ASSERT_TRUE(f.Save("sim"));
  f.ClickUi(kSimulate[0], kSimulate[1]);
  ASSERT_EQ(f.engine().GetScene().Name(), "game");
  TestPlay play(f);
  play.WaitForPlay();
  const Charge& red = *play.game().Pieces().RedCharge();
  // Steps until the red charge changes column, for 300 frames at most, and returns the column it
  // is in. If nothing moves, the old column comes back and the expectation fails.
  auto nextColumn = [&] {
    const int col = red.m_col;
    for (int i = 0; i < 60 * 5 && red.m_col == col; ++i) f.Step();
    return red.m_col;
  };
  // Nobody taps: battery 4 (red, on the left) pushes the red charge right, battery 6 (red, on the
  // right) pushes it back.
  EXPECT_EQ(red.m_col, 3);
  EXPECT_EQ(nextColumn(), 4);
  EXPECT_TRUE(play.game().Play().HintsMode());
  EXPECT_EQ(nextColumn(), 3);
  EXPECT_EQ(e.m_hintsTotalTapCount, 0) << "a simulation records nothing";
  f.ClickUi(kBackToEditor[0], kBackToEditor[1]);
  EXPECT_EQ(f.engine().GetScene().Name(), "editor");
  EXPECT_FALSE(e.m_simulation);
}

// Two rounds: a board with no file at all, then one edited after its save.
TEST(EditorHints, PlayRunsTheBoardAsItStandsSavedOrNot) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.ClickUi(kPlay[0], kPlay[1]);
  ASSERT_EQ(f.engine().GetScene().Name(), "game") << "a board never saved plays too";
  TestPlay(f).WaitForPlay();
  f.ClickUi(kBackToEditor[0], kBackToEditor[1]);
  ASSERT_EQ(f.engine().GetScene().Name(), "editor");
  ASSERT_TRUE(f.Save("lvl"));
  f.Click(f.Named("btn_blocker4"));  // an edit after the save
  // Read before the play starts, so a write made by the test play would show in the comparison
  // after it.
  const std::string saved = f.ReadLevel("lvl");
  f.ClickUi(kPlay[0], kPlay[1]);
  ASSERT_EQ(f.engine().GetScene().Name(), "game");
  TestPlay play(f);
  play.WaitForPlay();
  // The blocker was added after the save and is not in the file, so it can only have come from the
  // board in the editor.
  EXPECT_EQ(play.game().Pieces().Blockers().size(), 1u) << "the edit after the save is played";
  f.ClickUi(kBackToEditor[0], kBackToEditor[1]);
  EXPECT_EQ(f.ReadLevel("lvl"), saved) << "a test play saves nothing";
  EXPECT_EQ(e.m_strLevelFile, "lvl");
}

// The hints change hands once: the loaded (6, 1) gives way to the recorded (4, 2) and (0, 1). The
// second recording has no taps and must neither empty the list nor bring the loaded hint back.
TEST(EditorHints, ARecordingWithoutATapKeepsTheNewestHints) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.WriteLevel("in",
               "GRID_TYPE,1,\r\nCHARGE,1,2,3,\r\nCHARGE,2,4,3,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\r\n"
               "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\nHINTS,6,1");
  ASSERT_TRUE(f.Load("in"));
  f.ClickUi(kRecord[0], kRecord[1]);
  {
    TestPlay play(f);
    play.WaitForPlay();
    for (int slot : {4, 4, 0}) play.TapBattery(slot);
  }
  f.ClickUi(kBackToEditor[0], kBackToEditor[1]);
  ASSERT_EQ(RunsOf(e), (Runs{{4, 2}, {0, 1}}));
  f.ClickUi(kRecord[0], kRecord[1]);  // again, and back at once
  ASSERT_EQ(f.engine().GetScene().Name(), "game");
  // No wait for the play to start and no tap, so this recording ends empty.
  f.ClickUi(kBackToEditor[0], kBackToEditor[1]);
  EXPECT_EQ(RunsOf(e), (Runs{{4, 2}, {0, 1}}));
  ASSERT_TRUE(f.Save("in"));
  EXPECT_TRUE(f.ReadLevel("in").ends_with("BULB,3,3,\r\nHINTS,4,2,0,1")) << f.ReadLevel("in");
}

// The game must manage without the controller that started it, both when a tap would be recorded
// and when the play ends.
TEST(EditorHints, AnEditorGoneDuringARecordingLeavesTheBoardPlaying) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  f.ClickUi(kRecord[0], kRecord[1]);
  TestPlay play(f);
  play.WaitForPlay();
  f.engine().GetScene().Destroy(&f.editor().gameObject());
  f.Step(2);  // the frame's flush lets the editor's memory go
  ASSERT_EQ(EditorTool::Instance(f.engine()), nullptr);
  play.TapBattery(4);  // accepted, with no editor to record it
  EXPECT_EQ(play.game().Play().TapsAccepted(), 1);
  // Called directly instead of through the button; the step after it lets the scene change happen.
  play.game().LoadEditorScene();  // with no editor to hear that the test play is over
  f.Step();
  EXPECT_EQ(f.engine().GetScene().Name(), "editor");
}

}  // namespace
}  // namespace lk::test
