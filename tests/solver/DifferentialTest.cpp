// The solver's model against the real game, tap by tap, on a few hundred random boards built
// from the pieces the game plays today: charges, batteries with and without volts, the string
// over its nodes, blockers, the button cage and single conductors (on the board's edge too).
// After every tap both must agree on the cells, the string, the volts and whether the level is
// won or lost.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "solver/Mechanics.h"
#include "tests/solver/GameCompare.h"

namespace lk::test {
namespace {

constexpr int kBoards = 300;
constexpr int kTapsPerBoard = 14;

struct RandomBoard {
  std::string text;
  std::vector<int> taps;
  int location = 1;
};

class BoardMaker {
 public:
  explicit BoardMaker(uint32_t seed) : m_rng(seed), m_conductorRng(seed + 1) {}

  RandomBoard Make() {
    const int grid = Draw(2) == 0 ? 1 : 2;
    m_rows = grid == 1 ? 6 : 9;
    m_used.clear();
    std::ostringstream t;
    t << "GRID_TYPE," << grid << ",\n";
    // The string: the bulb node somewhere in a chain of one to four nodes.
    const int nodes = 1 + Draw(4), bulbAt = Draw(nodes);
    std::vector<std::pair<int, int>> chain;
    for (int i = 0; i < nodes; ++i) chain.push_back(FreeCell());
    // The charges often start on their own end node, so that unhooking comes up early.
    std::pair<int, int> red = Draw(3) == 0 && bulbAt != 0 ? chain.front() : Near(chain.front());
    std::pair<int, int> blue = Draw(3) == 0 && bulbAt != nodes - 1 ? chain.back() : Near(chain.back());
    t << "CHARGE,1," << red.first << "," << red.second << ",\n";
    t << "CHARGE,2," << blue.first << "," << blue.second << ",\n";
    const int slots = grid == 1 ? 8 : 10;
    t << "BATTERY_COLORS";
    for (int i = 0; i < slots; ++i) t << "," << 1 + Draw(2);
    t << ",\nBATTERY_VOLTS";
    for (int i = 0; i < slots; ++i) {
      int roll = Draw(20);
      t << "," << (roll < 13 ? -1 : roll == 13 ? 0 : 1 + Draw(6));
    }
    t << ",\nBULB," << chain[bulbAt].first << "," << chain[bulbAt].second << ",\n";
    for (const auto& [row, col] : chain) {
      auto r = Neighbour(row, col), b = Neighbour(row, col);
      t << "NODE," << row << "," << col << "," << r.first << "," << r.second << "," << b.first << "," << b.second
        << ",\n";
    }
    for (int i = Draw(3); i > 0; --i) {
      auto a = FreeCell();
      auto b = Neighbour(a.first, a.second);
      if (b.first >= 1 && b.first <= m_rows && b.second >= 1 && b.second <= 6 && !m_used.count(b) && b != red &&
          b != blue) {
        m_used.insert(b);
        t << "BLOCKER_2," << a.first << "," << a.second << "," << b.first << "," << b.second << ",\n";
      }
    }
    if (Draw(3) == 0) {
      const int caged = 1 + Draw(2);
      auto cage = caged == 1 ? red : blue;
      auto button = FreeCell();
      t << "BUTTON_CAGE," << button.first << "," << button.second << "," << cage.first << "," << cage.second << ","
        << caged << ",\n";
      for (int i = Draw(3); i > 0; --i) {
        auto extra = Neighbour(cage.first, cage.second);
        if (extra.first >= 1 && extra.first <= m_rows && extra.second >= 1 && extra.second <= 6)
          t << "CAGE_ONLY," << extra.first << "," << extra.second << "," << caged << ",\n";
      }
    }
    // Single conductors, often on the board's edge, where a ride through them would leave it
    // (drawn from a stream of their own, so that the rest of each board stays as it was).
    for (int i = DrawConductor(3) == 0 ? 1 + DrawConductor(2) : 0; i > 0; --i) {
      const auto cell = ConductorCell();
      if (cell != red && cell != blue && m_used.insert(cell).second)
        t << "CONDUCTOR_SINGLE," << cell.first << "," << cell.second << ",\n";
    }
    RandomBoard board;
    board.text = t.str();
    board.location = grid == 1 && Draw(2) == 0 ? 3 : 1;  // the small board's half-cell shift changes no distance
    for (int i = 0; i < kTapsPerBoard; ++i) board.taps.push_back(Draw(slots));
    return board;
  }

 private:
  int Draw(int n) { return static_cast<int>(m_rng() % static_cast<uint32_t>(n)); }

  std::pair<int, int> FreeCell() {
    for (;;) {
      std::pair<int, int> cell{1 + Draw(m_rows), 1 + Draw(6)};
      if (m_used.insert(cell).second) return cell;
    }
  }

  int DrawConductor(int n) { return static_cast<int>(m_conductorRng() % static_cast<uint32_t>(n)); }

  /// A cell for a conductor (it may be in use): half the time one of the board's outer ring.
  std::pair<int, int> ConductorCell() {
    const int row = 1 + DrawConductor(m_rows), col = 1 + DrawConductor(6);
    switch (DrawConductor(4)) {
      case 0: return {row, DrawConductor(2) ? 6 : 1};
      case 1: return {DrawConductor(2) ? m_rows : 1, col};
      default: return {row, col};
    }
  }

  /// An orthogonal neighbour, possibly off the board (as a level file may give).
  std::pair<int, int> Neighbour(int row, int col) {
    static constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    const int d = Draw(4);
    return {row + kSteps[d][0], col + kSteps[d][1]};
  }

  /// A cell a few steps from this one, on the board and not used by a node.
  std::pair<int, int> Near(std::pair<int, int> cell) {
    for (;;) {
      std::pair<int, int> c{std::clamp(cell.first + Draw(5) - 2, 1, m_rows),
                            std::clamp(cell.second + Draw(5) - 2, 1, 6)};
      if (!m_used.count(c)) return c;
    }
  }

  std::mt19937 m_rng, m_conductorRng;
  int m_rows = 6;
  std::set<std::pair<int, int>> m_used;
};

/// Plays the taps on the model and in the game side by side; false (with a failure reported for
/// the first few boards) at the first tap where they disagree.
struct Tally {
  int compared = 0, reported = 0, won = 0, broken = 0;
  uint32_t events = 0;
};

void Compare(const RandomBoard& board, const std::vector<int>& taps, int boardNumber, Tally& tally) {
  solver::LevelModel model = ModelOf(board.text);
  solver::BoardState state = solver::InitialState(model);
  solver::Canonicalize(model, state);
  GameSession game(board.text, board.location);
  for (size_t i = 0; i < taps.size(); ++i) {
    solver::TapResult r = solver::ApplyTap(model, state, taps[i]);
    ASSERT_NE(r.outcome, solver::TapOutcome::Uncertain) << r.why << "\n" << board.text;
    solver::TapOutcome outcome = r.outcome == solver::TapOutcome::Ignored ? solver::TapOutcome::Moved : r.outcome;
    SimResult real = game.Tap(taps[i]);
    ++tally.compared;
    tally.events |= r.events;
    tally.won += outcome == solver::TapOutcome::Won;
    tally.broken += outcome == solver::TapOutcome::Lost;
    std::string diff = Differences(model, state, outcome, r, real);
    if (!diff.empty()) {
      if (++tally.reported <= 5) {
        std::string played;
        for (size_t k = 0; k <= i; ++k) played += std::to_string(taps[k]) + " ";
        ADD_FAILURE() << "board " << boardNumber << " (location " << board.location << "), after taps " << played
                      << ": " << diff << "\n"
                      << board.text;
      }
      return;
    }
    if (outcome != solver::TapOutcome::Moved) return;
  }
}

TEST(SolverModelAgainstGame, RandomBoardsTapByTap) {
  eng::LogCapture quiet;  // boards without art: the missing templates are expected
  BoardMaker maker(20261222);
  Tally tally;
  int solutions = 0;
  solver::SolveOptions small;
  small.maxStates = 20000;
  for (int b = 0; b < kBoards; ++b) {
    RandomBoard board = maker.Make();
    std::string error;
    solver::LevelModel model = ModelOf(board.text, &error);
    ASSERT_TRUE(error.empty()) << error << "\n" << board.text;
    solver::BoardState start = solver::InitialState(model);
    if (!solver::StringHolds(model, start)) continue;  // lost before the first tap
    // Random taps, then the shortest win when the solver finds one: wins are rare at random.
    Compare(board, board.taps, b, tally);
    solver::SolveResult solved = solver::Solve(model, small);
    if (solved.solved) {
      ++solutions;
      Compare(board, solved.taps, b, tally);
    }
  }
  EXPECT_EQ(tally.reported, 0) << "boards where the model and the game disagree";
  // The boards must reach what they are meant to compare.
  EXPECT_GT(tally.compared, kBoards * 4) << "the boards end too soon to compare much";
  EXPECT_GT(solutions, kBoards / 10);
  EXPECT_GT(tally.won, 0);
  EXPECT_GT(tally.broken, 0);
  for (uint32_t event : {solver::kEventUnhook, solver::kEventPickUp, solver::kEventBump, solver::kEventCageOpen,
                         solver::kEventConductorSingle})
    EXPECT_TRUE(tally.events & event) << "no tap did " << solver::JoinNames(solver::EventNames(event));
  std::printf("compared %d taps: %d wins (%d solutions), %d broken strings\n", tally.compared, tally.won, solutions,
              tally.broken);
}

}  // namespace
}  // namespace lk::test
