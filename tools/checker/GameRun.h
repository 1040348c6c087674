// A level file open in the real game, headless, from a fresh progress store: the same scene,
// loader, taps and frames as `lumenknot sim`, played a few tokens at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/SimCommand.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace eng {
class Engine;
class HeadlessRunner;
}  // namespace eng

namespace lk::check {

class GamePlay {
 public:
  /// Opens the file at `path` as the shipped level `as` ("12_2", "a_1") under the objective
  /// (1 general, 2 coloured, 3 timer; 0 for the tutorials), over the given progress store (a
  /// fresh one in memory when null); in hint mode it starts as a level restarted for a hint does.
  GamePlay(const std::string& path, const std::string& as, int objective, bool hintMode = false,
           std::unique_ptr<eng::PreferenceStore> store = nullptr);
  ~GamePlay();
  GamePlay(const GamePlay&) = delete;
  GamePlay& operator=(const GamePlay&) = delete;

  /// Plays the tokens and waits until the board is at rest; the board then.
  SimResult Play(const std::vector<SimToken>& tokens);
  /// The board took a battery tap during the last Play (it ignores one while a charge's
  /// animation blends, or on a battery without volts).
  bool TapTaken() const { return m_tapTaken; }
  /// What the game's loader said about the file ("" when it loaded).
  std::string LoadError() const;
  /// Game time since the level opened.
  double Seconds() const;

 private:
  eng::LogCapture m_quiet;  // the game's debug lines; what matters comes back in the results
  std::string m_name;
  std::unique_ptr<eng::Engine> m_engine;
  std::unique_ptr<eng::HeadlessRunner> m_runner;
  double m_start = 0;
  bool m_tapTaken = false;
};

}  // namespace lk::check
