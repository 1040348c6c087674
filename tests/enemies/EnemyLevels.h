// Small 6 x 6 levels for the enemy tests: the two charges, the eight battery colours (slots 0-7:
// top left, top right, bottom left, bottom right, left upper, left lower, right upper, right
// lower; all endless), the bulb and its node in the middle, and the enemies under test.
#pragma once

#include <cctype>
#include <string>

#include "board/Charge.h"
#include "board/Game.h"
#include "tests/support/GameHarness.h"

namespace lk::test {

inline std::string EnemyLevel(const std::string& red, const std::string& blue, const std::string& colors,
                              const std::string& records) {
  return "GRID_TYPE,1,\nCHARGE,1," + red + ",\nCHARGE,2," + blue + ",\nBATTERY_COLORS," + colors +
         ",\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,4,4,\nNODE,4,4,4,3,4,5,\n" + records;
}

/// Tappable batteries, every other piece without art.
inline LevelSetup WithBatteries() {
  LevelSetup s;
  s.assetsDir = BoardFixtures();
  return s;
}

/// The game's own art, for the animations and effects.
inline LevelSetup WithGameArt() {
  LevelSetup s;
  s.assetsDir = LK_ASSETS_DIR;
  return s;
}

/// Runs frames until the board plays (1.8 s after the start); returns the game time then.
inline double RunUntilPlaying(GameHarness& h) {
  for (int i = 0; i < 600 && h.game().Play().State() != Game::GameState::PLAYING; ++i) h.Step();
  return h.engine()->GetClock().Time();
}

inline double Now(GameHarness& h) { return h.engine()->GetClock().Time(); }

inline const Charge& Red(GameHarness& h) { return *h.game().Pieces().RedCharge(); }
inline const Charge& Blue(GameHarness& h) { return *h.game().Pieces().BlueCharge(); }

/// A test name from a case's description ("red onto it" -> "red_onto_it").
inline std::string CaseName(std::string what) {
  for (char& ch : what)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return what;
}

}  // namespace lk::test
