// The search for the shortest tap sequence that wins a level with all its stars: breadth-first
// over packed boards, so the first win found is an optimal one; and the same search for hints,
// which must win in hint mode as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/TapModel.h"

namespace lk::solver {

struct SolveOptions {
  size_t maxStates = 20'000'000;
  /// Wall-clock limit of one search, in seconds (0: none).
  double maxSeconds = 0;
};

struct SolveResult {
  bool solved = false;
  std::vector<int> taps;  ///< battery slots, one per tap
  size_t states = 0;      ///< distinct boards reached
  size_t tried = 0;       ///< taps played on them
  size_t uncertain = 0;   ///< taps whose result hangs on the player's timing (never taken)
  size_t bytes = 0;       ///< memory of the boards seen
  double seconds = 0;
  std::string failure;  ///< why there is no solution: exhausted, or a limit reached
};

SolveResult Solve(const LevelModel& model, const SolveOptions& options = {});

/// The search for a level's hints: the shortest tap sequence that wins with every star both when
/// a player taps it and when hint mode plays it (insulators and lone charges harm and push
/// nothing there, HintModeModel). Either way may win before the last tap.
struct HintSolve {
  SolveResult hints;   ///< its boards, taps and time count the player's search too
  SolveResult player;  ///< the shortest win of a player without hints (searched first)
};

/// The player's shortest win serves when hint mode wins with it too (always on a board without
/// lone charges); otherwise the search follows both boards of every tap sequence at once.
HintSolve SolveForHints(const LevelModel& model, const SolveOptions& options = {});
/// The same, given the player's shortest win already found (Solve's result): the hints alone.
SolveResult SolveHints(const LevelModel& model, const SolveResult& player, const SolveOptions& options = {});

/// A tap sequence played on the model from the start.
struct Replay {
  TapOutcome outcome = TapOutcome::Moved;  ///< of the last tap played
  TapResult last;
  BoardState state;
  int played = 0;       ///< taps played before the level ended (or all of them)
  uint32_t events = 0;  ///< every TapEvent that happened
};

Replay ReplayTaps(const LevelModel& model, const std::vector<int>& taps);

/// The battery slot that wins the level with every star when tapped alone, again and again (up
/// to `maxTaps` times), or -1 when none does: such a level is no puzzle.
int SingleBatteryWin(const LevelModel& model, int maxTaps = 48);

/// The taps as a level file's hint list: battery, count, battery, count, ...
std::vector<int> HintPairs(const std::vector<int>& taps);
/// A hint list expanded back into single taps.
std::vector<int> TapsFromHints(const std::vector<int>& hints);

}  // namespace lk::solver
