/*
 * Compiles level text into a solver model and, separately, replays taps on one running game
 * engine, so tests can compare the two.
 */
#include "tests/solver/GameCompare.h"

#include "board/LevelFile.h"

namespace lk::test {

solver::LevelModel ModelOf(const std::string& levelText, std::string* error) {
  solver::CompileResult compiled = solver::CompileLevel(ParseLevelFile(levelText, "inline"), "inline");
  if (error) *error = compiled.error;
  // Callers may pass no `error` and test the name alone, so a failed compile must not leave one
  // set.
  if (!compiled.error.empty()) compiled.model.name.clear();
  return compiled.model;
}

namespace {

LevelSetup SessionSetup(int location, bool hintMode) {
  LevelSetup setup = Playing(location);
  setup.hintMode = hintMode;
  return setup;
}

}  // namespace

GameSession::GameSession(const std::string& levelText, int location, bool hintMode)
    : m_harness(std::make_unique<GameHarness>(levelText, SessionSetup(location, hintMode))) {}

SimResult GameSession::Tap(int slot) {
  return RunSim(*m_harness->engine(), m_harness->runner(), "inline", {{SimToken::Kind::Tap, slot, 0}});
}

SimResult GameSession::Play(const std::vector<int>& slots) {
  SimResult last;
  // Taps build on the same engine's board; an empty list returns a default SimResult.
  for (int slot : slots) last = Tap(slot);
  return last;
}

}  // namespace lk::test
