/*
 * Plays a parsed script on a running engine without a window, one step after another, measuring
 * its waits on the game's clock. Gestures are queued in the headless runner and take effect only
 * as frames are stepped, so the steps that act also run frames, while those that expect something
 * judge the scene as it stands. The first failing step writes one line with its place in the
 * script and ends the run with status 1. Otherwise a closing line of JSON sums up the run.
 */
#include "app/ScriptCommand.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/ScriptObjects.h"
#include "app/SimCommand.h"
#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Services.h"
#include "engine/ui/UiInput.h"

namespace lk {

namespace {

/// How long `tap` and `battery` wait for their target to take a tap (seconds of game time).
constexpr double kTapPatience = 10.0;
// Turns a script's seconds into frames, so 0.5 s is 30 frames. It has to agree with the length of
// the frame the runner steps.
constexpr int kFramesPerSecond = 60;

// Indexed by the enum's value, so the names must keep the order of Game::GameState, and a new
// state needs its name here too. Scripts compare against these exact spellings.
const char* StateName(Game::GameState s) {
  static const char* const names[] = {"INITIALIZING", "PLAYING", "LOST", "WON", "CHARGING", "TUTORIAL_POPUP"};
  return names[static_cast<int>(s)];
}

// Puts a backslash before quotes and backslashes: a"b comes out as "a\"b".
std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

class ScriptRun {
 public:
  ScriptRun(eng::Engine& engine, const ScriptRunOptions& options, std::ostream& err)
      : m_engine(engine), m_runner(engine), m_options(options), m_err(err) {
    // The engine may have run before the script starts, so the closing line counts from here.
    m_startFrame = engine.GetClock().FrameCount();
    m_startTime = engine.GetClock().Time();
  }

  /// Plays one step; false when it failed (the failure line is written).
  bool Play(const ScriptStep& step) {
    using K = ScriptStep::Kind;
    switch (step.kind) {
      // Rounded to the nearest frame: 0.25 s runs 15 frames, and less than half a frame runs none.
      case K::Wait: m_runner.Step(static_cast<int>(std::lround(step.numbers[0] * kFramesPerSecond))); return true;
      case K::Tap: return Tap(step);
      case K::TapAt: {
        // Taps the spot whatever lies there, so unlike a tap by name this step cannot fail.
        eng::Vec2 p = WindowPoint(step.numbers[0], step.numbers[1]);
        m_runner.TapAt(p.x, p.y);
        Settle();
        return true;
      }
      case K::Drag: {
        // At least one frame, so that a drag of no duration still has a frame to happen in.
        int frames = std::max(1, static_cast<int>(std::lround(step.numbers[4] * kFramesPerSecond)));
        m_runner.Drag(WindowPoint(step.numbers[0], step.numbers[1]), WindowPoint(step.numbers[2], step.numbers[3]),
                      frames);
        Settle();
        return true;
      }
      case K::KeyBack:
        m_runner.PressKey(eng::Key::Back);
        // One frame is run so the key press is handled before the next step looks at the scene.
        m_runner.Step();
        return true;
      case K::Battery: return Battery(step, static_cast<int>(step.numbers[0]));
      case K::Hints: return Hints(step);
      case K::Shot: {
        std::string path = (std::filesystem::path(m_options.outDir) / step.name).string();
        if (!path.ends_with(".png")) path += ".png";
        if (!m_runner.SavePng(path)) return Fail(step, "a picture written to " + path, "an error");
        return true;
      }
      // Nothing to do here: RunScriptSteps ends its loop when it sees this kind.
      case K::Quit: return true;
      case K::Network: return Network(step);
      case K::ExpectScene:
        return m_engine.GetScene().Name() == step.name || Fail(step, "scene " + step.name, m_engine.GetScene().Name());
      case K::ExpectVisible:
      case K::ExpectHidden: return ExpectShown(step, step.kind == K::ExpectVisible);
      case K::ExpectText: return ExpectText(step);
      case K::ExpectPref: return ExpectPref(step);
      case K::SetPref: return SetPref(step);
      case K::ExpectState: {
        Game* game = Board();
        // Without a board the text matches no state's name, so the step fails and the message says
        // why.
        std::string state = game ? StateName(game->Play().State()) : "no board in scene " + m_engine.GetScene().Name();
        return state == step.name || Fail(step, "state " + step.name, state);
      }
    }
    return true;
  }

  std::string ClosingLine() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", m_engine.GetClock().Time() - m_startTime);
    return "{\"scene\": " + Quoted(m_engine.GetScene().Name()) +
           ", \"frames\": " + std::to_string(m_engine.GetClock().FrameCount() - m_startFrame) +
           ", \"seconds\": " + seconds + "}";
  }

 private:
  // Always returns false, so a check can be written as "condition || Fail(...)" and a step can
  // return it directly.
  bool Fail(const ScriptStep& step, const std::string& expected, const std::string& got) {
    m_err << m_options.fileName << ":" << step.line << ": expected " << expected << ", got " << got << "\n";
    return false;
  }

  // Null in a scene without a board. It is looked up afresh for each use, since a step may have
  // changed the scene.
  Game* Board() const { return m_engine.GetScene().FindComponent<Game>("Game"); }

  /// A point of the 1080 x 1920 reference canvas (from its top left) on the window.
  eng::Vec2 WindowPoint(float x, float y) const {
    // Each axis is scaled by itself: on a 540 x 960 screen the point (540, 1600) becomes (270,
    // 800).
    return {x / 1080.0f * static_cast<float>(m_engine.ScreenWidth()),
            y / 1920.0f * static_cast<float>(m_engine.ScreenHeight())};
  }

  /// Runs the frames of the gestures given so far.
  void Settle() {
    while (m_runner.GesturesPending()) m_runner.Step();
  }

  /// Why nothing named so can be tapped now.
  std::string WhyNotTappable(const std::string& name) const {
    // Separates three cases for the failure line: no such object, one that is shown but offers no
    // tap point, and only hidden ones.
    std::vector<eng::GameObject*> found = FindNamed(m_engine.GetScene(), name);
    if (found.empty()) return "no object named " + name + " in scene " + m_engine.GetScene().Name();
    for (eng::GameObject* o : found)
      if (IsShown(*o)) return name + " covered, switched off or not a button";
    return name + " hidden";
  }

  // Tries at once, then again after each frame until the patience runs out. The scene is searched
  // anew every time, as objects can appear or go meanwhile. Of several objects with the name, the
  // first that is shown and has a tap point is tapped.
  bool Tap(const ScriptStep& step) {
    const double until = m_engine.GetClock().Time() + kTapPatience;
    while (true) {
      for (eng::GameObject* o : FindNamed(m_engine.GetScene(), step.name)) {
        if (!IsShown(*o)) continue;
        if (std::optional<eng::Vec2> p = eng::TapPointOf(m_engine.GetScene(), *o)) {
          // The tap point counts y from the bottom and TapAt from the top: on a screen 1920 high,
          // 300 becomes 1620.
          m_runner.TapAt(p->x, static_cast<float>(m_engine.ScreenHeight()) - p->y);
          Settle();
          return true;
        }
      }
      // Tested after the attempt, so the last try falls on the deadline itself. The tiny margin
      // absorbs rounding in the summed frame times.
      if (m_engine.GetClock().Time() >= until - 1e-9)
        return Fail(step, step.name + " to be tappable within 10 s", WhyNotTappable(step.name));
      m_runner.Step();
    }
  }

  // Plays one tap through the same function as the sim command. The deadline is set per token, so
  // every tap of a hint list gets its own ten seconds.
  bool PlayToken(const ScriptStep& step, const SimToken& token) {
    std::string what;
    if (PlaySimToken(m_engine, m_runner, token, m_engine.GetClock().Time() + kTapPatience, what)) return true;
    Game* game = Board();
    return Fail(step, "battery " + std::to_string(token.slot) + " to take a tap within 10 s",
                game ? std::string("state ") + StateName(game->Play().State()) : "no board");
  }

  bool Battery(const ScriptStep& step, int slot) {
    Game* game = Board();
    // No board counts as no slots, so any slot then fails. With 4 batteries the slots are 0 to 3.
    const int count = game ? static_cast<int>(game->Pieces().Batteries().size()) : 0;
    if (slot >= count)
      return Fail(step, "a battery in slot " + std::to_string(slot), std::to_string(count) + " battery slots");
    return PlayToken(step, {SimToken::Kind::Tap, slot, 0});
  }

  bool Hints(const ScriptStep& step) {
    Game* game = Board();
    if (!game) return Fail(step, "a level with hints", "no board in scene " + m_engine.GetScene().Name());
    if (game->LevelHints().empty()) return Fail(step, "a level with hints", "a level without hints");
    for (const SimToken& token : HintTokens(game->LevelHints()))
      if (!PlayToken(step, token)) return false;
    return true;
  }

  /// Only the test services' network can be cut: the desktop's is the machine's own.
  bool Network(const ScriptStep& step) {
    // The cast gives null for any network but the test one, which fails the step. Every word other
    // than "on" cuts the network.
    eng::Services& services = m_engine.GetServices();
    auto* network = dynamic_cast<eng::TestNetwork*>(services.network.get());
    if (!network) return Fail(step, "the test services (--services test)", "the " + services.name + " services");
    network->reachable = step.name == "on";
    return true;
  }

  bool ExpectShown(const ScriptStep& step, bool wanted) {
    std::vector<eng::GameObject*> found = FindNamed(m_engine.GetScene(), step.name);
    // An unknown name fails both checks, so a misspelt one cannot pass as hidden.
    if (found.empty())
      return Fail(step, std::string(wanted ? "visible " : "hidden ") + step.name,
                  "no object named " + step.name + " in scene " + m_engine.GetScene().Name());
    bool shown = false;
    // One shown object is enough for visible; hidden needs all objects of that name to be hidden.
    for (eng::GameObject* o : found) shown = shown || IsShown(*o);
    if (shown == wanted) return true;
    return Fail(step, std::string(wanted ? "visible " : "hidden ") + step.name,
                std::string(shown ? "visible " : "hidden ") + step.name);
  }

  bool ExpectText(const ScriptStep& step) {
    std::vector<eng::GameObject*> found = FindNamed(m_engine.GetScene(), step.name);
    // The first object of that name with a shown text decides. Later ones are not compared, and
    // the match must be exact.
    const std::string* text = nullptr;
    for (eng::GameObject* o : found)
      if ((text = ShownText(*o))) break;
    std::string expected = "text " + step.name + " " + Quoted(step.text);
    if (!text) return Fail(step, expected, found.empty() ? "no object named " + step.name : "no text on " + step.name);
    return *text == step.text || Fail(step, expected, Quoted(*text));
  }

  /// A pref's value as the script writes it: a whole number, or else a text.
  static std::optional<int32_t> WholeNumber(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The number must use up the whole text, so "12a" stays a text, as does an empty value or one
    // outside 32 bits.
    if (text.empty() || !end || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
  }

  bool ExpectPref(const ScriptStep& step) {
    eng::PreferenceStore& prefs = m_engine.GetPrefs();
    // The form of the expected value picks the type that is read: 5 asks for the stored number,
    // "on" for the stored text. Both sides are then compared in their printed form.
    const std::optional<int32_t> wanted = WholeNumber(step.text);
    std::string got = wanted ? std::to_string(prefs.GetInt(step.name)) : Quoted(prefs.GetString(step.name));
    std::string want = wanted ? std::to_string(*wanted) : Quoted(step.text);
    return got == want || Fail(step, "pref " + step.name + " " + want, got);
  }

  bool SetPref(const ScriptStep& step) {
    eng::PreferenceStore& prefs = m_engine.GetPrefs();
    // Follows the same rule as ExpectPref, so a value set here is read back as the same type.
    if (const std::optional<int32_t> value = WholeNumber(step.text)) {
      prefs.SetInt(step.name, *value);
    } else {
      prefs.SetString(step.name, step.text);
    }
    prefs.Save();
    return true;
  }

  eng::Engine& m_engine;
  eng::HeadlessRunner m_runner;
  // Held by reference, like the engine and the error stream, so all three must outlive the run.
  const ScriptRunOptions& m_options;
  std::ostream& m_err;
  int64_t m_startFrame = 0;
  double m_startTime = 0;
};

}  // namespace

// Expects a script that parsed without error and an engine with its first scene already open. On
// failure the closing line is not written.
int RunScriptSteps(eng::Engine& engine, const ScriptParse& script, const ScriptRunOptions& options, std::ostream& out,
                   std::ostream& err) {
  ScriptRun run(engine, options, err);
  for (const ScriptStep& step : script.steps) {
    if (!run.Play(step)) return 1;
    // The game may also ask to quit by itself. The remaining steps are then skipped and the run
    // still counts as passed.
    if (step.kind == ScriptStep::Kind::Quit || engine.QuitRequested()) break;
  }
  out << run.ClosingLine() << "\n";
  return 0;
}

}  // namespace lk
