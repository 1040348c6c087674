// `lumenknot sim`: plays a level headless from a list of taps, as a person would, and reports
// the final state of the board.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Engine;
class HeadlessRunner;
}  // namespace eng

namespace lk {

class Game;

struct SimOptions {
  std::string level;
  std::string taps;  ///< "4 4 0", "w1.5", "c3", or "hints"
  bool json = false;
  bool hintMode = false;
};

/// One step of a replay: a battery tap, a wait, or a charger drag onto a battery.
struct SimToken {
  enum class Kind { Tap, Wait, Charger } kind;
  int slot = 0;
  float seconds = 0;
};

/// Reads the tap list; false with a message for a malformed token.
bool ParseSimTokens(const std::string& text, std::vector<SimToken>& tokens, std::string& error);

/// The outcome of a replay.
struct SimResult {
  std::string level;
  std::string state;
  std::string enemy;  ///< "" while not lost
  int chargeDied = 0;
  bool lost = false;
  int red[2] = {0, 0}, blue[2] = {0, 0};
  std::vector<std::pair<int, int>> chain;
  std::vector<int> volts;
  int stars = 0;
  int taps = 0;
  long frames = 0;
  double seconds = 0;
  std::vector<std::string> log;  ///< one line per token
  std::string ToJson() const;
  std::string ToText() const;
};

/// Plays the tokens on the running game scene of the engine; with settle, it then waits until
/// nothing moves any more.
SimResult RunSim(eng::Engine& engine, eng::HeadlessRunner& runner, const std::string& level,
                 const std::vector<SimToken>& tokens, bool settle = true);

/// Plays one token on the running game scene as RunSim does, waiting for the board no later than
/// the game time `deadline`; `what` says what happened ("4: tapped; red (3,2) blue (4,4)"). False
/// when the token could not be played (the level is over, or the board never took it in time).
/// A tap given to the board counts in *taps.
bool PlaySimToken(eng::Engine& engine, eng::HeadlessRunner& runner, const SimToken& token, double deadline,
                  std::string& what, int* taps = nullptr);

/// Expands a level's hint list (battery, taps, ...) into single taps.
std::vector<SimToken> HintTokens(const std::vector<int>& hints);

}  // namespace lk
