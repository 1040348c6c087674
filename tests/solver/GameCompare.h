// Shared by the solver's tests: the model of an inline level, the same level played in the real
// game headless (pieces without art), and the comparison of the two boards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/SimCommand.h"
#include "tools/solver/Solver.h"
#include "tests/support/GameHarness.h"

namespace lk::test {

/// The solver's model of a level text; an empty model name means the model refused it (the
/// message is in `error`).
solver::LevelModel ModelOf(const std::string& levelText, std::string* error = nullptr);

/// A level in the game, played a tap at a time through `lumenknot sim`'s replay.
class GameSession {
 public:
  explicit GameSession(const std::string& levelText, int location = 1);
  /// Taps the battery in this slot as a player would and waits until the board is at rest.
  SimResult Tap(int slot);
  /// Plays the taps one after the other; the result of the last.
  SimResult Play(const std::vector<int>& slots);

 private:
  std::unique_ptr<GameHarness> m_harness;
};

/// Where the model's board and outcome differ from the game's, or "" when they agree: the cells
/// of both charges, the string's nodes from the red end, the volts, won or lost and why.
std::string Differences(const solver::LevelModel& model, const solver::BoardState& board, solver::TapOutcome outcome,
                        const solver::TapResult& last, const SimResult& game);

}  // namespace lk::test
