/*
 * Replays battery taps, waits and charger drags on the running Game, frame by frame, and reports
 * where the board ended up. Tokens are made by ParseSimTokens or HintTokens; RunSim passes them
 * one by one to PlaySimToken and stops at the first that cannot be played. All waiting goes
 * through Replay::StepUntil, which is bounded by a deadline in game time, so a board that never
 * settles cannot hang the run. RunSim then copies the final state into a SimResult, which can be
 * written as JSON or as text.
 */
#include "app/SimCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "board/Charge.h"
#include "board/Game.h"
#include "board/Node.h"
#include "engine/core/Engine.h"
#include "engine/core/PrintableText.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "pieces/Battery.h"

namespace lk {

bool ParseSimTokens(const std::string& text, std::vector<SimToken>& tokens, std::string& error) {
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    SimToken t{SimToken::Kind::Tap};
    const char* begin = word.data();
    const char* end = word.data() + word.size();
    // "w1.5" is a wait of 1.5 seconds: the number is read from the character after the w.
    // from_chars also accepts "inf" and "nan", hence the isfinite test.
    if (word[0] == 'w') {
      t.kind = SimToken::Kind::Wait;
      auto [p, ec] = std::from_chars(begin + 1, end, t.seconds);
      if (ec != std::errc() || p != end || !std::isfinite(t.seconds) || t.seconds < 0 || t.seconds > 600) {
        error = "bad wait '" + word + "' (use wS, S seconds)";
        return false;
      }
    } else {
      // "c3" steps over the c and reads slot 3 for the charger, while a plain "3" stays a tap on
      // that slot.
      if (word[0] == 'c') {
        t.kind = SimToken::Kind::Charger;
        ++begin;
      }
      auto [p, ec] = std::from_chars(begin, end, t.slot);
      if (ec != std::errc() || p != end || t.slot < 0 || t.slot > 9) {
        error = "bad tap '" + word + "' (use a battery slot 0 to 9, wS or cN)";
        return false;
      }
    }
    tokens.push_back(t);
  }
  return true;
}

// The list holds pairs of slot and number of taps: {4, 2, 0, 1} becomes the taps 4, 4, 0. A last
// entry without a partner is ignored.
std::vector<SimToken> HintTokens(const std::vector<int>& hints) {
  std::vector<SimToken> tokens;
  for (size_t i = 0; i + 1 < hints.size(); i += 2)
    for (int k = 0; k < hints[i + 1]; ++k) tokens.push_back({SimToken::Kind::Tap, hints[i], 0});
  return tokens;
}

namespace {

// Game seconds allowed for a whole RunSim, not for each token.
constexpr double kMaxSeconds = 600;

bool Finished(const Game& g) { return g.Play().IsOver(); }

// A charge that does not exist counts as standing still.
bool AnyChargeMoving(const Game& g) {
  return g.Play().Moving() || (g.Pieces().RedCharge() && g.Pieces().RedCharge()->m_moving) ||
         (g.Pieces().BlueCharge() && g.Pieces().BlueCharge()->m_moving);
}

/// The board reads taps and this battery takes them. A charge may still be blending between two
/// animations: the board keeps a tap given then and plays it when the blend ends, as for a person.
bool ReadyForTap(const Game& g, const Battery* battery) {
  return g.Play().State() == Game::GameState::PLAYING && !AnyChargeMoving(g) && battery &&
         !battery->m_batteryCharging && !battery->m_charging;
}

const char* StateName(Game::GameState s) {
  // Indexed by the enum's value, so the names must keep the order of Game::GameState.
  static const char* const names[] = {"INITIALIZING", "PLAYING", "LOST", "WON", "CHARGING", "TUTORIAL_POPUP"};
  return names[static_cast<int>(s)];
}

const char* EnemyName(Game::ScoreBoard_Enemy e) {
  // Must keep the order of Game::ScoreBoard_Enemy, as it is indexed by value.
  static const char* const names[] = {"TIMER", "STRING", "INSULATOR", "LONE_CHARGE"};
  return names[static_cast<int>(e)];
}

// Ties the engine's clock and scene to the runner that advances them. The Game is looked up on
// each use instead of being kept, so a scene that no longer has one ends a wait. m_deadline starts
// at 0 and has to be set before any StepUntil, or no time is left.
class Replay {
 public:
  Replay(eng::Engine& engine, eng::HeadlessRunner& runner) : m_engine(engine), m_runner(runner) {}

  Game* game() const { return m_engine.GetScene().FindComponent<Game>("Game"); }
  bool TimeLeft() const { return m_engine.GetClock().Time() < m_deadline; }

  /// Runs frames until the condition holds, the level ends, or time runs out; true when it held.
  template <class Condition>
  bool StepUntil(Condition condition) {
    while (TimeLeft()) {
      Game* g = game();
      if (!g) return false;
      // The condition is tested before the end of the level, so one that comes true in the same
      // frame the level ends still counts as held. If it holds at the start, no frame is run.
      if (condition(*g)) return true;
      if (Finished(*g)) return false;
      m_runner.Step();
    }
    return false;
  }

  void Step() { m_runner.Step(); }
  eng::Engine& m_engine;
  eng::HeadlessRunner& m_runner;
  double m_deadline = 0;  ///< game time after which nothing more is waited for
};

std::string CellText(int row, int col) { return "(" + std::to_string(row) + "," + std::to_string(col) + ")"; }

}  // namespace

// The result tells whether the replay can go on, not whether the move worked: a refused tap, an
// empty battery or a slot without a battery return true and are told apart only by `what`.
bool PlaySimToken(eng::Engine& engine, eng::HeadlessRunner& runner, const SimToken& token, double deadline,
                  std::string& what, int* taps) {
  Replay replay(engine, runner);
  replay.m_deadline = deadline;
  Game* g = replay.game();
  if (!g || Finished(*g) || !replay.TimeLeft()) {
    what = "the level is over";
    return false;
  }
  if (token.kind == SimToken::Kind::Wait) {
    double until = engine.GetClock().Time() + token.seconds;
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost one
    // frame more. The wait also ends early with the level or the deadline; the next token then
    // reports that the level is over.
    replay.StepUntil([&](const Game&) { return engine.GetClock().Time() >= until - 1e-9; });
    what = "w" + std::to_string(token.seconds) + ": waited";
    return true;
  }
  if (token.slot >= static_cast<int>(g->Pieces().Batteries().size())) {
    what = std::to_string(token.slot) + ": no battery in this slot";
    return true;
  }
  eng::Ref<Battery> battery = g->Pieces().Batteries()[token.slot];
  if (token.kind == SimToken::Kind::Tap) {
    int voltsBefore = battery ? battery->m_volts : 0;
    if (!replay.StepUntil([&](const Game& game) { return ReadyForTap(game, battery.get()); })) {
      what = std::to_string(token.slot) + ": the board never took the tap";
      return false;
    }
    // Read after the wait and right before the tap, so that a change in the count can be put down
    // to this tap.
    int before = g->Play().TapsAccepted();
    runner.TapAtWorld(battery->gameObject().Position());
    while (runner.GesturesPending()) replay.Step();
    // The board may keep the tap until a blend ends. Comparing TapsAccepted before that would call
    // a tap refused that is still to be played.
    replay.StepUntil([](const Game& game) { return !game.HasKeptTap(); });
    if (taps) ++*taps;
    Game* after = replay.game();
    // "empty battery" needs zero volts both before and after. A battery that this tap took from 1
    // to 0 is judged by the count of accepted taps instead.
    what = !after || !battery                          ? "tapped"
           : battery->m_volts == 0 && voltsBefore == 0 ? "empty battery"
           : after->Play().TapsAccepted() == before    ? "refused"
                                                       : "tapped";
    g = replay.game();
    if (g)
      what += "; red " + CellText(g->Pieces().RedCharge()->m_targetRow, g->Pieces().RedCharge()->m_targetCol) +
              " blue " + CellText(g->Pieces().BlueCharge()->m_targetRow, g->Pieces().BlueCharge()->m_targetCol);
    what = std::to_string(token.slot) + ": " + what;
    return true;
  }
  bool ready = replay.StepUntil(
      [](const Game& game) { return game.Play().State() == Game::GameState::PLAYING && !AnyChargeMoving(game); });
  eng::Camera* camera = engine.MainCamera();
  if (!ready || !camera) {
    what = "c" + std::to_string(token.slot) + ": the board never took the charger";
    return false;
  }
  // The charger button sits at the bottom left of the screen; drag from there to the battery.
  eng::Vec2 from{engine.ScreenWidth() * 0.12f, engine.ScreenHeight() * 0.93f};
  eng::Vec2 screen = camera->WorldToScreen(battery->gameObject().Position());
  // The camera's y runs up from the bottom while gestures count down from the top: on a screen
  // 1920 high, 400 becomes 1520.
  eng::Vec2 to{screen.x, engine.ScreenHeight() - screen.y};
  int voltsBefore = battery->m_volts;
  runner.Drag(from, to, 20);
  // The order matters: this frame puts the finger down, the click is then reported to the board,
  // and only afterwards do the remaining frames carry the drag to the battery.
  replay.Step();  // the finger is down on the charger button
  if (Game* game = replay.game()) game->OnChargerBtnClick();
  while (runner.GesturesPending()) replay.Step();
  replay.Step();
  what = "c" + std::to_string(token.slot) + ": " +
         (battery && battery->m_charging ? "recharging from " + std::to_string(voltsBefore) : "refused");
  return true;
}

SimResult RunSim(eng::Engine& engine, eng::HeadlessRunner& runner, const std::string& level,
                 const std::vector<SimToken>& tokens, bool settle) {
  Replay replay(engine, runner);
  // Time and frame count are taken before the first step, so the frame that builds the level is
  // part of the totals.
  const double startTime = engine.GetClock().Time();
  replay.m_deadline = startTime + kMaxSeconds;
  const int64_t startFrame = engine.GetClock().FrameCount();
  runner.Step();  // the board builds the level in its first frame
  SimResult result;
  result.level = level;

  for (const SimToken& token : tokens) {
    std::string what;
    bool played = PlaySimToken(engine, runner, token, replay.m_deadline, what, &result.taps);
    // Compares with the exact text PlaySimToken sets, so the two must be changed together. Tokens
    // left over after the end of the level leave no line in the log.
    if (what != "the level is over") result.log.push_back(what);
    if (!played) break;
  }
  // Let everything come to rest.
  if (settle) replay.StepUntil([](const Game& game) { return !AnyChargeMoving(game); });
  // One more frame gives the board the chance to start a follow-up move once the charges rest;
  // that move is then waited out as well.
  if (Game* g = replay.game(); settle && g && !Finished(*g)) {
    replay.Step();
    replay.StepUntil([](const Game& game) { return !AnyChargeMoving(game); });
  }

  Game* g = replay.game();
  if (g) {
    result.state = StateName(g->Play().State());
    result.lost = g->Play().State() == Game::GameState::LOST;
    if (result.lost) {
      result.enemy = EnemyName(g->Result().Enemy());
      result.chargeDied = g->Result().ChargeDied();
    }
    if (g->Pieces().RedCharge())
      result.red[0] = g->Pieces().RedCharge()->m_row, result.red[1] = g->Pieces().RedCharge()->m_col;
    if (g->Pieces().BlueCharge())
      result.blue[0] = g->Pieces().BlueCharge()->m_row, result.blue[1] = g->Pieces().BlueCharge()->m_col;
    if (g->Pieces().RedCharge()) {
      eng::GameObject* element = g->Pieces().RedCharge()->m_anchorGO.get();
      // Follows the anchors from the red charge and records each node, ending at the first element
      // that is not a node. The guard stops a chain that loops back on itself: with 3 nodes there
      // are at most 4 passes.
      for (size_t guard = 0; element && guard <= g->Pieces().Nodes().size(); ++guard) {
        Node* node = element->GetComponent<Node>();
        if (!node) break;
        result.chain.emplace_back(node->m_row, node->m_col);
        element = node->m_anchorGO.get();
      }
    }
    // A missing battery is entered as 0, so the position in the list remains the slot number.
    for (auto& battery : g->Pieces().Batteries()) result.volts.push_back(battery ? battery->m_volts : 0);
    result.stars = g->Result().StarsCollected();
  }
  result.frames = static_cast<long>(engine.GetClock().FrameCount() - startFrame);
  result.seconds = engine.GetClock().Time() - startTime;
  return result;
}

std::string SimResult::ToJson() const {
  std::ostringstream o;
  auto quoted = [](const std::string& s) { return eng::JsonString(s); };
  o << "{\"level\": " << quoted(level) << ", \"state\": " << quoted(state)
    << ", \"enemy\": " << (lost ? quoted(enemy) : "null")
    << ", \"charge_died\": " << (lost ? std::to_string(chargeDied) : "null") << ", \"red\": [" << red[0] << ", "
    << red[1] << "], \"blue\": [" << blue[0] << ", " << blue[1] << "], \"chain\": [";
  for (size_t i = 0; i < chain.size(); ++i)
    o << (i ? ", " : "") << "[" << chain[i].first << ", " << chain[i].second << "]";
  o << "], \"volts\": [";
  for (size_t i = 0; i < volts.size(); ++i) o << (i ? ", " : "") << volts[i];
  char secondsText[32];
  // Fixed to three decimals; the stream's own default is six significant digits, which would turn
  // 1234.5678 into 1234.57.
  std::snprintf(secondsText, sizeof secondsText, "%.3f", seconds);
  o << "], \"stars\": " << stars << ", \"taps\": " << taps << ", \"frames\": " << frames
    << ", \"seconds\": " << secondsText << "}";
  return o.str();
}

std::string SimResult::ToText() const {
  std::ostringstream o;
  for (const std::string& line : log) o << line << "\n";
  o << "state " << state;
  if (lost) o << " (" << enemy << ", charge " << chargeDied << ")";
  o << "; red " << CellText(red[0], red[1]) << " blue " << CellText(blue[0], blue[1]) << "; string";
  for (auto& [r, c] : chain) o << " " << CellText(r, c);
  o << "; stars " << stars << "; " << taps << " taps, " << frames << " frames, " << seconds << " s\n";
  return o.str();
}

}  // namespace lk
