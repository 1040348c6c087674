#include "tools/checker/LevelCheck.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "progress/TimerValues.h"
#include "tools/checker/GameRun.h"
#include "tools/solver/Mechanics.h"

namespace lk::check {

namespace {

constexpr int kLevelStars = 3;
constexpr float kPersonSecondsPerTap = 1.0f;
/// How long a single battery is tapped when the checker tries it alone.
constexpr int kLoneBatteryTaps = 48;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string CellText(const int cell[2]) { return "(" + std::to_string(cell[0]) + "," + std::to_string(cell[1]) + ")"; }

std::string TapList(const std::vector<int>& taps) {
  std::string text;
  for (int slot : taps) text += (text.empty() ? "" : " ") + std::to_string(slot);
  return text;
}

std::string HintText(const std::vector<int>& taps) {
  std::string text = "HINTS";
  for (int v : solver::HintPairs(taps)) text += "," + std::to_string(v);
  return text;
}

const char* OutcomeText(const solver::TapResult& r) {
  switch (r.outcome) {
    case solver::TapOutcome::Won: return "won";
    case solver::TapOutcome::Lost:
      return r.cause == solver::LossCause::String      ? "lost: the string breaks"
             : r.cause == solver::LossCause::Insulator ? "lost: an insulator catches a charge"
                                                       : "lost: a lone charge catches a charge";
    case solver::TapOutcome::Uncertain: return r.why;
    default: return "still playing";
  }
}

void CheckStarRules(LevelCheck& check, const solver::LevelModel& model) {
  if (check.name.Tutorial()) return;
  if (check.stars != kLevelStars)
    check.problems.push_back("it has " + std::to_string(check.stars) + " stars; a level has " +
                             std::to_string(kLevelStars));
  for (const solver::Star& star : model.stars) {
    bool general = star.color == 3;
    if (check.name.variant == 1 && !general) {
      check.problems.push_back("a general level's stars are all general stars (colour 3)");
      break;
    }
    if (check.name.variant == 2 && general) {
      check.problems.push_back("a coloured level's stars are all red or blue stars (colour 1 or 2)");
      break;
    }
  }
}

/// A level that one battery wins by itself is no puzzle.
void CheckNoLoneBattery(LevelCheck& check, const solver::LevelModel& model) {
  if (check.name.Tutorial()) return;
  for (int slot = 0; slot < model.slotCount; ++slot) {
    if (!model.slots[slot].tappable) continue;
    solver::Replay replay = solver::ReplayTaps(model, std::vector<int>(kLoneBatteryTaps, slot));
    if (replay.outcome == solver::TapOutcome::Won && (replay.state.stars & model.allStars) == model.allStars) {
      check.problems.push_back("tapping battery " + std::to_string(slot) + " alone wins it (" +
                               std::to_string(replay.played) + " taps)");
      return;
    }
  }
}

std::string GameOutcome(const SimResult& r) {
  std::string text = r.state;
  if (r.lost) text += " (" + r.enemy + ", charge " + std::to_string(r.chargeDied) + ")";
  return text + " with red " + CellText(r.red) + " blue " + CellText(r.blue) + " and " + std::to_string(r.stars) +
         " stars";
}

/// Everything but the stars and the hints: what makes a board the board it is.
std::string BoardKey(const LevelFile& file) {
  std::ostringstream key;
  for (const LevelRecord& r : file.records) {
    if (r.keyword == "COLLECTABLE_COLORED") continue;
    key << r.keyword;
    for (double v : r.values) key << ',' << v;
    key << ';';
  }
  for (int v : file.batteryColors) key << v << ',';
  key << ';';
  for (int v : file.batteryVolts) key << v << ',';
  return key.str();
}

}  // namespace

LevelName ReadLevelName(const std::string& stem) {
  LevelName name;
  name.stem = stem;
  if (stem == "a_1" || stem == "b_1") {
    name.number = stem == "a_1" ? -1 : 0;
    name.valid = true;
    return name;
  }
  int number = 0, variant = 0, used = 0;
  if (std::sscanf(stem.c_str(), "%d_%d%n", &number, &variant, &used) == 2 && used == static_cast<int>(stem.size()) &&
      number >= 1 && number <= TimerValues::MAX_LEVELS && (variant == 1 || variant == 2)) {
    name.number = number;
    name.variant = variant;
    name.valid = true;
  }
  return name;
}

LevelCheck PrepareLevel(const std::string& path, solver::LevelModel& model) {
  LevelCheck check;
  check.path = path;
  check.name = ReadLevelName(std::filesystem::path(path).stem().string());
  if (!check.name.valid)
    check.problems.push_back("the name is none of a_1, b_1, 1_1 ... 105_1, 1_2 ... 105_2");
  check.file = ParseLevelFile(ReadText(path), check.name.stem);
  if (!check.file.error.empty()) {
    check.problems.push_back("it does not load: " + check.file.error);
    return check;
  }
  check.grid = check.file.gridType;
  solver::CompileResult compiled = solver::CompileLevel(check.file, check.name.stem);
  model = std::move(compiled.model);
  check.stars = static_cast<int>(model.stars.size());
  check.pieces = solver::JoinNames(solver::LevelMechanics(model));
  if (!compiled.error.empty()) {
    check.problems.push_back("the solver cannot take it: " + compiled.error);
    return check;
  }
  check.modelTaken = true;
  return check;
}

void SolveLevel(LevelCheck& check, const solver::LevelModel& model, const solver::SolveOptions& options) {
  if (!check.modelTaken) return;
  check.solve = solver::Solve(model, options);
  if (!check.solve.solved) check.problems.push_back("the solver finds no solution: " + check.solve.failure);
  CheckStarRules(check, model);
  CheckNoLoneBattery(check, model);
  if (!check.file.hasHints) {
    check.problems.push_back("it has no HINTS record" +
                             (check.solve.solved ? "; a shortest one is " + HintText(check.solve.taps) : ""));
    return;
  }
  const std::vector<int> hints = solver::TapsFromHints(check.file.hints);
  check.hintTaps = static_cast<int>(hints.size());
  solver::Replay replay = solver::ReplayTaps(model, hints);
  const bool allStars = (replay.state.stars & model.allStars) == model.allStars;
  if (replay.outcome != solver::TapOutcome::Won || !allStars) {
    std::string what = replay.outcome == solver::TapOutcome::Won ? "won without every star"
                                                                 : std::string(OutcomeText(replay.last));
    check.problems.push_back("in the solver's model the hints do not win with every star: after tap " +
                             std::to_string(replay.played) + " of " + std::to_string(hints.size()) + ", " + what);
  }
  check.used = solver::JoinNames(solver::EventNames(replay.events));
  if (!check.solve.solved) return;
  const int optimal = static_cast<int>(check.solve.taps.size());
  if (check.hintTaps > optimal)
    check.problems.push_back("the hints take " + std::to_string(check.hintTaps) + " taps, the shortest solution " +
                             std::to_string(optimal) + ": " + HintText(check.solve.taps));
  else if (check.hintTaps < optimal && replay.outcome == solver::TapOutcome::Won && allStars)
    check.problems.push_back("the hints win in fewer taps than the solver's shortest solution (" +
                             std::to_string(optimal) + ")");
}

void PlayLevel(LevelCheck& check) {
  if (!check.file.error.empty() || !check.file.hasHints || !check.name.valid) return;
  const std::vector<int> taps = solver::TapsFromHints(check.file.hints);
  const int objective = check.name.variant;
  GameRun run = PlayInGame(check.path, check.name.stem, objective, HintTokens(check.file.hints));
  check.played = true;
  check.gameState = run.result.state;
  check.gameStars = run.result.stars;
  check.gameSeconds = run.result.seconds;
  if (!run.loadError.empty()) {
    check.gameProblems.push_back("the game's loader refuses it: " + run.loadError);
    return;
  }
  if (run.result.state != "WON" || run.result.stars != check.stars)
    check.gameProblems.push_back("in the game the hints end " + GameOutcome(run.result) + " (taps: " + TapList(taps) + ")");
  if (check.name.variant != 2) return;
  check.timerAllowed = TimerValues::ForLevel(check.name.number);
  check.timerNeeded = run.result.seconds + kPersonSecondsPerTap * static_cast<double>(taps.size());
  char needed[64];
  std::snprintf(needed, sizeof needed, "%.1f s", check.timerNeeded);
  if (check.timerNeeded > check.timerAllowed)
    check.gameProblems.push_back("at a tap a second the hints need " + std::string(needed) + ", the timer gives " +
                             std::to_string(check.timerAllowed) + " s");
  GameRun timed = PlayInGame(check.path, check.name.stem, 3, PacedTokens(taps, kPersonSecondsPerTap));
  if (timed.result.state != "WON" || timed.result.stars != check.stars)
    check.gameProblems.push_back("under the timer objective at a tap a second the hints end " + GameOutcome(timed.result));
}

void CheckLevelSet(std::vector<LevelCheck>& checks) {
  std::map<std::string, LevelCheck*> byName;
  std::map<std::string, std::string> boards;
  for (LevelCheck& check : checks) {
    byName[check.name.stem] = &check;
    if (!check.file.error.empty() || check.name.variant == 2) continue;
    auto [it, added] = boards.emplace(BoardKey(check.file), check.name.stem);
    if (!added) check.problems.push_back("its board is the board of " + it->second);
  }
  for (LevelCheck& check : checks) {
    if (check.name.variant != 2 || !check.file.error.empty()) continue;
    auto general = byName.find(std::to_string(check.name.number) + "_1");
    if (general == byName.end() || !general->second->file.error.empty()) continue;
    if (BoardKey(general->second->file) != BoardKey(check.file))
      check.problems.push_back("it is not the board of " + general->first + " with other stars");
  }
}

}  // namespace lk::check
