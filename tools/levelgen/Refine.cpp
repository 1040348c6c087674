/*
 * Lowers battery limits one per round: each round compiles and solves the level as it stands, so
 * limits from earlier rounds shape the solution whose taps are counted next.
 */
#include "tools/levelgen/Refine.h"

#include <algorithm>

namespace lk::levelgen {

bool TightenVolts(const Recipe& recipe, int count, LevelDescription& level, const JudgeLimits& limits) {
  for (int i = 0; i < count; ++i) {
    const CompiledBoard board = Compile(level, "tighten");
    if (!board.error.empty()) return false;
    solver::SolveOptions options;
    options.maxStates = limits.maxStates;
    const solver::SolveResult solve = solver::Solve(board.model, options);
    if (!solve.solved) return false;
    std::vector<int> uses(level.batteryColors.size(), 0);
    for (int slot : solve.taps) ++uses[slot];
    // Batteries that already have a limit are passed over, and a tie goes to the lowest slot.
    int best = -1;
    for (size_t s = 0; s < uses.size(); ++s)
      if (level.batteryVolts[s] < 0 && (best < 0 || uses[s] > uses[best])) best = static_cast<int>(s);
    // One tap fewer than the easy way spends, but never fewer than the recipe allows.
    if (best < 0 || uses[best] - 1 < recipe.mix.volts.min) return false;
    // With 5 uses and volts 2 to 3, min(4, 3) sets 3.
    level.batteryVolts[best] = std::min(uses[best] - 1, recipe.mix.volts.max);
  }
  return true;
}

}  // namespace lk::levelgen
