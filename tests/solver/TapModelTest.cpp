// The solver's model of one tap, rule by rule, on small inline boards: pushes and bumps, the
// string, the cage, conductors, semiconductors, insulators, lone charges and stars.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <sstream>

#include "tests/solver/GameCompare.h"

namespace lk::test {
namespace {

using solver::TapOutcome;

/// A small board: the given charges and batteries, the bulb and its node at (3,4), and more records.
std::string Small(const std::string& charges, const std::string& colors, const std::string& more = "",
                  const std::string& volts = "-1,-1,-1,-1,-1,-1,-1,-1") {
  return "GRID_TYPE,1,\n" + charges + "BATTERY_COLORS," + colors + ",\nBATTERY_VOLTS," + volts + ",\nBULB,3,4,\n" +
         more + (more.find("NODE") == std::string::npos ? "NODE,3,4,3,3,3,5,\n" : "");
}

std::string Cell(uint8_t cell) {
  return "(" + std::to_string(solver::RowOf(cell)) + "," + std::to_string(solver::ColOf(cell)) + ")";
}

/// Plays taps on the model; the outcome of the last and the board after it.
struct Played {
  TapOutcome outcome = TapOutcome::Moved;
  solver::TapResult last;
  solver::BoardState board;
  std::string Red() const { return Cell(board.charge[0].cell); }
  std::string Blue() const { return Cell(board.charge[1].cell); }
};

Played Play(const std::string& level, const std::vector<int>& taps, bool hintMode = false) {
  std::string error;
  solver::LevelModel model = ModelOf(level, &error);
  EXPECT_EQ(error, "");
  if (hintMode) model = solver::HintModeModel(model);
  solver::Replay replay = solver::ReplayTaps(model, taps);
  return {replay.outcome, replay.last, replay.state};
}

/// The nodes of the string from the red end, as cells.
std::string Chain(const std::string& level, const solver::BoardState& board) {
  solver::LevelModel model = ModelOf(level);
  std::string text;
  for (uint8_t e = board.first; e < solver::kToBlue; e = board.next[e]) text += Cell(model.nodes[e].cell);
  return text;
}

const char* const kCharges = "CHARGE,1,3,2,\nCHARGE,2,4,5,\n";

struct PushCase {
  int slot;
  const char* red;
  const char* blue;
};

TEST(TapModelPush, EachSlotRepelsItsColourAndAttractsTheOther) {
  // Slots 0, 1 above; 2, 3 below; 4, 5 left; 6, 7 right. Colours: red, blue, blue, red, red, red, blue, blue.
  const std::string level = Small(kCharges, "1,2,2,1,1,1,2,2");
  const PushCase cases[] = {
      {0, "(4,2)", "(4,5)"},  // red repelled down; blue outside the lane
      {1, "(3,2)", "(5,5)"},  // blue repelled down
      {2, "(4,2)", "(4,5)"},  // red attracted down
      {3, "(3,2)", "(5,5)"},  // blue attracted down
      {4, "(3,3)", "(4,5)"},  // red repelled right; blue's row is outside rows 1-3
      {5, "(3,2)", "(4,4)"},  // blue attracted left
      {6, "(3,3)", "(4,5)"},  // red attracted right
      {7, "(3,2)", "(4,4)"},  // blue repelled left
  };
  for (const PushCase& c : cases) {
    Played p = Play(level, {c.slot});
    EXPECT_EQ(p.outcome, TapOutcome::Moved) << "slot " << c.slot;
    EXPECT_EQ(p.Red(), c.red) << "slot " << c.slot;
    EXPECT_EQ(p.Blue(), c.blue) << "slot " << c.slot;
  }
}

TEST(TapModelPush, BumpsSpendAVoltAndAnEmptyBatteryDoesNothing) {
  // Red at (3,1) pulled left by the blue battery of slot 4: off the board, it bumps.
  const std::string level = Small("CHARGE,1,3,1,\nCHARGE,2,5,5,\n", "1,2,2,1,2,1,2,2", "", "-1,-1,-1,-1,2,-1,-1,0");
  Played p = Play(level, {4});
  EXPECT_EQ(p.Red(), "(3,1)");
  EXPECT_EQ(p.board.volts[4], 1);
  EXPECT_TRUE(p.last.events & solver::kEventBump);
  p = Play(level, {4, 4, 4});
  EXPECT_EQ(p.board.volts[4], 0);
  EXPECT_EQ(p.last.outcome, TapOutcome::Ignored);
  // Slot 7 starts empty: blue at (5,5) is not moved.
  p = Play(level, {7});
  EXPECT_EQ(p.Blue(), "(5,5)");
  // A blocker and a like lone charge bump the push as the board edge does.
  for (const char* piece : {"BLOCKER_2,3,3,2,3,\n", "LONE_CHARGE_STATIC,3,3,1,0.1,\n"}) {
    p = Play(Small("CHARGE,1,3,2,\nCHARGE,2,5,5,\n", "1,2,2,1,1,1,2,2", piece), {4});
    EXPECT_EQ(p.Red(), "(3,2)") << piece;
    EXPECT_TRUE(p.last.events & solver::kEventBump) << piece;
  }
}

TEST(TapModelString, UnhookingNeedsTheNodesOwnCellAndPickingUpRecomputesIt) {
  // red (3,3) on node N, whose red cell is (3,2); the bulb node (3,4); blue (3,5).
  const std::string level =
      Small("CHARGE,1,3,3,\nCHARGE,2,5,4,\n", "1,2,2,1,1,1,1,2", "NODE,3,3,3,2,3,4,\nNODE,3,4,3,3,3,5,\n");
  EXPECT_EQ(Chain(level, Play(level, {}).board), "(3,3)(3,4)");
  // Slot 6 (red, right) pushes red left to (3,2): N's red cell, so N comes off the string.
  Played p = Play(level, {6});
  EXPECT_TRUE(p.last.events & solver::kEventUnhook);
  EXPECT_EQ(Chain(level, p.board), "(3,4)");
  // Slot 4 (red, left) pushes red back onto N: picked up again, now unhooked towards the bulb.
  p = Play(level, {6, 4});
  EXPECT_TRUE(p.last.events & solver::kEventPickUp);
  EXPECT_EQ(Chain(level, p.board), "(3,3)(3,4)");
  EXPECT_EQ(Chain(level, Play(level, {6, 4, 6}).board), "(3,3)(3,4)");  // (3,2) no longer unhooks it
  p = Play(level, {6, 4, 4});
  EXPECT_EQ(p.Red(), "(3,4)");
  EXPECT_EQ(Chain(level, p.board), "(3,4)");
}

TEST(TapModelString, TheBulbNodeStaysAndTheBlueEndUnhooksItsLastNode) {
  // blue (3,5) on the last node M with blue cell (3,6); red (3,4) stands on the bulb node.
  const std::string level =
      Small("CHARGE,1,3,4,\nCHARGE,2,3,5,\n", "1,2,2,1,2,1,1,1", "NODE,3,4,3,3,3,5,\nNODE,3,5,3,4,3,6,\n");
  Played p = Play(level, {4});  // blue battery on the left: red pulled off the bulb to (3,3), blue pushed to (3,6)
  EXPECT_EQ(p.Red(), "(3,3)");
  EXPECT_EQ(p.Blue(), "(3,6)");
  EXPECT_EQ(Chain(level, p.board), "(3,4)");
}

TEST(TapModelString, BreaksBeyondTenUnits) {
  // The tall board's bulb node (5,5) with one charge on it. The other charge at (1,2) is (4, 3)
  // cells away: exactly 10 units, which holds. Pulled left by slot 4 to (1,1), (4, 4) cells, it
  // is 11.3 units away and its end of the string breaks.
  for (int moving = 1; moving <= 2; ++moving) {
    const bool red = moving == 1;
    const std::string level = std::string("GRID_TYPE,2,\n") +
                              (red ? "CHARGE,1,1,2,\nCHARGE,2,5,5,\n" : "CHARGE,1,5,5,\nCHARGE,2,1,2,\n") +
                              "BATTERY_COLORS,1,1,1,1," + (red ? "2" : "1") +
                              ",1,1,1,1,1,\n"
                              "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,5,5,\nNODE,5,5,5,4,5,6,\n";
    EXPECT_EQ(Play(level, {}).outcome, TapOutcome::Moved);
    Played p = Play(level, {4});
    EXPECT_EQ(p.outcome, TapOutcome::Lost) << moving;
    EXPECT_EQ(p.last.cause, solver::LossCause::String) << moving;
    EXPECT_EQ(p.last.chargeLost, moving);
  }
}

TEST(TapModelWin, NeedsBothOnTheBulbWithTheBulbNodeAlone) {
  // red (3,3) and blue (3,5) close in on the bulb (3,4) from both sides in one tap.
  const std::string level = Small("CHARGE,1,3,3,\nCHARGE,2,3,5,\n", "1,2,2,1,1,1,1,1");
  EXPECT_EQ(Play(level, {4}).outcome, TapOutcome::Won);  // red repelled right, blue pulled left
  // With a second node still on the string the couple meets but does not win.
  const std::string knotted =
      Small("CHARGE,1,3,3,\nCHARGE,2,3,5,\n", "1,2,2,1,1,1,1,1", "NODE,2,2,2,3,1,2,\nNODE,3,4,3,3,3,5,\n");
  Played p = Play(knotted, {4});
  EXPECT_EQ(p.outcome, TapOutcome::Moved);
  EXPECT_EQ(p.Red(), "(3,4)");
  EXPECT_EQ(p.Blue(), "(3,4)");
}

// One charge arrives on the bulb while the other, already there, bumps against a cage cell it may
// not enter: both animations end in the same frame, and the couple wins whichever ends first.
TEST(TapModelWin, ACoupleUnitedWhileOneChargeBumpsWinsInTheGameAsInTheModel) {
  for (const char* name : {"red_arrives_while_blue_bumps", "blue_arrives_while_red_bumps"}) {
    std::ifstream in(std::string(LK_TEST_FIXTURES) + "/board/levels/" + name + ".txt");
    std::stringstream level;
    level << in.rdbuf();
    ASSERT_FALSE(level.str().empty()) << name;
    Played model = Play(level.str(), {4});
    EXPECT_EQ(model.outcome, TapOutcome::Won) << name;
    EXPECT_NE(model.last.events & solver::kEventBump, 0u) << name;
    GameSession game(level.str());
    SimResult played = game.Tap(4);
    EXPECT_EQ(played.state, "WON") << name;
    EXPECT_EQ(played.chain, (std::vector<std::pair<int, int>>{{3, 3}})) << name;
  }
}

TEST(TapModelCage, KeepsItsChargeInAndTheOtherOutUntilTheButton) {
  // Red caged at (3,2) with a cage-only cell (3,3); the button at (5,1).
  const std::string level =
      Small("CHARGE,1,3,2,\nCHARGE,2,5,3,\n", "1,2,2,1,1,1,1,1", "BUTTON_CAGE,5,1,3,2,1,\nCAGE_ONLY,3,3,1,\n");
  EXPECT_EQ(Play(level, {4}).Red(), "(3,3)");     // within the cage cells
  EXPECT_EQ(Play(level, {4, 4}).Red(), "(3,3)");  // (3,4) is outside: refused
  EXPECT_EQ(Play(level, {6}).Red(), "(3,2)");     // pushed left to (3,1), outside: refused
  // Blue (5,3) pulled up by slot 0 (red, above) to (4,3), then refused the cage cell (3,3).
  EXPECT_EQ(Play(level, {0, 0}).Blue(), "(4,3)");
  // Blue pulled left onto the button by slot 5 (red, left): the cage opens for both.
  Played p = Play(level, {5, 5, 4, 4});
  EXPECT_TRUE(p.board.cageOpen);
  EXPECT_EQ(p.Blue(), "(5,1)");
  EXPECT_EQ(p.Red(), "(3,4)");
}

struct TransportCase {
  const char* name;
  const char* piece;
  std::vector<int> taps;
  const char* red;
  TapOutcome outcome;
};

TEST(TapModelTransport, ConductorsAndSemiconductors) {
  // Red at (4,2), pushed right by slot 5 (red, left) and left by slot 7 (red, right); slot 0
  // (red, above) pushes it down.
  const TransportCase cases[] = {
      {"single conductor passes over", "CONDUCTOR_SINGLE,4,3,\n", {5}, "(4,4)", TapOutcome::Moved},
      {"translator sets down on its target", "CONDUCTOR_TRANSLATOR,4,3,2,6,0,\n", {5}, "(2,6)", TapOutcome::Moved},
      {"bender goes round its corner", "CONDUCTOR_BENDER,4,3,4,5,6,5,0,\n", {5}, "(6,5)", TapOutcome::Moved},
      {"conductor blocker bumps", "CONDUCTOR_BLOCKER,4,3,0,1,\n", {5}, "(4,2)", TapOutcome::Moved},
      {"single conductor at the edge bumps", "CONDUCTOR_SINGLE,4,1,\n", {7}, "(4,2)", TapOutcome::Moved},
      {"semiconductor: one half step keeps the cell", "SEMICONDUCTOR_SINGLE,4,3,\n", {5}, "(4,2)", TapOutcome::Moved},
      {"semiconductor: four half steps cross it",
       "SEMICONDUCTOR_SINGLE,4,3,\n",
       {5, 5, 5, 5},
       "(4,4)",
       TapOutcome::Moved},
      {"semiconductor: back out where it went in", "SEMICONDUCTOR_SINGLE,4,3,\n", {5, 7}, "(4,2)", TapOutcome::Moved},
      {"semiconductor: across its axis nothing moves",
       "SEMICONDUCTOR_SINGLE,4,3,\n",
       {5, 0, 5, 5, 5},
       "(4,4)",
       TapOutcome::Moved},
      {"semiconductor blocker spends the push", "SEMICONDUCTOR_BLOCKER,4,3,\n", {5}, "(4,2)", TapOutcome::Moved},
      {"semiconductor translator along its axis",
       "SEMICONDUCTOR_TRANSLATOR,4,3,4,5,1,\n",
       {5, 5, 5, 5, 5, 5},
       "(4,5)",
       TapOutcome::Moved},
      {"semiconductor translator across its axis",
       "SEMICONDUCTOR_TRANSLATOR,4,3,4,5,2,\n",
       {5},
       "(4,2)",
       TapOutcome::Moved},
  };
  for (const TransportCase& c : cases) {
    const std::string level = Small("CHARGE,1,4,2,\nCHARGE,2,1,6,\n", "1,2,2,1,1,1,1,1", c.piece);
    Played p = Play(level, c.taps);
    EXPECT_EQ(p.outcome, c.outcome) << c.name;
    if (c.outcome == TapOutcome::Moved) {
      EXPECT_EQ(p.Red(), c.red) << c.name;
    }
  }
  // Inside a semiconductor the charge is between cells until it comes out.
  Played p = Play(Small("CHARGE,1,4,2,\nCHARGE,2,1,6,\n", "1,2,2,1,1,1,1,1", "SEMICONDUCTOR_SINGLE,4,3,\n"), {5, 5});
  EXPECT_TRUE(p.board.charge[0].inSemi);
  EXPECT_EQ(p.board.charge[0].covered, 2);
}

struct CatchCase {
  const char* name;
  const char* piece;
  std::vector<int> taps;
  TapOutcome outcome;
  solver::LossCause cause;
  const char* red;  ///< where red ends when the tap goes on
};

/// Red at (3,1) beside one enemy piece; slot 4 (red, left) pushes red to the right.
std::string EnemyBoard(const char* piece) {
  return "GRID_TYPE,1,\nCHARGE,1,3,1,\nCHARGE,2,6,6,\nBATTERY_COLORS,1,2,2,1,1,1,1,1,\n"
         "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,6,4,\nNODE,6,4,6,3,6,5,\n" +
         std::string(piece);
}

TEST(TapModelEnemies, InsulatorsAndLoneCharges) {
  // Red at (3,1), pushed right by slot 4 (red, left) to (3,2) and (3,3); the bulb far below.
  const CatchCase cases[] = {
      {"insulator on the target", "INSULATOR_STATIC,3,2,\n", {4}, TapOutcome::Lost, solver::LossCause::Insulator, ""},
      {"insulator a cell away", "INSULATOR_STATIC,3,3,\n", {4}, TapOutcome::Moved, solver::LossCause::None, "(3,2)"},
      {"insulator diagonal to the target",
       "INSULATOR_STATIC,2,3,\n",
       {4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(3,2)"},
      {"patrol lane over the target",
       "INSULATOR_TWO_POINT,1,2,5,2,1,1,\n",
       {4},
       TapOutcome::Lost,
       solver::LossCause::Insulator,
       ""},
      {"patrol lane beside the target",
       "INSULATOR_TWO_POINT,1,3,5,3,1,1,\n",
       {4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(3,2)"},
      {"unlike field reaches the target",
       "LONE_CHARGE_STATIC,3,3,2,1,\n",
       {4},
       TapOutcome::Lost,
       solver::LossCause::LoneCharge,
       ""},
      {"unlike field at its largest",
       "LONE_CHARGE_VARY_FIELD,3,3,2,0.5,1.5,\n",
       {4},
       TapOutcome::Lost,
       solver::LossCause::LoneCharge,
       ""},
      {"like field pushes straight back",
       "LONE_CHARGE_STATIC,3,4,1,1,\n",
       {4, 4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(3,2)"},
      {"like field pushes diagonally away",
       "LONE_CHARGE_STATIC,2,4,1,1.5,\n",
       {4, 4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(4,2)"},
      {"like swinging field may or may not push",
       "LONE_CHARGE_VARY_FIELD,3,4,1,0.5,1.5,\n",
       {4, 4},
       TapOutcome::Uncertain,
       solver::LossCause::None,
       ""},
  };
  for (const CatchCase& c : cases) {
    Played p = Play(EnemyBoard(c.piece), c.taps);
    EXPECT_EQ(p.outcome, c.outcome) << c.name;
    EXPECT_EQ(p.last.cause, c.cause) << c.name;
    if (c.outcome == TapOutcome::Moved) {
      EXPECT_EQ(p.Red(), c.red) << c.name;
    }
  }
}

TEST(TapModelEnemies, InHintModeNothingCatchesOrPushesButALikeChargeStillStopsAPush) {
  // Red at (3,1), pushed right by slot 4 (red, left).
  const CatchCase cases[] = {
      {"insulator on the target", "INSULATOR_STATIC,3,2,\n", {4}, TapOutcome::Moved, solver::LossCause::None, "(3,2)"},
      {"patrol lane over the target",
       "INSULATOR_TWO_POINT,1,2,5,2,1,1,\n",
       {4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(3,2)"},
      {"unlike field reaches the target",
       "LONE_CHARGE_STATIC,3,3,2,1,\n",
       {4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(3,2)"},
      {"onto an unlike lone charge",
       "LONE_CHARGE_STATIC,3,2,2,0.3,\n",
       {4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(3,2)"},
      {"like field does not push back",
       "LONE_CHARGE_STATIC,3,4,1,1,\n",
       {4, 4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(3,3)"},
      {"like swinging field does not push",
       "LONE_CHARGE_VARY_FIELD,3,4,1,0.5,1.5,\n",
       {4, 4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(3,3)"},
      {"like lone charge on the target bumps",
       "LONE_CHARGE_STATIC,3,2,1,0.1,\n",
       {4},
       TapOutcome::Moved,
       solver::LossCause::None,
       "(3,1)"},
  };
  for (const CatchCase& c : cases) {
    Played p = Play(EnemyBoard(c.piece), c.taps, true);
    EXPECT_EQ(p.outcome, c.outcome) << c.name;
    EXPECT_EQ(p.Red(), c.red) << c.name;
    EXPECT_FALSE(p.last.events & solver::kEventFieldPush) << c.name;
  }
}

TEST(TapModelEnemies, ALikeFieldAtTheTopEdgePushesSideways) {
  // Red lone charge (2,3); red charge pushed along row 1 to (1,3), straight above it: the push
  // straight up would leave the board, so it goes one column right instead.
  const std::string level = Small("CHARGE,1,1,1,\nCHARGE,2,6,6,\n", "1,2,2,1,1,1,1,1", "LONE_CHARGE_STATIC,2,3,1,1,\n");
  Played p = Play(level, {4, 4});
  EXPECT_EQ(p.Red(), "(1,4)");
  EXPECT_TRUE(p.last.events & solver::kEventFieldPush);
}

TEST(TapModelStars, PickedUpByTheirColourOnTheWay) {
  // Red (3,2) and blue (3,6) meet at the bulb (3,4) after two taps of slot 4 (red, left).
  const std::string base = "CHARGE,1,3,2,\nCHARGE,2,3,6,\n";
  struct StarCase {
    const char* star;
    int stars;
  } cases[] = {
      {"COLLECTABLE_COLORED,3,3,1,1,\n", 1},  // red star on red's way
      {"COLLECTABLE_COLORED,3,3,2,1,\n", 0},  // blue star on red's way: left lying
      {"COLLECTABLE_COLORED,3,5,2,1,\n", 1},  // blue star on blue's way
      {"COLLECTABLE_COLORED,3,4,3,1,\n", 1},  // general star on the bulb, picked up as the couple wins
      {"COLLECTABLE_COLORED,3,4,6,1,\n", 0},  // a memento is no star
  };
  for (const StarCase& c : cases) {
    const std::string level = Small(base, "1,2,2,1,1,1,1,1", c.star);
    Played p = Play(level, {4, 4});
    EXPECT_EQ(p.outcome, TapOutcome::Won) << c.star;
    EXPECT_EQ(std::popcount(p.board.stars), c.stars) << c.star;
  }
}

TEST(TapModelLevel, RefusesBoardsItCannotJudge) {
  for (const char* more : {"NODE,2,2,2,3,1,2,\n",                            // no node on the bulb
                           "NODE,3,4,3,3,3,5,\nNODE,3,4,3,3,3,5,\n",         // two nodes on one cell
                           "NODE,3,4,3,3,3,5,\nINSULATOR_STATIC,3,2,\n"}) {  // red starts on an insulator
    std::string level =
        "GRID_TYPE,1,\nCHARGE,1,3,2,\nCHARGE,2,4,5,\nBATTERY_COLORS,1,2,2,1,1,1,2,2,\n"
        "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,4,\n" +
        std::string(more);
    std::string error;
    ModelOf(level, &error);
    EXPECT_NE(error, "") << more;
  }
}

}  // namespace
}  // namespace lk::test
