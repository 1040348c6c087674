// Plays a level file in the real game, headless, from a fresh progress store: the same scene,
// loader, taps and frames as `lumenknot sim`.
#pragma once

#include <string>
#include <vector>

#include "app/SimCommand.h"

namespace lk::check {

struct GameRun {
  std::string loadError;  ///< what the game's loader said about the file ("" when it loaded)
  SimResult result;
};

/// Plays the tokens on the level file at `path` as the shipped level `as` ("12_2", "a_1") under
/// the objective (1 general, 2 coloured, 3 timer; 0 for the tutorials).
GameRun PlayInGame(const std::string& path, const std::string& as, int objective, const std::vector<SimToken>& tokens);

/// The hint taps, each given by a person who takes a second before it.
std::vector<SimToken> PacedTokens(const std::vector<int>& taps, float secondsPerTap);

}  // namespace lk::check
