#include "tools/levelgen/Judge.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "solver/TapModel.h"
#include "solver/Trajectory.h"

namespace lk::levelgen {

namespace {

/// The focus piece's moments beyond this many add nothing to a board's score.
constexpr int kMomentsCounted = 6;

solver::SolveResult SolveBoard(const LevelDescription& level, const JudgeLimits& limits) {
  CompiledBoard board = Compile(level, "variant");
  if (!board.error.empty()) return {};
  solver::SolveOptions options;
  options.maxStates = limits.maxStates;
  return solver::Solve(board.model, options);
}

/// The board without its focus pieces (or with endless batteries), to see whether they matter.
LevelDescription Without(Focus focus, LevelDescription level) {
  switch (focus) {
    case Focus::Insulator: level.insulatorStatics.clear(); break;
    case Focus::Patrol: level.insulatorVaries.clear(); break;
    case Focus::Limited:
      for (int& v : level.batteryVolts) v = -1;
      break;
    case Focus::Lone: level.loneStatics.clear(); break;
    case Focus::Swinging: level.loneVaries.clear(); break;
    default: break;
  }
  return level;
}

/// The solution's events that show each kind of piece at work.
uint32_t FocusEvents(Focus focus) {
  switch (focus) {
    case Focus::Conductor: return solver::kEventConductorSingle;
    case Focus::Translator: return solver::kEventTranslator;
    case Focus::Bender: return solver::kEventBender;
    case Focus::Semiconductor:
    case Focus::SemiRun: return solver::kEventSemiconductorStep;
    case Focus::Cage: return solver::kEventCageOpen;
    default: return 0;
  }
}

/// The focus piece is needed: the solution uses it, or the board without it plays otherwise.
std::string FocusProblem(const Recipe& recipe, const LevelDescription& level, const solver::SolveResult& solve,
                         uint32_t events, const JudgeLimits& limits) {
  const Focus focus = recipe.focus;
  if (focus == Focus::None) return "";
  if (const uint32_t wanted = FocusEvents(focus)) {
    if (!(events & wanted)) return std::string("the solution does without the ") + FocusName(focus);
    return "";
  }
  const solver::SolveResult without = SolveBoard(Without(focus, level), limits);
  const size_t n = solve.taps.size();
  const bool changes = !without.solved || without.taps.size() != n;
  const bool shorter = without.solved && without.taps.size() < n;
  switch (focus) {
    case Focus::Insulator:
    case Focus::Patrol:
    case Focus::Limited:
      // These only forbid: the level must be longer because of them.
      return shorter ? "" : std::string("the ") + FocusName(focus) + " changes nothing";
    case Focus::Lone:
    case Focus::Swinging:
      return changes || (events & solver::kEventFieldPush)
                 ? ""
                 : std::string("the ") + FocusName(focus) + " changes nothing";
    default: return "";
  }
}

/// Whether the piece at `index` of one of the board's lists earns its place: without it the
/// solution no longer wins, or a shorter one appears.
template <typename List>
bool Matters(const LevelDescription& level, List LevelDescription::*list, size_t index, const std::vector<int>& taps,
             const JudgeLimits& limits) {
  LevelDescription without = level;
  (without.*list).erase((without.*list).begin() + static_cast<std::ptrdiff_t>(index));
  const CompiledBoard board = Compile(without, "without");
  if (!board.error.empty()) return true;
  const solver::Replay replay = solver::ReplayTaps(board.model, taps);
  if (replay.outcome != solver::TapOutcome::Won) return true;
  const solver::SolveResult shorter = SolveBoard(without, limits);
  return shorter.solved && shorter.taps.size() < taps.size();
}

/// The first piece standing on the board for nothing, by name ("" when every one matters).
std::string IdlePiece(const LevelDescription& level, const std::vector<int>& taps, const JudgeLimits& limits) {
  auto check = [&](auto list, const char* name) -> std::string {
    for (size_t i = 0; i < (level.*list).size(); ++i)
      if (!Matters(level, list, i, taps, limits)) return std::string("a ") + name + " changes nothing";
    return "";
  };
  for (const std::string& why :
       {check(&LevelDescription::blockers2, "wall"), check(&LevelDescription::blockers4, "wall"),
        check(&LevelDescription::insulatorStatics, "insulator"), check(&LevelDescription::insulatorVaries, "patrol"),
        check(&LevelDescription::loneStatics, "lone charge"), check(&LevelDescription::loneVaries, "swinging field"),
        check(&LevelDescription::conductorSingles, "conductor"),
        check(&LevelDescription::semiconductorSingles, "semiconductor")})
    if (!why.empty()) return why;
  return "";
}

/// Whether a charge standing on `cell` is next to (or on) the cell (row, col).
bool Beside(int cell, int row, int col) {
  return std::abs(solver::RowOf(cell) - row) <= 1 && std::abs(solver::ColOf(cell) - col) <= 1;
}

/// How many taps of the solution bring the focus piece into play: a ride on it or a step through
/// it, a tap on a battery that runs out, a charge coming to rest beside an insulator, a patrol's
/// lane or a lone charge.
int FocusMoments(Focus focus, const LevelDescription& level, const solver::LevelModel& model,
                 const std::vector<solver::Step>& steps) {
  int moments = 0;
  for (const solver::Step& s : steps) {
    bool counts = false;
    if (const uint32_t wanted = FocusEvents(focus)) counts = (s.events & wanted) != 0;
    auto besideAny = [&](const auto& list, auto cellOf) {
      for (const auto& piece : list)
        for (int c = 0; c < 2; ++c) {
          const auto [row, col] = cellOf(piece);
          if (Beside(s.after[c], row, col)) return true;
        }
      return false;
    };
    switch (focus) {
      case Focus::Limited: counts = model.slots[s.slot].volts >= 0; break;
      case Focus::Insulator:
        counts = besideAny(level.insulatorStatics, [](const auto& i) { return std::pair{i.row, i.col}; });
        break;
      case Focus::Patrol:
        counts = besideAny(level.insulatorVaries,
                           [](const auto& i) {
                             return std::pair{i.row, i.col};
                           }) ||
                 besideAny(level.insulatorVaries, [](const auto& i) {
                   return std::pair{i.targetRow, i.targetCol};
                 });
        break;
      case Focus::Lone:
        counts = (s.events & solver::kEventFieldPush) || besideAny(level.loneStatics, [](const auto& l) {
                   return std::pair{l.row, l.col};
                 });
        break;
      case Focus::Swinging:
        counts = (s.events & solver::kEventFieldPush) || besideAny(level.loneVaries, [](const auto& l) {
                   return std::pair{l.row, l.col};
                 });
        break;
      default: break;
    }
    moments += counts ? 1 : 0;
  }
  return moments;
}

/// A ride the solution never takes: its rails stand on the board for nothing.
std::string IdleRide(const LevelDescription& level, uint32_t events) {
  if (!level.conductorTranslators.empty() && !(events & solver::kEventTranslator))
    return "a translator changes nothing";
  if (!level.conductorBenders.empty() && !(events & solver::kEventBender)) return "a bender changes nothing";
  if (!level.semiconductorTranslators.empty() && !(events & solver::kEventSemiconductorStep))
    return "a semiconductor run changes nothing";
  return "";
}

}  // namespace

CompiledBoard Compile(const LevelDescription& level, const std::string& name) {
  CompiledBoard board;
  board.file = ParseLevelFile(WriteLevelFile(level), name);
  if (!board.file.error.empty()) {
    board.error = board.file.error;
    return board;
  }
  solver::CompileResult compiled = solver::CompileLevel(board.file, name);
  board.model = std::move(compiled.model);
  board.error = compiled.error;
  return board;
}

Verdict JudgeBoard(const Recipe& recipe, const LevelDescription& level, const JudgeLimits& limits) {
  Verdict v;
  const CompiledBoard board = Compile(level, std::to_string(recipe.level));
  if (!board.error.empty()) {
    v.why = board.error;
    return v;
  }
  if (solver::SingleBatteryWin(board.model) >= 0) {
    v.why = "one battery wins it";
    return v;
  }
  solver::SolveOptions options;
  options.maxStates = limits.maxStates;
  v.solve = solver::Solve(board.model, options);
  if (!v.solve.solved) {
    v.why = v.solve.failure;
    return v;
  }
  const int n = static_cast<int>(v.solve.taps.size());
  if (n < recipe.taps.min || n > recipe.taps.max) {
    v.why = "its shortest solution takes " + std::to_string(n) + " taps";
    return v;
  }
  const std::vector<solver::Step> steps = solver::Trajectory(board.model, v.solve.taps);
  uint32_t events = 0;
  std::set<int> batteries;
  int away = 0;
  for (const solver::Step& s : steps) {
    events |= s.events;
    batteries.insert(s.slot);
    for (int c = 0; c < 2; ++c)
      if (solver::CellDistance(s.after[c], board.model.bulbCell) >
          solver::CellDistance(s.before[c], board.model.bulbCell))
        ++away;
  }
  const int switches = static_cast<int>(solver::HintPairs(v.solve.taps).size() / 2);
  if (recipe.level >= 3 && batteries.size() < 3) {
    v.why = "its solution taps only " + std::to_string(batteries.size()) + " batteries";
    return v;
  }
  v.why = FocusProblem(recipe, level, v.solve, events, limits);
  if (!v.why.empty()) return v;
  v.why = IdlePiece(level, v.solve.taps, limits);
  if (v.why.empty()) v.why = IdleRide(level, events);
  if (!v.why.empty()) return v;
  const double target = (recipe.taps.min + recipe.taps.max) / 2.0;
  // A level that teaches a piece shows it at work as often as it can.
  const int moments = std::min(kMomentsCounted, FocusMoments(recipe.focus, level, board.model, steps));
  v.score = 2.0 * switches + 1.5 * away + 2.0 * static_cast<double>(batteries.size()) +
            std::log2(static_cast<double>(v.solve.states) + 1) - 3.0 * std::abs(n - target) +
            (recipe.teaches ? 3.0 : 1.5) * moments;
  v.accepted = true;
  v.hints = solver::SolveHints(board.model, v.solve, options);
  const int hintTaps = static_cast<int>(v.hints.taps.size());
  if (!v.hints.solved)
    v.hintsWhy = "in hint mode " + v.hints.failure;
  else if (hintTaps > recipe.taps.max)
    v.hintsWhy = "its hints take " + std::to_string(hintTaps) + " taps";
  return v;
}

}  // namespace lk::levelgen
