// The solver's shortest solutions, played in the real game headless: one small board per piece
// kind, each solved with that piece doing its part, must end in the game exactly as in the model
// (won, the same cells, the same string, volts and stars).
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "solver/Mechanics.h"
#include "tests/solver/GameCompare.h"

namespace lk::test {
namespace {

// One level for the cross-check. The strings are literals, so the copies that the test parameters
// make of a Board share them without owning anything.
struct Board {
  const char* name;
  const char* records;  ///< after GRID_TYPE: charges, batteries, bulb, nodes and the piece
  uint32_t uses;        ///< what the solution must do (TapEvent bits), 0 when avoiding the piece is the point
  int grid = 1;
};

// The names matter beyond messages. HintsInGame picks four boards by name and would silently lose
// one that was renamed, and LossInGame looks up two. They also become test names, so they must
// stay distinct once spaces turn into underscores. A changed board must still be solvable, and its
// shortest solution must still raise the events listed with it.
const Board kBoards[] = {
    {"string over two nodes",
     "CHARGE,1,2,2,\nCHARGE,2,5,5,\nBATTERY_COLORS,1,2,1,2,1,2,2,1,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,3,4,\nNODE,2,2,2,3,1,2,\nNODE,3,4,3,3,3,5,\n",
     solver::kEventUnhook},
    {"limited volts",
     "CHARGE,1,3,6,\nCHARGE,2,2,2,\nBATTERY_COLORS,1,1,2,1,2,2,1,2,\nBATTERY_VOLTS,-1,1,-1,-1,-1,-1,2,1,\n"
     "BULB,3,5,\nNODE,3,5,3,4,3,6,\n",
     solver::kEventSpentVolt},
    {"blockers",
     "CHARGE,1,3,1,\nCHARGE,2,4,3,\nBATTERY_COLORS,1,1,1,2,1,1,1,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,5,2,\nNODE,5,2,5,1,5,3,\nBLOCKER_2,2,4,3,4,\nBLOCKER_4,3,2,\n",
     solver::kEventBump},
    {"button cage",
     "CHARGE,1,2,1,\nCHARGE,2,6,2,\nBATTERY_COLORS,2,2,2,2,2,1,2,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,4,1,\nNODE,4,1,4,0,4,2,\nBUTTON_CAGE,3,1,6,2,2,\n",
     solver::kEventCageOpen},
    {"single conductor",
     "CHARGE,1,4,3,\nCHARGE,2,1,3,\nBATTERY_COLORS,1,2,2,2,1,1,1,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,2,5,\nNODE,2,5,2,4,2,6,\nCONDUCTOR_SINGLE,3,4,\n",
     solver::kEventConductorSingle},
    {"translator",
     "CHARGE,1,5,1,\nCHARGE,2,1,4,\nBATTERY_COLORS,1,2,2,1,1,1,2,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,3,4,\nNODE,3,4,3,3,3,5,\nCONDUCTOR_TRANSLATOR,5,2,3,3,0,\n",
     solver::kEventTranslator},
    {"bender",
     "CHARGE,1,6,1,\nCHARGE,2,1,4,\nBATTERY_COLORS,1,2,2,1,1,1,2,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,3,4,\nNODE,3,4,3,3,3,5,\nCONDUCTOR_BENDER,6,2,6,3,4,3,0,\n",
     solver::kEventBender},
    {"conductor blocker",
     "CHARGE,1,4,6,\nCHARGE,2,3,4,\nBATTERY_COLORS,1,2,1,2,2,1,2,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,3,6,\nNODE,3,6,3,5,3,7,\nCONDUCTOR_BLOCKER,4,4,0,1,\n",
     solver::kEventConductorBlocked},
    {"semiconductor",
     "CHARGE,1,3,6,\nCHARGE,2,3,1,\nBATTERY_COLORS,1,1,1,1,2,2,1,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,2,3,\nNODE,2,3,2,2,2,4,\nSEMICONDUCTOR_SINGLE,2,2,\n",
     solver::kEventSemiconductorStep},
    {"semiconductor translator",
     "CHARGE,1,4,4,\nCHARGE,2,6,1,\nBATTERY_COLORS,1,1,1,1,1,2,1,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,6,4,\nNODE,6,4,6,3,6,5,\nSEMICONDUCTOR_TRANSLATOR,6,3,6,1,1,\n",
     solver::kEventSemiconductorStep},
    {"semiconductor blocker",
     "CHARGE,1,4,6,\nCHARGE,2,3,4,\nBATTERY_COLORS,1,2,1,2,2,1,2,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,3,6,\nNODE,3,6,3,5,3,7,\nSEMICONDUCTOR_BLOCKER,4,4,\n",
     solver::kEventSemiconductorBlocked},
    {"insulator",
     "CHARGE,1,5,2,\nCHARGE,2,3,4,\nBATTERY_COLORS,2,2,2,1,2,2,2,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,4,5,\nNODE,4,5,4,4,4,6,\nINSULATOR_STATIC,4,3,\n",
     0},
    {"patrolling insulator",
     "CHARGE,1,5,5,\nCHARGE,2,3,3,\nBATTERY_COLORS,1,2,2,1,1,1,1,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,4,6,\nNODE,4,6,4,5,4,7,\nINSULATOR_TWO_POINT,6,2,2,2,0.5,1,\n",
     0},
    {"lone charge",
     "CHARGE,1,5,6,\nCHARGE,2,1,3,\nBATTERY_COLORS,2,1,1,1,2,2,2,1,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,4,6,\nNODE,4,6,4,5,4,7,\nLONE_CHARGE_STATIC,3,5,2,1,\n",
     solver::kEventFieldPush},
    {"swinging field",
     "CHARGE,1,1,6,\nCHARGE,2,2,6,\nBATTERY_COLORS,2,2,2,2,2,2,1,1,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,3,6,\nNODE,3,6,3,5,3,7,\nLONE_CHARGE_VARY_FIELD,3,1,2,0.5,1,\n",
     0},
    {"general stars",
     "CHARGE,1,3,2,\nCHARGE,2,4,5,\nBATTERY_COLORS,2,1,1,1,1,1,1,1,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,3,3,\nNODE,3,3,3,2,3,4,\nCOLLECTABLE_COLORED,5,4,3,1,\nCOLLECTABLE_COLORED,4,4,3,1,\n"
     "COLLECTABLE_COLORED,5,5,3,1,\n",
     solver::kEventStar},
    {"coloured stars",
     "CHARGE,1,6,5,\nCHARGE,2,3,6,\nBATTERY_COLORS,1,1,2,1,1,1,2,1,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
     "BULB,4,4,\nNODE,4,4,4,3,4,5,\nCOLLECTABLE_COLORED,4,5,1,1,\nCOLLECTABLE_COLORED,4,6,2,1,\n"
     "COLLECTABLE_COLORED,6,6,2,1,\n",
     solver::kEventStar},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Board.
// It makes a failing case show its name instead of the raw bytes of the struct.
void PrintTo(const Board& board, std::ostream* out) { *out << board.name; }

class SolutionInGame : public testing::TestWithParam<Board> {};

// The solver finds the taps, the model replays them to give the expected end state, and the game
// then plays the same taps. Only the end is compared here; the tests further down that use
// GameSession::Tap compare after each tap.
TEST_P(SolutionInGame, EndsAsTheModelSays) {
  eng::LogCapture quiet;  // boards without art: the missing templates are expected
  const Board& board = GetParam();
  const std::string level = "GRID_TYPE," + std::to_string(board.grid) + ",\n" + board.records;
  std::string error;
  // ModelOf reports a board it can't read through this string, so it is checked before the model
  // is used.
  solver::LevelModel model = ModelOf(level, &error);
  ASSERT_EQ(error, "");
  solver::SolveResult solved = solver::Solve(model);
  ASSERT_TRUE(solved.solved) << solved.failure;
  // Solve only hands over the taps. The replay confirms that they win and supplies the final
  // state, the last tap's result and the events gathered on the way.
  solver::Replay replay = solver::ReplayTaps(model, solved.taps);
  ASSERT_EQ(replay.outcome, solver::TapOutcome::Won);
  // The mask demands that the bits in uses are all present while extra events are allowed. With
  // uses at 0, as for the insulator, the check passes whatever happened.
  EXPECT_EQ(replay.events & board.uses, board.uses)
      << "the solution does " << solver::JoinNames(solver::EventNames(replay.events));

  GameHarness game(level);
  // The taps go to the game in the form of a HINTS record, as pairs of a slot and a count, not as
  // a plain list of slots.
  SimResult real = RunSim(*game.engine(), game.runner(), board.name, HintTokens(solver::HintPairs(solved.taps)));
  std::string taps;
  for (int slot : solved.taps) taps += std::to_string(slot) + " ";
  EXPECT_EQ(Differences(model, replay.state, replay.outcome, replay.last, real), "") << "taps " << taps;
}

INSTANTIATE_TEST_SUITE_P(OnePerPiece, SolutionInGame, testing::ValuesIn(kBoards), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest accepts only letters, digits and underscores in a parameter's name, so "string over
  // two nodes" becomes "string_over_two_nodes". The cast is needed because isalnum is undefined
  // for negative char values.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

// A single conductor on the board's edge: the push that would carry a charge through it off
// the board bumps in the model as in the game, and the far conductor still carries the other.
TEST(ConductorAtTheEdge, BumpsInTheModelAsInTheGame) {
  eng::LogCapture quiet;
  const std::string level = LevelFixture("conductor_edge.txt");
  solver::LevelModel model = ModelOf(level);
  solver::BoardState board = solver::InitialState(model);
  solver::Canonicalize(model, board);
  GameSession game(level);
  const std::vector<int> taps = {4, 4, 7, 7};
  // ApplyTap changes the board in place, and the game takes the same tap inside the comparison, so
  // the two stay in step. The outcome must be Moved on all four taps: a push that bumps still
  // counts as a move, not as an ignored tap.
  for (size_t i = 0; i < taps.size(); ++i) {
    const solver::TapResult r = solver::ApplyTap(model, board, taps[i]);
    ASSERT_EQ(r.outcome, solver::TapOutcome::Moved) << "tap " << i + 1;
    EXPECT_EQ(Differences(model, board, r.outcome, r, game.Tap(taps[i])), "") << "tap " << i + 1;
  }
  // Agreement alone would also hold if both sides were wrong in the same way, so the end is pinned
  // as well: both charges in column 2, in rows 3 and 5, and slot 4 out of volts after its two
  // taps.
  EXPECT_EQ(board.charge[0].cell, solver::CellIndex(3, 2));
  EXPECT_EQ(board.volts[4], 0);
  EXPECT_EQ(board.charge[1].cell, solver::CellIndex(5, 2));
}

// The hints of boards with lone charges and insulators, played in the game as a player taps them
// and in hint mode: tap by tap as the two models say, and a win both ways.
TEST(HintsInGame, WinBothWaysAsTheModelsSay) {
  eng::LogCapture quiet;
  std::vector<std::string> levels = {LevelFixture("lone_push.txt")};
  for (const Board& b : kBoards)
    for (const char* name : {"insulator", "patrolling insulator", "lone charge", "swinging field"})
      if (std::string(b.name) == name) levels.push_back("GRID_TYPE," + std::to_string(b.grid) + ",\n" + b.records);
  for (const std::string& level : levels) {
    const solver::LevelModel model = ModelOf(level);
    // Hint mode has rules of its own, so it gets a model of its own. The single list of taps from
    // SolveForHints has to win under both.
    const solver::LevelModel hint = solver::HintModeModel(model);
    const solver::HintSolve solved = solver::SolveForHints(model);
    ASSERT_TRUE(solved.hints.solved) << level;
    // The board's records end with a line break, so HINTS starts a line of its own. The pair 0 and
    // 1 would give "HINTS,0,1".
    std::string withHints = level + "HINTS";
    for (int v : solver::HintPairs(solved.hints.taps)) withHints += "," + std::to_string(v);
    for (bool hintMode : {false, true}) {
      const solver::LevelModel& m = hintMode ? hint : model;
      // The board and the game are built anew for each mode, since the first pass leaves them at
      // the end of a played level.
      solver::BoardState board = solver::InitialState(m);
      solver::Canonicalize(m, board);
      GameSession game(withHints, 1, hintMode);
      solver::TapOutcome outcome = solver::TapOutcome::Moved;
      // Play stops at the first outcome other than Moved. A win before the last tap is therefore
      // accepted, while a loss, or taps that run out without a win, fails the check after the
      // loop.
      for (size_t i = 0; i < solved.hints.taps.size() && outcome == solver::TapOutcome::Moved; ++i) {
        const solver::TapResult r = solver::ApplyTap(m, board, solved.hints.taps[i]);
        // An ignored tap leaves the level in play, so it is compared as Moved and the loop goes on
        // to the next tap.
        outcome = r.outcome == solver::TapOutcome::Ignored ? solver::TapOutcome::Moved : r.outcome;
        EXPECT_EQ(Differences(m, board, outcome, r, game.Tap(solved.hints.taps[i])), "")
            << (hintMode ? "in hint mode, " : "") << "tap " << i + 1 << "\n"
            << level;
      }
      EXPECT_EQ(outcome, solver::TapOutcome::Won) << (hintMode ? "in hint mode\n" : "") << level;
    }
  }
}

/// The shortest tap sequence (up to `depth` taps) that the model says loses in this way.
std::vector<int> LosingTaps(const solver::LevelModel& model, solver::LossCause cause, int depth) {
  // Breadth first: the layer starts with one empty sequence, and each round makes the sequences
  // one tap longer, so the first match is a shortest one, with lower slots tried first. Every
  // candidate is replayed from the start, which limits the depth that is practical: ten slots and
  // depth 4 can take 10 + 100 + 1000 + 10000 = 11110 replays.
  std::vector<std::vector<int>> layer = {{}};
  for (int d = 0; d < depth; ++d) {
    std::vector<std::vector<int>> next;
    for (const std::vector<int>& taps : layer)
      for (int slot = 0; slot < model.slotCount; ++slot) {
        std::vector<int> longer = taps;
        longer.push_back(slot);
        solver::Replay replay = solver::ReplayTaps(model, longer);
        if (replay.outcome == solver::TapOutcome::Lost && replay.last.cause == cause) return longer;
        // Only sequences that leave the level in play are extended. One that wins, or loses from
        // another cause, is dropped, because no tap can follow it.
        if (replay.outcome == solver::TapOutcome::Moved) next.push_back(longer);
      }
    layer = std::move(next);
  }
  // Nothing within the depth loses this way. The caller must check for the empty result, since
  // playing no taps would prove nothing.
  return {};
}

// With records null, the name must match a board in the table. With records given, it must not
// match one, because the table's board would then replace them.
struct Loss {
  const char* board;  ///< a board of the table above, or the name of its own records
  solver::LossCause cause;
  const char* records;  ///< its own board (tall), when not one of the table's
};

class LossInGame : public testing::TestWithParam<Loss> {};

// Where the model calls a loss certain (a charge walked onto an insulator or into an unlike
// field, a string pulled too long), the game loses the same way.
TEST_P(LossInGame, LosesAsTheModelSays) {
  eng::LogCapture quiet;
  const Loss& loss = GetParam();
  // A case's own records are always put on grid type 2, which has ten battery slots, so their
  // colour and volt lists need ten entries.
  std::string level = loss.records ? std::string("GRID_TYPE,2,\n") + loss.records : "";
  for (const Board& b : kBoards)
    if (std::string(b.name) == loss.board) level = "GRID_TYPE," + std::to_string(b.grid) + ",\n" + b.records;
  // Catches a name that is misspelt or no longer in the table when the case has no records to fall
  // back on.
  ASSERT_NE(level, "");
  solver::LevelModel model = ModelOf(level);
  // Four taps keep the search short; a board that needs more to lose in this way fails at the next
  // check and has to be changed.
  std::vector<int> taps = LosingTaps(model, loss.cause, 4);
  ASSERT_FALSE(taps.empty()) << "no short way to lose like that";
  solver::Replay replay = solver::ReplayTaps(model, taps);
  GameSession game(level);
  // The game plays the whole sequence before one comparison, so this checks how the level ends and
  // not the steps before it.
  SimResult real = game.Play(taps);
  std::string played;
  for (int slot : taps) played += std::to_string(slot) + " ";
  EXPECT_EQ(Differences(model, replay.state, replay.outcome, replay.last, real), "") << "taps " << played;
}

INSTANTIATE_TEST_SUITE_P(OnePerEnemy, LossInGame,
                         testing::Values(Loss{"insulator", solver::LossCause::Insulator, nullptr},
                                         Loss{"lone charge", solver::LossCause::LoneCharge, nullptr},
                                         Loss{"string pulled long", solver::LossCause::String,
                                              "CHARGE,1,5,5,\nCHARGE,2,1,2,\nBATTERY_COLORS,1,1,1,1,1,1,1,2,2,2,\n"
                                              "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,5,5,\n"
                                              "NODE,5,5,5,4,5,6,\n"},
                                         Loss{"string pulled long by a ride", solver::LossCause::String,
                                              "CHARGE,1,1,2,\nCHARGE,2,5,2,\nBATTERY_COLORS,1,1,1,1,1,1,1,2,2,2,\n"
                                              "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,5,2,\n"
                                              "NODE,5,2,5,1,5,3,\nCONDUCTOR_TRANSLATOR,1,3,9,6,0,\n"}),
                         [](const auto& info) {
                           // The index, counted from 0, keeps names apart even if two cases share
                           // a board with different causes: the third case becomes
                           // "string_pulled_long_2".
                           std::string name = std::string(info.param.board) + "_" + std::to_string(info.index);
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

void PrintTo(const Loss& loss, std::ostream* out) { *out << loss.board; }

}  // namespace
}  // namespace lk::test
