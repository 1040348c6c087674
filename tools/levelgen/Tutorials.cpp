#include "tools/levelgen/Tutorials.h"

#include <array>
#include <optional>
#include <vector>

#include "editor/LevelWriter.h"
#include "engine/core/Random.h"
#include "tools/levelgen/Judge.h"
#include "tools/levelgen/Stars.h"
#include "tools/levelgen/Verify.h"

namespace lk::levelgen {

namespace {

constexpr int kRed = 1, kBlue = 2, kProp = 3;
constexpr int kScriptTaps = 8;
constexpr int kMaxFinish = 2;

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

/// The influence regions of the small board in the order the tutorial highlights them: the top
/// band of rows, the right half of the columns, the bottom band, the left half; each is the lane
/// of the two batteries named.
constexpr std::array<std::array<int, 2>, 4> kRegionOrder = {{{4, 6}, {1, 3}, {5, 7}, {0, 2}}};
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

bool Moves(const Step& s, int charge) { return s.before[charge] != s.after[charge]; }

/// The taps move the charges as a_1's script says, then win within a short finish.
std::string CheckAttractionScript(const solver::LevelModel& m, const std::vector<int>& taps) {
  // For each pair: the battery's colour and the one charge (0 red, 1 blue) that moves.
  constexpr int kScript[4][2] = {{kBlue, 0}, {kRed, 1}, {kRed, 0}, {kBlue, 1}};
  const std::vector<Step> steps = Trajectory(m, taps);
  if (steps.size() != taps.size()) return "the script loses";
  for (int t = 0; t < kScriptTaps; ++t) {
    const int colour = kScript[t / 2][0], charge = kScript[t / 2][1];
    if (m.slots[steps[t].slot].color != colour || !Moves(steps[t], charge) || Moves(steps[t], 1 - charge))
      return "tap " + std::to_string(t + 1) + " does not do what the script says";
  }
  return "";
}

/// Each pair of taps uses the batteries of its region and moves a charge with every tap.
std::string CheckRegionScript(const std::vector<Step>& steps) {
  for (int t = 0; t < kScriptTaps; ++t) {
    const auto& region = kRegionOrder[t / 2];
    if (steps[t].slot != region[0] && steps[t].slot != region[1])
      return "tap " + std::to_string(t + 1) + " is outside its region";
    if (!Moves(steps[t], 0) && !Moves(steps[t], 1)) return "tap " + std::to_string(t + 1) + " moves nothing";
  }
  return "";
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
    d.bulb = bulb;
    d.nodes = {{bulb[0], bulb[1], bulb[0], bulb[1] > 1 ? bulb[1] - 1 : 2, bulb[0], bulb[1] < 6 ? bulb[1] + 1 : 5}};
    const CompiledBoard board = Compile(d, "b_1");
    if (!board.error.empty() || OneBatteryWins(board.model)) continue;
    solver::SolveOptions options;
    const solver::SolveResult solve = solver::Solve(board.model, options);
    const int optimal = static_cast<int>(solve.taps.size());
    if (!solve.solved || optimal <= kScriptTaps || optimal > kScriptTaps + kMaxFinish) continue;
    // Every way through the script: each pair taps its region's batteries in one of four ways.
    for (int choice = 0; choice < 256; ++choice) {
      std::vector<int> taps;
      for (int t = 0; t < kScriptTaps; ++t) taps.push_back(kRegionOrder[t / 2][(choice >> t) & 1]);
      const std::vector<Step> script = Trajectory(board.model, taps);
      if (script.size() != taps.size() || !CheckRegionScript(script).empty()) continue;
      int together = 0;
      for (int pair = 0; pair < 4; ++pair)
        together += (Moves(script[2 * pair], 0) && Moves(script[2 * pair], 1)) ||
                    (Moves(script[2 * pair + 1], 0) && Moves(script[2 * pair + 1], 1));
      if (together < 2) continue;
      solver::Replay replay = solver::ReplayTaps(board.model, taps);
      if (replay.outcome != solver::TapOutcome::Moved) continue;
      // The finish: the rest of a shortest solution from where the script leaves the board.
      for (int f = 0; f < 8 * 8; ++f) {
        std::vector<int> full = taps;
        full.push_back(f % 8);
        if (optimal == kScriptTaps + 2) full.push_back(f / 8);
        else if (f >= 8) break;
        solver::Replay end = solver::ReplayTaps(board.model, full);
        if (end.outcome != solver::TapOutcome::Won || end.played != optimal) continue;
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
  t.why = level < 0 ? CheckAttractionScript(board.model, taps) : CheckRegionScript(Trajectory(board.model, taps));
  if (!t.why.empty()) return t;
  // Three stars on the script's way, as every level has.
  eng::Random random(kStarSeed);
  for (const auto& [row, col, colour] : PlaceStars(*d, taps, 1, random)) d->collectables.push_back({row, col, colour, 1});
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
