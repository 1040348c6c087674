// Plays a level in a headless engine for tests: writes the level text to a file, sets the
// shared state a menu would set (location, level, objective) and opens the game scene.
#pragma once

#include <string>

#include <memory>

#include "board/Game.h"
#include "engine/headless/HeadlessRunner.h"
#include "tests/support/TestEngine.h"

namespace lk::test {

struct LevelSetup {
  int location = 1;
  int level = 1;
  int objective = 1;
  /// Where templates and pictures come from; empty = a folder with none (pieces without art).
  std::string assetsDir;
  /// The level starts in hint mode, as one restarted for a hint does.
  bool hintMode = false;
};

/// The usual setup: a location, a level and an objective, pieces without art.
inline LevelSetup Playing(int location, int level = 1, int objective = 1) {
  LevelSetup s;
  s.location = location;
  s.level = level;
  s.objective = objective;
  return s;
}

/// The board hands its pieces out const; a test that arranges a board by hand reaches the piece
/// through its scene object.
template <class Piece>
Piece& Arrange(const Piece& piece) {
  return *piece.gameObject().template GetComponent<Piece>();
}

class GameHarness {
 public:
  GameHarness(const std::string& levelText, LevelSetup setup = {});
  ~GameHarness();
  Game& game() { return *m_game; }
  TestEngine& engine() { return m_engine; }
  eng::HeadlessRunner& runner() { return *m_runner; }
  void Step(int frames = 1) { m_runner->Step(frames); }
  void RunFor(float seconds);
  /// Waits until the board takes taps, then taps the battery in this slot with a real finger;
  /// once the level is won or lost it taps nothing (the scoreboard lies over the board).
  void TapBattery(int slot);
  /// Runs frames until no charge moves any more.
  void Settle();

 private:
  static eng::EngineConfig ConfigFor(const LevelSetup& setup, const TempDir& dir);
  TempDir m_dir;
  TestEngine m_engine;
  std::unique_ptr<eng::HeadlessRunner> m_runner;
  eng::Ref<Game> m_game;  // reads null once a test has taken the board away
};

/// A small 6 x 6 level: red at (2,3), blue at (4,3), bulb and its node at (3,3), all batteries endless.
/// The folder of the small battery templates tests use (tappable, with six volt icons).
std::string BoardFixtures();

std::string SmallLevel(const std::string& extraRecords = "");

/// The text of a level file kept with the tests (tests/fixtures/levels/NAME).
std::string LevelFixture(const std::string& name);

}  // namespace lk::test
