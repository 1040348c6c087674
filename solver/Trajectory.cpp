/*
 * Replays taps one after another on a single running board, so each step starts from what the
 * previous tap left, and notes both charges' cells around each ApplyTap call.
 */
#include "solver/Trajectory.h"

#include <cstdlib>

#include "solver/Solver.h"
#include "solver/TapModel.h"

namespace lk::solver {

int CellDistance(int a, int b) { return std::abs(RowOf(a) - RowOf(b)) + std::abs(ColOf(a) - ColOf(b)); }

std::vector<Step> Trajectory(const LevelModel& model, const std::vector<int>& taps) {
  std::vector<Step> steps;
  BoardState state = InitialState(model);
  Canonicalize(model, state);
  for (int slot : taps) {
    Step step;
    step.slot = slot;
    for (int c = 0; c < 2; ++c) step.before[c] = state.charge[c].cell;
    // Taken before ApplyTap, which changes the state in place.
    const bool wasInSemi[2] = {state.charge[0].inSemi, state.charge[1].inSemi};
    const TapResult r = ApplyTap(model, state, slot);
    step.events = r.events;
    for (int c = 0; c < 2; ++c) {
      step.after[c] = state.charge[c].cell;
      step.plainMove[c] = !wasInSemi[c] && !state.charge[c].inSemi && CellDistance(step.before[c], step.after[c]) == 1;
    }
    steps.push_back(step);
    // The step is already stored, so the tap that ends the run is in the result too.
    if (r.outcome != TapOutcome::Moved) break;
  }
  return steps;
}

}  // namespace lk::solver
