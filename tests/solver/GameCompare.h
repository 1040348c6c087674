// Shared by the solver's tests: the model of an inline level, and the same level played in the
// real game headless (pieces without art); the boards are compared as the level checker does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/SimCommand.h"
#include "solver/Solver.h"
#include "tests/support/GameHarness.h"
#include "tools/checker/BoardCompare.h"

namespace lk::test {

/// The solver's model of a level text; an empty model name means the model refused it (the
/// message is in `error`).
solver::LevelModel ModelOf(const std::string& levelText, std::string* error = nullptr);

/// A level in the game, played a tap at a time through `lumenknot sim`'s replay.
class GameSession {
 public:
  explicit GameSession(const std::string& levelText, int location = 1, bool hintMode = false);
  /// Taps the battery in this slot as a player would and waits until the board is at rest.
  SimResult Tap(int slot);
  /// Plays the taps one after the other; the result of the last.
  SimResult Play(const std::vector<int>& slots);

 private:
  std::unique_ptr<GameHarness> m_harness;
};

using check::Differences;

}  // namespace lk::test
