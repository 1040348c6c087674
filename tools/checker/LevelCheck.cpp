/*
 * Takes one level through parsing, solving and playing, and gathers what it finds as text in a
 * LevelCheck. PrepareLevel must come first: it fills the parsed file, the star count and the model
 * that SolveLevel and PlayLevel work from. SolveLevel reports to problems and PlayLevel to
 * gameProblems, and neither reads a result the other writes, so their order does not matter.
 * CheckLevelSet compares the parsed files with each other and also appends to problems, so it must
 * not overlap with SolveLevel on the same checks.
 */
#include "tools/checker/LevelCheck.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <variant>

#include "board/LevelWriter.h"
#include "progress/TimerValues.h"
#include "solver/Mechanics.h"
#include "tools/checker/BoardCompare.h"
#include "tools/checker/GameRun.h"
#include "tools/checker/TutorialScript.h"

namespace lk::check {

namespace {

constexpr int kLevelStars = 3;
// Serves both as the pause before each tap of the timed play and as the time added per tap in
// timerNeeded, so the two estimates stay in step.
constexpr float kPersonSecondsPerTap = 1.0f;

std::string ReadText(const std::string& path) {
  std::string error;  // a file that cannot be read, or is too large, fails to parse below
  return ReadLevelFileText(path, path, error);
}

std::string CellText(const int cell[2]) { return "(" + std::to_string(cell[0]) + "," + std::to_string(cell[1]) + ")"; }

std::string HintText(const std::vector<int>& taps) {
  std::string text = "HINTS";
  for (int v : solver::HintPairs(taps)) text += "," + std::to_string(v);
  return text;
}

// For Uncertain the text is the result's own r.why; the others are literals. A loss that is
// neither the string's nor an insulator's falls through to the lone charge, and "still playing"
// covers hints that run out before the level ends.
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
  // A name that could not be read keeps number 0 and so leaves here as well; PrepareLevel has
  // already reported it.
  if (check.name.Tutorial()) return;
  if (check.stars != kLevelStars)
    check.problems.push_back("it has " + std::to_string(check.stars) + " stars; a level has " +
                             std::to_string(kLevelStars));
  // The breaks keep a colour rule to one message however many stars offend. A general level with
  // two stars of colours 3 and 1 gets two problems in all: one for the count, one for the colour.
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
  // Slot 0 is a real battery, so only a negative answer means that none wins alone.
  const int slot = solver::SingleBatteryWin(model);
  if (slot >= 0) check.problems.push_back("tapping battery " + std::to_string(slot) + " alone wins it");
}

// The enemy and the charge are added only for a loss.
std::string GameOutcome(const SimResult& r) {
  std::string text = r.state;
  if (r.lost) text += " (" + r.enemy + ", charge " + std::to_string(r.chargeDied) + ")";
  return text + " with red " + CellText(r.red) + " blue " + CellText(r.blue) + " and " + std::to_string(r.stars) +
         " stars";
}

/// Everything but the stars and the hints: what makes a board the board it is.
std::string BoardKey(const LevelFile& file) {
  // The records go in as they stand in the file, so the same pieces listed in another order give
  // another key.
  std::ostringstream key;
  for (const LevelRecord& r : file.records)
    if (!std::holds_alternative<CollectableColoredRecord>(r.piece)) key << RecordText(r.piece) << ';';
  for (int v : file.batteryColors) key << v << ',';
  // Marks where the colours end. Without it, colours 1,2 with volts 3 and colours 1 with volts 2,3
  // would both read "1,2,3,"; with it they are "1,2,;3," and "1,;2,3,".
  key << ';';
  for (int v : file.batteryVolts) key << v << ',';
  return key.str();
}

}  // namespace

// The number 0 alone does not tell b_1 from a name that failed to parse, since both carry it;
// valid does.
LevelName ReadLevelName(const std::string& stem) {
  LevelName name;
  name.stem = stem;
  if (stem == "a_1" || stem == "b_1") {
    name.number = stem == "a_1" ? -1 : 0;
    name.valid = true;
    return name;
  }
  int number = 0, variant = 0, used = 0;
  // %n stores the count of characters read and does not add to sscanf's result, hence the 2.
  // Comparing it with the length refuses a tail: "12_2" gives 12, 2 and used 4, which fits, while
  // "12_2x" also stops at 4 but is 5 long.
  if (std::sscanf(stem.c_str(), "%d_%d%n", &number, &variant, &used) == 2 && used == static_cast<int>(stem.size()) &&
      number >= 1 && number <= TimerValues::MAX_LEVELS && (variant == 1 || variant == 2)) {
    name.number = number;
    name.variant = variant;
    name.valid = true;
  }
  return name;
}

// A bad name is reported but does not stop the work; a parse or compile error does. Both of those
// returns leave modelTaken false, which makes SolveLevel do nothing and turns off the board
// comparison in PlayHints. On a parse error the caller's model is left untouched.
LevelCheck PrepareLevel(const std::string& path, solver::LevelModel& model) {
  LevelCheck check;
  check.path = path;
  check.name = ReadLevelName(std::filesystem::path(path).stem().string());
  if (!check.name.valid) check.problems.push_back("the name is none of a_1, b_1, 1_1 ... 105_1, 1_2 ... 105_2");
  check.file = ParseLevelFile(ReadText(path), check.name.stem);
  if (!check.file.error.empty()) {
    check.problems.push_back("it does not load: " + check.file.error);
    return check;
  }
  check.grid = check.file.gridType;
  solver::CompileResult compiled = solver::CompileLevel(check.file, check.name.stem);
  // Moved out before the compile error is looked at, so the star count and the pieces are filled
  // in for the report even when the solver cannot take the level.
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

namespace {

/// Where the hints, played on the model, fail to win with every star ("" when they win).
std::string ReplayProblem(const solver::LevelModel& model, const std::vector<int>& hints, solver::Replay& replay) {
  replay = solver::ReplayTaps(model, hints);
  // The stars are a bit mask. With allStars 7, a win holding 5 gives 5 & 7 = 5 and is a failure,
  // so the text below must tell a win without every star from a level that was not won.
  if (replay.outcome == solver::TapOutcome::Won && (replay.state.stars & model.allStars) == model.allStars) return "";
  const std::string what =
      replay.outcome == solver::TapOutcome::Won ? "won without every star" : std::string(OutcomeText(replay.last));
  return "after tap " + std::to_string(replay.played) + " of " + std::to_string(hints.size()) + ", " + what;
}

}  // namespace

void SolveLevel(LevelCheck& check, const solver::LevelModel& model, const solver::SolveOptions& options) {
  if (!check.modelTaken) return;
  // Two solutions come back: the player's, and one that must win in hint mode too. The branches
  // below report one problem at most, and playerTaps is set only when the player's way is strictly
  // shorter: 5 taps against 7 store 5, while 7 against 7 leave it at -1.
  const solver::HintSolve solved = solver::SolveForHints(model, options);
  check.solve = solved.hints;
  if (!solved.player.solved)
    check.problems.push_back("the solver finds no solution: " + check.solve.failure);
  else if (!check.solve.solved)
    check.problems.push_back("the solver finds no solution that also wins in hint mode: " + check.solve.failure);
  else if (solved.player.taps.size() < check.solve.taps.size())
    check.playerTaps = static_cast<int>(solved.player.taps.size());
  // Run ahead of the hints, so that a level without a HINTS record is still held to these rules.
  CheckStarRules(check, model);
  CheckNoLoneBattery(check, model);
  if (!check.file.hasHints) {
    check.problems.push_back("it has no HINTS record" +
                             (check.solve.solved ? "; a shortest one is " + HintText(check.solve.taps) : ""));
    return;
  }
  const std::vector<int> hints = solver::TapsFromHints(check.file.hints);
  check.hintTaps = static_cast<int>(hints.size());
  solver::Replay replay, guided;
  const std::string tapped = ReplayProblem(model, hints, replay);
  if (!tapped.empty())
    check.problems.push_back("in the solver's model the hints do not win with every star: " + tapped);
  const std::string inHintMode = ReplayProblem(solver::HintModeModel(model), hints, guided);
  if (!inHintMode.empty())
    check.problems.push_back(
        "in hint mode, where lone charges and insulators neither catch nor push, the hints do not win with every "
        "star: " +
        inHintMode);
  const bool bothWin = tapped.empty() && inHintMode.empty();
  // Names what happened in the plain replay, not the one in hint mode, and is filled in even when
  // that replay did not win.
  check.used = solver::JoinNames(solver::EventNames(replay.events));
  if (check.name.Tutorial()) {
    const std::string script = TutorialScriptProblem(check.name.number, model, hints);
    if (!script.empty()) check.problems.push_back(script);
  }
  // Without a solution there is no length to hold the hints to. Otherwise, with an optimum of 8,
  // hints of 10 taps are reported along with the shorter list. Hints of 6 are reported only if
  // they win both ways, since that contradicts the solver; if they fail, the replay messages above
  // have said so.
  if (!check.solve.solved) return;
  const int optimal = static_cast<int>(check.solve.taps.size());
  if (check.hintTaps > optimal)
    check.problems.push_back("the hints take " + std::to_string(check.hintTaps) +
                             " taps, the shortest solution that wins both ways " + std::to_string(optimal) + ": " +
                             HintText(check.solve.taps));
  else if (check.hintTaps < optimal && bothWin)
    check.problems.push_back("the hints win in fewer taps than the solver's shortest solution (" +
                             std::to_string(optimal) + ")");
}

namespace {

// When loadError is set no tap was played, and the other fields keep their defaults.
struct HintPlay {
  SimResult last;
  double seconds = 0;
  int refused = 0;  ///< taps the game ignored (a charge's animation was blending) and got again
  std::string loadError;
  std::string mismatch;  ///< the first tap where the game's board is not the model's
};

/// Plays the hint taps in the game, each after `pause` seconds, and after every tap holds the
/// game's board against the model's. A tap the game ignored (a charge's animation was blending)
/// is given again, as a player would.
HintPlay PlayHints(const LevelCheck& check, const solver::LevelModel& model, int objective, float pause,
                   bool hintMode = false) {
  HintPlay play;
  GamePlay game(check.path, check.name.stem, objective, hintMode);
  // No tokens: this only brings the opened board to rest, and gives the loop a first state to
  // test.
  SimResult before = game.Play({});
  play.loadError = game.LoadError();
  if (!play.loadError.empty()) return play;
  solver::BoardState board = solver::InitialState(model);
  solver::Canonicalize(model, board);
  // Comparing needs a compiled model, and it ends for good at the first tap whose outcome the
  // model calls uncertain, because the later boards build on that one. The taps themselves go on,
  // so the final state and the time are still the game's.
  bool comparing = check.modelTaken;
  const std::vector<int> taps = solver::TapsFromHints(check.file.hints);
  for (size_t i = 0; i < taps.size() && before.state != "WON" && before.state != "LOST"; ++i) {
    solver::BoardState next = board;
    const solver::TapResult r = solver::ApplyTap(model, next, taps[i]);
    // An ignored tap is compared as a move, since the level is still in play after it.
    const solver::TapOutcome outcome = r.outcome == solver::TapOutcome::Ignored ? solver::TapOutcome::Moved : r.outcome;
    comparing = comparing && outcome != solver::TapOutcome::Uncertain;
    std::vector<SimToken> tokens;
    if (pause > 0) tokens.push_back({SimToken::Kind::Wait, 0, pause});
    tokens.push_back({SimToken::Kind::Tap, taps[i], 0});
    SimResult after = game.Play(tokens);
    // Gives at most three repeats, and none for a tap that the model ignores too. Each repeat adds
    // one to refused, so a tap taken at the third try adds 2. Repeats carry no pause of their own.
    for (int again = 0; again < 3 && r.outcome != solver::TapOutcome::Ignored && !game.TapTaken(); ++again) {
      ++play.refused;
      after = game.Play({{SimToken::Kind::Tap, taps[i], 0}});
    }
    if (comparing) {
      std::string diff = Differences(model, next, outcome, r, after);
      if (!diff.empty() && play.mismatch.empty())
        play.mismatch = "after tap " + std::to_string(i + 1) + " (battery " + std::to_string(taps[i]) + ") " + diff;
    }
    before = after;
    board = next;
  }
  play.last = before;
  play.seconds = game.Seconds();
  return play;
}

}  // namespace

// Opens up to three games: plain, in hint mode, and for variant 2 under the timer. A compiled
// model is not required; without one the hints are played and only the comparison is left out. If
// the loader refuses the file, the other two games are skipped.
void PlayLevel(LevelCheck& check, const solver::LevelModel& model) {
  if (!check.file.error.empty() || !check.file.hasHints || !check.name.valid) return;
  const int taps = static_cast<int>(solver::TapsFromHints(check.file.hints).size());
  // The variant doubles as the objective, since 0, 1 and 2 mean the same in both. The pause is 0,
  // so run.seconds holds the time of the moves alone, which timerNeeded builds on.
  HintPlay run = PlayHints(check, model, check.name.variant, 0);
  check.played = true;
  check.gameState = run.last.state;
  check.gameStars = run.last.stars;
  check.gameSeconds = run.seconds;
  check.refusedTaps = run.refused;
  if (!run.loadError.empty()) {
    check.gameProblems.push_back("the game's loader refuses it: " + run.loadError);
    return;
  }
  if (run.last.state != "WON" || run.last.stars != check.stars)
    check.gameProblems.push_back("in the game the hints end " + GameOutcome(run.last));
  if (!run.mismatch.empty()) check.gameProblems.push_back("the game and the solver's model part: " + run.mismatch);
  // A bought hint leads to the win as well (the tutorials show the way and need no stars).
  HintPlay guided = PlayHints(check, solver::HintModeModel(model), check.name.variant, 0, true);
  check.hintModeState = guided.last.state;
  check.hintModeStars = guided.last.stars;
  check.refusedTaps += guided.refused;
  if (guided.last.state != "WON" || (!check.name.Tutorial() && guided.last.stars != check.stars))
    check.gameProblems.push_back("in the game in hint mode the hints end " + GameOutcome(guided.last));
  if (!guided.mismatch.empty())
    check.gameProblems.push_back("in hint mode the game and the solver's model part: " + guided.mismatch);
  if (check.name.variant != 2) return;
  check.timerAllowed = TimerValues::ForLevel(check.name.number);
  // With 20.5 s of moves and 12 taps this is 20.5 + 1 * 12 = 32.5 s, which is too long for a timer
  // of 32 s and fits one of 33.
  check.timerNeeded = run.seconds + kPersonSecondsPerTap * taps;
  char needed[64];
  std::snprintf(needed, sizeof needed, "%.1f s", check.timerNeeded);
  if (check.timerNeeded > check.timerAllowed)
    check.gameProblems.push_back("at a tap a second the hints need " + std::string(needed) + ", the timer gives " +
                                 std::to_string(check.timerAllowed) + " s");
  // The sum above is an estimate; here the pauses pass on the game's clock under objective 3, the
  // timer, and the hints must still win with every star.
  HintPlay timed = PlayHints(check, model, 3, kPersonSecondsPerTap);
  check.refusedTaps += timed.refused;
  if (timed.last.state != "WON" || timed.last.stars != check.stars)
    check.gameProblems.push_back("under the timer objective at a tap a second the hints end " +
                                 GameOutcome(timed.last));
}

// Works in two passes, so that a coloured level finds its general one wherever it stands in the
// list. The map points into checks, which must not grow or shrink meanwhile.
void CheckLevelSet(std::vector<LevelCheck>& checks) {
  std::map<std::string, LevelCheck*> byName;
  std::map<std::string, std::string> boards;
  for (LevelCheck& check : checks) {
    byName[check.name.stem] = &check;
    // Coloured levels stay out of the search for twins, as they are meant to share a board. Of
    // several equal boards the first in the list is kept, and each later one is reported against
    // it.
    if (!check.file.error.empty() || check.name.variant == 2) continue;
    auto [it, added] = boards.emplace(BoardKey(check.file), check.name.stem);
    if (!added) check.problems.push_back("its board is the board of " + it->second);
  }
  for (LevelCheck& check : checks) {
    if (check.name.variant != 2 || !check.file.error.empty()) continue;
    auto general = byName.find(std::to_string(check.name.number) + "_1");
    // With no general level to compare, or one that did not parse, nothing is said here; the parse
    // error already stands under the general level's own name.
    if (general == byName.end() || !general->second->file.error.empty()) continue;
    if (BoardKey(general->second->file) != BoardKey(check.file))
      check.problems.push_back("it is not the board of " + general->first + " with other stars");
  }
}

}  // namespace lk::check
