/*
 * Holds the hints of the two tutorials to the steps their scripts teach. TutorialScriptProblem
 * first checks the number of taps, then has the solver trace them into steps, and passes these to
 * the check for a_1 or b_1. The first tap that departs from the script is reported; an empty
 * string means that all is well.
 */
#include "tools/checker/TutorialScript.h"

#include "solver/Trajectory.h"

namespace lk::check {

namespace {

constexpr int kRed = 1, kBlue = 2;
constexpr int kRedCharge = 0, kBlueCharge = 1;

std::string TapProblem(int tap, const std::string& what) {
  return "tutorial tap " + std::to_string(tap + 1) + " " + what;
}

/// a_1: each pair of taps names the battery's colour and the one charge that must move; the
/// colours make the move an attraction or a repulsion.
std::string AttractionScriptProblem(const solver::LevelModel& model, const std::vector<solver::Step>& steps) {
  struct Pair {
    int color, charge;
    const char* what;
  };
  constexpr Pair kScript[4] = {{kBlue, kRedCharge, "a blue battery attracting the red charge"},
                               {kRed, kBlueCharge, "a red battery attracting the blue charge"},
                               {kRed, kRedCharge, "a red battery repelling the red charge"},
                               {kBlue, kBlueCharge, "a blue battery repelling the blue charge"}};
  // Two taps share a row: 0 and 1 use row 0, 6 and 7 use row 3, so the four rows allow for at most
  // 8 scripted taps.
  for (int t = 0; t < kTutorialScriptTaps; ++t) {
    const Pair& want = kScript[t / 2];
    const solver::Step& s = steps[t];
    // 1 - want.charge is the other charge, as the two are 0 and 1; it must stay put.
    if (model.slots[s.slot].color != want.color || !s.Moves(want.charge) || s.Moves(1 - want.charge))
      return TapProblem(t, std::string("should be ") + want.what + " and nothing else");
  }
  return "";
}

/// b_1: each pair of taps uses its region's batteries, and every tap moves a charge.
std::string RegionScriptProblem(const std::vector<solver::Step>& steps) {
  for (int t = 0; t < kTutorialScriptTaps; ++t) {
    const auto& region = kTutorialRegions[t / 2];
    const solver::Step& s = steps[t];
    if (s.slot != region[0] && s.slot != region[1])
      return TapProblem(t, "should use battery " + std::to_string(region[0]) + " or " + std::to_string(region[1]) +
                               " (region " + std::to_string(t / 2 + 1) + ")");
    if (!s.Moves(kRedCharge) && !s.Moves(kBlueCharge)) return TapProblem(t, "moves no charge");
  }
  return "";
}

}  // namespace

std::string TutorialScriptProblem(int level, const solver::LevelModel& model, const std::vector<int>& taps) {
  // Cast before subtracting, so that a list shorter than the script gives a negative finish rather
  // than a huge unsigned one.
  const int finish = static_cast<int>(taps.size()) - kTutorialScriptTaps;
  if (finish < 1 || finish > kTutorialMaxFinish)
    return "the tutorial's hints are its " + std::to_string(kTutorialScriptTaps) +
           " scripted taps and a finish of 1 to " + std::to_string(kTutorialMaxFinish) + ", not " +
           std::to_string(taps.size()) + " taps";
  const std::vector<solver::Step> steps = solver::Trajectory(model, taps);
  // The trace can be shorter than the taps. This also guarantees that steps[t] exists for every
  // scripted tap in both checks.
  if (static_cast<int>(steps.size()) <= kTutorialScriptTaps)
    return "the tutorial's script ends the level before its finish";
  return level < 0 ? AttractionScriptProblem(model, steps) : RegionScriptProblem(steps);
}

}  // namespace lk::check
