// The checks of one level file: it loads through the game's parser and loader, the solver finds
// its shortest solution that wins both when tapped and in hint mode, its hints are that solution
// (both ways in the model and in the real game, with every star), a timed variant fits its
// seconds, and the board keeps the level set's rules.
#pragma once

#include <string>
#include <vector>

#include "board/LevelFile.h"
#include "solver/Solver.h"

namespace lk::check {

/// A level file's name read as the level it is: "12_2" is level 12, variant 2; "a_1" and "b_1"
/// are the tutorial levels -1 and 0 (variant 0).
struct LevelName {
  std::string stem;
  int number = 0;
  int variant = 0;
  bool valid = false;
  bool Tutorial() const { return number <= 0; }
};

LevelName ReadLevelName(const std::string& stem);

struct LevelCheck {
  LevelName name;
  std::string path;
  LevelFile file;
  int grid = 0;
  int stars = 0;
  std::string pieces;  ///< what the board is made of
  std::string used;    ///< what the solution does with it

  solver::SolveResult solve;  ///< the shortest win both ways: what the hints must be
  bool modelTaken = false;    ///< the solver's model covers the board
  int hintTaps = -1;
  int playerTaps = -1;  ///< a player's shortest win without hints, when it is shorter (a lone charge's push)

  bool played = false;
  std::string gameState;
  int gameStars = 0;
  std::string hintModeState;  ///< the hints played in the game in hint mode
  int hintModeStars = 0;
  double gameSeconds = 0;
  int refusedTaps = 0;  ///< taps the game ignored while a charge's animation blended (tapped again)

  int timerAllowed = 0;    ///< seconds of the timer objective, 0 when the level has none
  double timerNeeded = 0;  ///< a person's time: a second before each tap, plus the moves

  std::vector<std::string> problems;      ///< found by the parser, the solver and the set's rules
  std::vector<std::string> gameProblems;  ///< found by playing in the game (kept apart: another thread)
  bool Passed() const { return problems.empty() && gameProblems.empty(); }
};

/// Reads and parses the file, and compiles the solver's model of it.
LevelCheck PrepareLevel(const std::string& path, solver::LevelModel& model);

/// The solver's part: the shortest solution that wins both ways, the hints replayed in the model
/// as a player taps them and in hint mode, and the design rules that need the model (no single
/// battery may win the level alone).
void SolveLevel(LevelCheck& check, const solver::LevelModel& model, const solver::SolveOptions& options);

/// The game's part: the hints played headless as a player would and in hint mode, tap by tap
/// against the model, and the timer objective.
void PlayLevel(LevelCheck& check, const solver::LevelModel& model);

/// Rules across files: a coloured variant is its general level's board, no two boards alike.
void CheckLevelSet(std::vector<LevelCheck>& checks);

}  // namespace lk::check
