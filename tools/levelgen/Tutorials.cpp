#include "tools/levelgen/Tutorials.h"

#include <array>
#include <optional>
#include <vector>

#include "board/LevelWriter.h"
#include "engine/core/Random.h"
#include "solver/Trajectory.h"
#include "tools/checker/TutorialScript.h"
#include "tools/levelgen/Judge.h"
#include "tools/levelgen/Stars.h"
#include "tools/levelgen/Verify.h"

namespace lk::levelgen {

namespace {

constexpr int kRed = 1, kBlue = 2, kProp = 3;
using check::kTutorialMaxFinish;
using check::kTutorialRegions;
using check::kTutorialScriptTaps;

/// a_1: red starts in the top left corner, blue on the right; a wall stops blue from cutting the
/// corner to the bulb, so the scripted route is also a shortest one.
LevelDescription AttractionLevel() {
  LevelDescription d;
  d.gridType = 1;
  d.charges = {{kRed, 1, 1}, {kBlue, 3, 5}};
  d.batteryColors = {kRed, kProp, kBlue, kRed, kRed, kProp, kProp, kBlue};
  d.batteryVolts.assign(8, -1);
  d.bulb = {4, 3};
  d.nodes = {{4, 3, 4, 2, 4, 4}};
  d.blockers2 = {{3, 4, 4, 4}};
  // Blue battery below attracts red down, red battery below attracts blue down, red battery on
  // the left pushes red right, blue battery on the right pushes blue left, then the red battery
  // above sends red down and draws blue up onto the bulb.
  d.hints = {{2, 2}, {3, 2}, {4, 2}, {7, 2}, {0, 1}};
  return d;
}

/// The seed of the search for b_1's board.
constexpr uint64_t kRegionSeed = 20'240'001;
constexpr int kRegionBoardsTried = 400'000;
/// The seed of the tutorials' star cells.
constexpr uint64_t kStarSeed = 7;

std::vector<int> Expand(const std::vector<std::pair<int, int>>& hints) {
  std::vector<int> taps;
  for (const auto& [slot, count] : hints) taps.insert(taps.end(), count, slot);
  return taps;
}

/// b_1: a random small board (seeded) on which the region script, followed by a short finish,
/// is a shortest solution and in at least two regions both charges move at once.
std::optional<LevelDescription> RegionLevel() {
  eng::Random random(kRegionSeed);
  for (int tried = 0; tried < kRegionBoardsTried; ++tried) {
    LevelDescription d;
    d.gridType = 1;
    auto cell = [&] { return std::array<int, 2>{random.Range(1, 7), random.Range(1, 7)}; };
    const auto red = cell(), blue = cell(), bulb = cell();
    if (red == blue || red == bulb || blue == bulb) continue;
    d.charges = {{kRed, red[0], red[1]}, {kBlue, blue[0], blue[1]}};
    d.batteryColors.clear();
    for (int i = 0; i < 8; ++i) d.batteryColors.push_back(random.Range(kRed, kBlue + 1));
    d.batteryVolts.assign(8, -1);
    d.bulb = {bulb[0], bulb[1]};
    d.nodes = {{bulb[0], bulb[1], bulb[0], bulb[1] > 1 ? bulb[1] - 1 : 2, bulb[0], bulb[1] < 6 ? bulb[1] + 1 : 5}};
    const CompiledBoard board = Compile(d, "b_1");
    if (!board.error.empty() || solver::SingleBatteryWin(board.model) >= 0) continue;
    solver::SolveOptions options;
    const solver::SolveResult solve = solver::Solve(board.model, options);
    const int optimal = static_cast<int>(solve.taps.size());
    if (!solve.solved || optimal <= kTutorialScriptTaps || optimal > kTutorialScriptTaps + kTutorialMaxFinish) continue;
    // Every way through the script: each pair taps its region's batteries in one of four ways.
    for (int choice = 0; choice < 256; ++choice) {
      std::vector<int> taps;
      for (int t = 0; t < kTutorialScriptTaps; ++t) taps.push_back(kTutorialRegions[t / 2][(choice >> t) & 1]);
      const std::vector<solver::Step> script = solver::Trajectory(board.model, taps);
      if (script.size() != taps.size()) continue;
      int together = 0;
      for (int pair = 0; pair < 4; ++pair)
        together += (script[2 * pair].Moves(0) && script[2 * pair].Moves(1)) ||
                    (script[2 * pair + 1].Moves(0) && script[2 * pair + 1].Moves(1));
      if (together < 2) continue;
      solver::Replay replay = solver::ReplayTaps(board.model, taps);
      if (replay.outcome != solver::TapOutcome::Moved) continue;
      // The finish: the rest of a shortest solution from where the script leaves the board.
      for (int f = 0; f < 8 * 8; ++f) {
        std::vector<int> full = taps;
        full.push_back(f % 8);
        if (optimal == kTutorialScriptTaps + 2)
          full.push_back(f / 8);
        else if (f >= 8)
          break;
        solver::Replay end = solver::ReplayTaps(board.model, full);
        if (end.outcome != solver::TapOutcome::Won || end.played != optimal ||
            !check::TutorialScriptProblem(0, board.model, full).empty())
          continue;
        d.hints.clear();
        const std::vector<int> pairs = solver::HintPairs(full);
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) d.hints.emplace_back(pairs[i], pairs[i + 1]);
        return d;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

TutorialResult MakeTutorial(int level, const std::string& scratchDir) {
  TutorialResult t;
  t.stem = level < 0 ? "a_1" : "b_1";
  std::optional<LevelDescription> d = level < 0 ? std::optional<LevelDescription>(AttractionLevel()) : RegionLevel();
  if (!d) {
    t.why = "no board fits the region script";
    return t;
  }
  const CompiledBoard board = Compile(*d, t.stem);
  if (!board.error.empty()) {
    t.why = board.error;
    return t;
  }
  const std::vector<int> taps = Expand(d->hints);
  t.why = check::TutorialScriptProblem(level, board.model, taps);
  if (!t.why.empty()) return t;
  // Three stars on the script's way, as every level has.
  eng::Random random(kStarSeed);
  for (const auto& [row, col, colour] : PlaceStars(*d, taps, 1, random))
    d->collectables.push_back({row, col, colour, 1});
  t.text = WriteLevelFile(*d);
  const Verification v = VerifyLevel(t.stem, t.text, scratchDir);
  if (!v.passed) {
    t.why = "the checker refuses it: " + v.problems;
    return t;
  }
  t.taps = static_cast<int>(taps.size());
  t.made = true;
  return t;
}

}  // namespace lk::levelgen
