// The editor's Check through its button and key: the solver's verdict on the board as it stands,
// the reason when a board cannot be won, "Use as hints" whose hints then win the test play by
// themselves, and the question before a board that cannot be won is saved.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "board/Game.h"
#include "board/LevelWriter.h"
#include "editor/BoardCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

using eng::Key;
using Outcome = CheckVerdict::Outcome;

constexpr float kCheck[] = {242, 75};
constexpr float kUseAsHints[] = {330, 75};
constexpr float kSimulate[] = {160, 75};
constexpr float kSaveLevel[] = {330, 30};
constexpr float kAnswerCancel[] = {355, 428};

std::string ShippedLevel(EditorFixture& f, const std::string& name) {
  std::ifstream in(f.engine().GetResources().AssetsDir() + "/levels/" + name + ".txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The level's text without its HINTS line.
std::string WithoutHints(const std::string& text) { return text.substr(0, text.find("HINTS")); }

const CheckVerdict& CheckWithTheButton(EditorFixture& f) {
  f.ClickUi(kCheck[0], kCheck[1]);
  f.SettleCheck();
  const CheckVerdict* verdict = f.editor().CurrentVerdict();
  if (!verdict) ADD_FAILURE() << "no verdict after Check";
  static const CheckVerdict none;
  return verdict ? *verdict : none;
}

TEST(EditorCheck, AWinnableBoardShowsItsShortestWinAndTheStars) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.CreateWinnableLevel();
  const CheckVerdict& won = CheckWithTheButton(f);
  EXPECT_EQ(won.outcome, Outcome::Solvable);
  EXPECT_EQ(won.Headline(), "Solvable in 1 tap (no stars on the board)");
  EXPECT_EQ(won.hints, std::vector<int>({2, 1})) << "the bottom left battery, once";

  // A shipped level through the key: its hints are a shortest win both ways, and so are the solver's.
  f.WriteLevel("three", ShippedLevel(f, "3_1"));
  ASSERT_TRUE(f.Load("three"));
  EXPECT_EQ(e.CurrentVerdict(), nullptr) << "another board: the verdict is gone";
  f.Press(Key::F9);
  f.SettleCheck();
  ASSERT_NE(e.CurrentVerdict(), nullptr);
  const CheckVerdict& shipped = *e.CurrentVerdict();
  EXPECT_EQ(shipped.Headline(), "Solvable in 7 taps with all 3 stars");
  int hintTaps = 0;
  for (size_t i = 1; i < shipped.hints.size(); i += 2) hintTaps += shipped.hints[i];
  EXPECT_EQ(hintTaps, 7);
  EXPECT_TRUE(shipped.Winnable());

  f.Click(f.Named("btn_blocker4"));
  EXPECT_EQ(e.CurrentVerdict(), nullptr) << "an edit: the verdict is of another board";
  f.PressWith({Key::Ctrl}, Key::Z);
  EXPECT_NE(e.CurrentVerdict(), nullptr) << "undone: the board it was about again";
}

TEST(EditorCheck, ABoardThatCannotBeWonSaysWhyWhenItIsPlain) {
  struct Case {
    const char* what;
    const char* red;     // the red charge's cell
    const char* pieces;  // records between the batteries and the end
    const char* colors;  // BATTERY_COLORS
    Outcome outcome;
    const char* reason;  // part of the reason shown
  };
  const Case cases[] = {
      {"no node on the bulb", "2,3", "BULB,3,3,\r\n", "2,1,2,1,1,2,1,2", Outcome::NoSolution,
       "no node stands on the bulb's cell"},
      {"the red charge walled in", "1,1",
       "BULB,3,3,\r\nNODE,3,3,3,2,3,4,\r\nBLOCKER_2,1,2,2,2,\r\nBLOCKER_2,2,1,3,1,\r\n", "2,1,2,1,1,2,1,2",
       Outcome::NoSolution, "the red charge is walled in"},
      {"only props", "2,3", "BULB,3,3,\r\nNODE,3,3,3,2,3,4,\r\n", "3,3,3,3,3,3,3,3", Outcome::NoSolution,
       "no battery can move the red charge"},
      {"the string too long at the start", "1,1", "BULB,3,3,\r\nNODE,6,6,6,5,5,6,\r\nNODE,3,3,3,2,3,4,\r\n",
       "2,1,2,1,1,2,1,2", Outcome::NoSolution, "the string breaks at once: the red charge stands too far"},
      {"a star out of reach", "2,3",
       "BULB,3,3,\r\nNODE,3,3,3,2,3,4,\r\nBLOCKER_2,5,5,5,6,\r\nBLOCKER_2,6,4,6,5,\r\nCOLLECTABLE_COLORED,6,6,1,1,\r\n",
       "2,1,2,1,1,2,1,2", Outcome::Solvable, "no win also collects the red star at row 6, column 6"},
  };

  EditorFixture f;
  EditorTool& e = f.editor();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f.WriteLevel("lost", std::string("GRID_TYPE,1,\r\nCHARGE,1,") + c.red + ",\r\nCHARGE,2,4,3,\r\nBATTERY_COLORS," +
                             c.colors + ",\r\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\n" + c.pieces);
    ASSERT_TRUE(f.Load("lost"));
    const CheckVerdict& verdict = CheckWithTheButton(f);
    EXPECT_EQ(verdict.outcome, c.outcome) << verdict.Headline();
    EXPECT_NE(verdict.reason.find(c.reason), std::string::npos) << verdict.reason;
    EXPECT_FALSE(verdict.Winnable());
  }
  EXPECT_EQ(e.CurrentVerdict()->Headline(), "Solvable in 1 tap with 0 of 1 stars");
}

TEST(EditorCheck, ASearchTooLargeGivesUpWithTheCountOfBoards) {
  EditorFixture f;
  CheckLimits tight;
  tight.maxBoards = 50;
  const CheckVerdict verdict = CheckLevelText(ShippedLevel(f, "105_2"), tight);
  EXPECT_EQ(verdict.outcome, Outcome::GaveUp);
  EXPECT_GE(verdict.boards, 50u);
  EXPECT_EQ(verdict.Headline(), "Gave up after " + CountText(verdict.boards) + " boards");
  EXPECT_EQ(CountText(3000000), "3,000,000");
  EXPECT_EQ(CountText(999), "999");
}

// A board with more positions than a check goes through (ten 6-volt batteries) takes long enough
// to edit the board while it runs: Check then checks the board as it is once the first is done.
TEST(EditorCheck, ACheckAskedForWhileOneRunsChecksTheBoardAsItIsNext) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.WriteLevel("volts",
               "GRID_TYPE,2,\nCHARGE,1,6,6,\nCHARGE,2,1,5,\nBATTERY_COLORS,2,1,2,1,2,2,1,2,2,2,\n"
               "BATTERY_VOLTS,6,6,6,6,6,6,6,6,6,6,\nBULB,4,3,\nNODE,4,3,4,2,4,2,\nNODE,3,5,2,5,2,5,\n"
               "COLLECTABLE_COLORED,4,6,3,1,\nCOLLECTABLE_COLORED,1,2,3,1,\n");
  ASSERT_TRUE(f.Load("volts"));
  f.Press(Key::F9);
  ASSERT_TRUE(e.CheckRunning());
  f.Click(f.Named("btn_blocker4"));  // an edit while it runs
  f.Press(Key::F9);
  f.SettleCheck();
  ASSERT_NE(e.CurrentVerdict(), nullptr) << "the verdict is about the board as it is now";
  EXPECT_EQ(e.CurrentVerdict()->outcome, Outcome::GaveUp) << e.CurrentVerdict()->Headline();
  EXPECT_EQ(e.m_verdictBoard, e.BoardToCheck());
}

// A level whose lone charge hint mode switches off: the player's shortest win may lean on it, the
// hints written by "Use as hints" win when Simulate plays them.
TEST(EditorCheck, UseAsHintsThenSimulateWins) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.WriteLevel("lone", WithoutHints(ShippedLevel(f, "102_1")));
  ASSERT_TRUE(f.Load("lone"));
  ASSERT_TRUE(e.m_listHints.empty());
  const CheckVerdict& verdict = CheckWithTheButton(f);
  ASSERT_TRUE(verdict.Winnable()) << verdict.Headline() << ": " << verdict.reason;
  ASSERT_FALSE(verdict.hints.empty());
  f.ClickUi(kUseAsHints[0], kUseAsHints[1]);
  ASSERT_EQ(e.m_listHints.size() * 2, verdict.hints.size());
  for (size_t i = 0; i < e.m_listHints.size(); ++i) {
    EXPECT_EQ(e.m_listHints[i].batteryIndex, verdict.hints[2 * i]);
    EXPECT_EQ(e.m_listHints[i].tapCount, verdict.hints[2 * i + 1]);
  }
  EXPECT_NE(e.CurrentVerdict(), nullptr) << "the hints are no change of the board it checked";
  const std::string withHints = WriteLevelFile(e.DescribeLevel());
  f.PressWith({Key::Ctrl}, Key::Z);
  EXPECT_EQ(WriteLevelFile(e.DescribeLevel()).find("HINTS"), std::string::npos)
      << "taking the hints is undone like any edit";
  f.PressWith({Key::Ctrl}, Key::Y);
  ASSERT_EQ(WriteLevelFile(e.DescribeLevel()), withHints) << "and redone";

  f.ClickUi(kSimulate[0], kSimulate[1]);
  ASSERT_EQ(f.engine().GetScene().Name(), "game");
  Game* game = nullptr;
  for (int i = 0; i < 60 * 120; ++i) {
    f.Step();
    game = Game::Instance(f.engine());
    if (game && (game->Play().State() == Game::GameState::WON || game->Play().State() == Game::GameState::LOST)) break;
  }
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Play().State(), Game::GameState::WON);
  EXPECT_EQ(game->Result().StarsCollected(), 3);
}

TEST(EditorCheck, SavingABoardThatCannotBeWonAsksFirst) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();  // no node on the bulb
  f.ClickUi(kSaveLevel[0], kSaveLevel[1]);
  f.Step(2);
  f.Type("mine");
  f.Press(Key::Return);
  f.SettleCheck();
  ASSERT_TRUE(e.m_question);
  EXPECT_NE(e.m_question->text.find("cannot be won (no node stands on the bulb's cell"), std::string::npos)
      << e.m_question->text;
  f.Step(2);
  f.ClickUi(kAnswerCancel[0], kAnswerCancel[1]);
  EXPECT_FALSE(e.m_question);
  EXPECT_EQ(f.ReadLevel("mine"), "") << "nothing saved";
  EXPECT_TRUE(e.m_acceptingLevelNameForSave);
  f.Press(Key::Return);  // the board was checked: the question comes at once
  ASSERT_TRUE(e.m_question);
  f.Press(Key::Return);  // "Save anyway"
  EXPECT_NE(f.ReadLevel("mine"), "");
  EXPECT_FALSE(e.m_acceptingLevelNameForSave);
}

}  // namespace
}  // namespace lk::test
