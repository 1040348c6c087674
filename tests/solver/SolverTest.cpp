// The search: its shortest solutions (and those that win in hint mode too) against an exhaustive
// search over every tap sequence, the packing of boards into words, and the hint list it writes.
#include <gtest/gtest.h>

#include <random>

#include "tests/solver/GameCompare.h"

namespace lk::test {
namespace {

/// The length of the shortest sequence that wins with every star on each of the models (one may
/// win before the last tap), trying every sequence of taps up to `limit` (no pruning beyond a
/// prefix that already failed, no memory of boards); -1 when there is none that short.
int ExhaustiveShortest(const std::vector<const solver::LevelModel*>& models, int limit) {
  const int slots = models.front()->slotCount;
  std::vector<int> taps;
  for (int length = 1; length <= limit; ++length) {
    taps.assign(length, 0);
    for (;;) {
      bool allWon = true, lastTapCounts = false;
      int at = length - 1;
      for (const solver::LevelModel* model : models) {
        solver::Replay replay = solver::ReplayTaps(*model, taps);
        const bool won =
            replay.outcome == solver::TapOutcome::Won && (replay.state.stars & model->allStars) == model->allStars;
        allWon = allWon && won;
        lastTapCounts = lastTapCounts || replay.played == length;
        // A sequence that failed early makes every longer one with its prefix fail too.
        if (!won && replay.outcome != solver::TapOutcome::Moved) at = std::min(at, replay.played - 1);
      }
      if (allWon && lastTapCounts) return length;
      for (int k = at + 1; k < length; ++k) taps[k] = slots - 1;
      while (at >= 0 && ++taps[at] == slots) taps[at--] = 0;
      if (at < 0) break;
      for (int k = at + 1; k < length; ++k) taps[k] = 0;
    }
  }
  return -1;
}

// Small boards with what makes searches go wrong: volts that run out, stars to collect, nodes
// to unhook and pick up again, a cage.
const char* const kBoards[] = {
    "GRID_TYPE,1,\nCHARGE,1,3,6,\nCHARGE,2,2,2,\nBATTERY_COLORS,1,1,2,1,2,2,1,2,\n"
    "BATTERY_VOLTS,-1,1,-1,-1,-1,-1,2,1,\nBULB,3,5,\nNODE,3,5,3,4,3,6,\n",
    "GRID_TYPE,1,\nCHARGE,1,3,2,\nCHARGE,2,4,5,\nBATTERY_COLORS,2,1,1,1,1,1,1,1,\n"
    "BATTERY_VOLTS,-1,-1,2,-1,3,-1,-1,-1,\nBULB,3,3,\nNODE,3,3,3,2,3,4,\nCOLLECTABLE_COLORED,5,4,3,1,\n"
    "COLLECTABLE_COLORED,4,4,3,1,\n",
    "GRID_TYPE,1,\nCHARGE,1,2,2,\nCHARGE,2,5,5,\nBATTERY_COLORS,1,2,1,2,1,2,2,1,\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,4,\nNODE,2,2,2,3,1,2,\nNODE,3,4,3,3,3,5,\n",
    "GRID_TYPE,1,\nCHARGE,1,2,1,\nCHARGE,2,6,2,\nBATTERY_COLORS,2,2,2,2,2,1,2,2,\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,4,1,\nNODE,4,1,4,0,4,2,\nBUTTON_CAGE,3,1,6,2,2,\n",
};

TEST(SolverSearch, FindsTheShortestWinAsAnExhaustiveSearchDoes) {
  for (const char* board : kBoards) {
    solver::LevelModel model = ModelOf(board);
    ASSERT_FALSE(model.name.empty()) << board;
    solver::SolveResult solved = solver::Solve(model);
    ASSERT_TRUE(solved.solved) << board;
    ASSERT_LE(solved.taps.size(), 6u) << "too long for the exhaustive search";
    EXPECT_EQ(static_cast<int>(solved.taps.size()), ExhaustiveShortest({&model}, 6)) << board;
    solver::Replay replay = solver::ReplayTaps(model, solved.taps);
    EXPECT_EQ(replay.outcome, solver::TapOutcome::Won) << board;
    EXPECT_EQ(replay.state.stars, model.allStars) << board;
  }
}

// The hints' search: with a lone charge whose push a player may use, the shortest win both ways
// (tapped and in hint mode, where it pushes nothing) against the exhaustive search of both.
TEST(SolverHints, FindTheShortestWinBothWaysAsAnExhaustiveSearchDoes) {
  struct HintBoard {
    std::string text;
    size_t player, hints;
  };
  const HintBoard boards[] = {
      // Blue pushed on from (4,4) by the blue lone charge at (4,5) saves a player two taps.
      {LevelFixture("lone_push.txt"), 3, 5},
      // The same board without it: hint mode plays as a player does.
      {LevelFixture("lone_push.txt").substr(0, LevelFixture("lone_push.txt").find("LONE_CHARGE")), 0, 0},
  };
  for (const HintBoard& board : boards) {
    const solver::LevelModel model = ModelOf(board.text);
    ASSERT_FALSE(model.name.empty()) << board.text;
    const solver::LevelModel hint = solver::HintModeModel(model);
    const solver::HintSolve solved = solver::SolveForHints(model);
    ASSERT_TRUE(solved.hints.solved) << board.text;
    const int player = ExhaustiveShortest({&model}, 6), both = ExhaustiveShortest({&model, &hint}, 6);
    EXPECT_EQ(static_cast<int>(solved.player.taps.size()), player) << board.text;
    EXPECT_EQ(static_cast<int>(solved.hints.taps.size()), both) << board.text;
    if (board.player > 0) {
      EXPECT_EQ(solved.player.taps.size(), board.player);
      EXPECT_EQ(solved.hints.taps.size(), board.hints);
    } else {
      EXPECT_EQ(solved.hints.taps, solved.player.taps) << "without a lone charge the player's win serves";
    }
    for (const solver::LevelModel* m : {&model, &hint}) {
      const solver::Replay replay = solver::ReplayTaps(*m, solved.hints.taps);
      EXPECT_EQ(replay.outcome, solver::TapOutcome::Won) << m->name;
      EXPECT_EQ(replay.state.stars, m->allStars) << m->name;
    }
  }
}

TEST(SolverSearch, ReportsALevelWithoutASolution) {
  // The blue charge is walled into its corner.
  solver::LevelModel model = ModelOf(
      "GRID_TYPE,1,\nCHARGE,1,3,3,\nCHARGE,2,1,1,\nBATTERY_COLORS,1,2,1,2,1,2,1,2,\n"
      "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,4,\nNODE,3,4,3,3,3,5,\nBLOCKER_2,1,2,2,2,\n"
      "BLOCKER_2,2,1,3,1,\n");
  solver::SolveResult solved = solver::Solve(model);
  EXPECT_FALSE(solved.solved);
  EXPECT_EQ(solved.failure, "no tap sequence wins with every star");
  EXPECT_GT(solved.states, 1u);
}

TEST(SolverBoards, PackIntoWordsAndBackUnchanged) {
  // Every kind of field at once: a passage in progress, limited volts, stars, the cage, nodes
  // off and on the string.
  const std::string level =
      "GRID_TYPE,2,\nCHARGE,1,4,2,\nCHARGE,2,7,5,\nBATTERY_COLORS,1,2,2,1,1,2,1,2,1,2,\n"
      "BATTERY_VOLTS,3,-1,5,-1,6,2,-1,4,-1,1,\nBULB,5,4,\nNODE,4,2,4,3,3,2,\nNODE,5,3,5,4,6,3,\n"
      "NODE,5,4,5,3,5,5,\nNODE,7,5,7,4,8,5,\nSEMICONDUCTOR_SINGLE,4,3,\nSEMICONDUCTOR_SINGLE,8,4,\n"
      "BUTTON_CAGE,9,1,1,6,1,\nCOLLECTABLE_COLORED,1,1,3,1,\nCOLLECTABLE_COLORED,6,6,1,1,\n"
      "COLLECTABLE_COLORED,4,4,2,1,\n";
  solver::LevelModel model = ModelOf(level);
  ASSERT_FALSE(model.name.empty());
  const solver::StateLayout layout(model);
  std::mt19937 rng(7);
  int boards = 0, passages = 0, voltsOnly = 0;
  for (int walk = 0; walk < 200; ++walk) {
    solver::BoardState board = solver::InitialState(model);
    solver::Canonicalize(model, board);
    for (int step = 0; step < 30; ++step) {
      solver::BoardState next = board;
      const int slot = static_cast<int>(rng() % model.slotCount);
      const solver::TapResult tap = solver::ApplyTap(model, next, slot);
      if (tap.outcome != solver::TapOutcome::Moved) break;
      if (!(tap.events & (solver::kEventUnhook | solver::kEventPickUp))) {
        solver::PackedState kept = layout.Pack(board);
        layout.WriteOver(next, kept.data());
        ASSERT_EQ(kept, layout.Pack(next));
      }
      // The packed boards tell a tap that only spent a volt, as the boards themselves do.
      solver::BoardState unspent = next;
      unspent.volts[slot] = board.volts[slot];
      ASSERT_EQ(layout.SameButVolts(layout.Pack(board).data(), layout.Pack(next).data(), slot), unspent == board);
      voltsOnly += unspent == board;
      board = next;
      ASSERT_EQ(layout.Unpack(layout.Pack(board)), board);
      ++boards;
      passages += board.charge[0].inSemi || board.charge[1].inSemi;
    }
  }
  EXPECT_GT(boards, 1000);
  EXPECT_GT(passages, 10);
  EXPECT_GT(voltsOnly, 10);
}

TEST(SolverHints, PairsRepeatedTapsAndExpandsThemBack) {
  const std::vector<int> taps = {4, 4, 0, 7, 7, 7, 4};
  EXPECT_EQ(solver::HintPairs(taps), (std::vector<int>{4, 2, 0, 1, 7, 3, 4, 1}));
  EXPECT_EQ(solver::TapsFromHints(solver::HintPairs(taps)), taps);
}

}  // namespace
}  // namespace lk::test
