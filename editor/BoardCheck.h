// Whether a board on the editor can be won, asked of the solver: the shortest win and the stars
// it collects, the shortest win that also wins in hint mode (for the level's hints), or why there
// is none when a reason is clear. Bounded, so a huge board gives up with a count instead of hanging.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lk {

struct CheckLimits {
  /// Boards one search may reach before it gives up.
  size_t maxBoards = 3'000'000;
  /// Seconds all the searches of one check may take together.
  double maxSeconds = 6;
};

struct CheckVerdict {
  enum class Outcome { Solvable, NoSolution, GaveUp, CannotCheck };
  Outcome outcome = Outcome::CannotCheck;
  int taps = 0;  ///< the player's shortest win
  int starsCollected = 0, starsOnBoard = 0;
  /// The shortest win that also wins in hint mode, as a HINTS list (battery, count, ...); empty when none.
  std::vector<int> hints;
  /// Why there is no win, or which stars no win collects too; "" when no reason is clear.
  std::string reason;
  /// Why there are no hints although the board can be won.
  std::string hintsProblem;
  size_t boards = 0;  ///< boards searched in all

  /// Won with every star on the board.
  bool Winnable() const { return outcome == Outcome::Solvable && starsCollected == starsOnBoard; }
  /// One short line: "Solvable in 7 taps with all 3 stars", "No solution", "Gave up after ...".
  std::string Headline() const;
};

/// The verdict on a level file's text. Runs the searches in the calling thread.
CheckVerdict CheckLevelText(const std::string& text, const CheckLimits& limits = {});

/// A count with thousands separated: 3,000,000.
std::string CountText(size_t count);

}  // namespace lk
