// Sleeping through still frames, followed on the engine's own clock: the window's loop, on a
// machine that takes no time, rests as long as the engine allows after every frame; whatever is
// due (a delayed call, a routine's wait, a delayed destroy, a component's own next change, a
// service's answer, a tap) still happens in the first frame at or after its time, and nothing
// that moves in every frame is slept through.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameRest.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using lk::test::kFrame;
using lk::test::TestEngine;

namespace {

constexpr float kLongestFrame = 1.0f / 15.0f;

/// The window's loop with a clock of its own: each frame is followed by the rest the engine
/// allows, slept in full unless a tap comes first (which wakes the loop at once, as an event).
class RestingLoop {
 public:
  explicit RestingLoop(Engine& engine) : m_engine(engine) {}
  /// A finger goes down at this game time and up a frame later.
  void TapAt(double time) { m_taps.push_back(time); }
  /// Runs frames until game time reaches `until`.
  void RunUntil(double until) {
    while (m_engine.GetClock().Time() < until) {
      if (m_lift) m_engine.GetInput().PointerUp(0, 10, 10);
      m_lift = false;
      m_engine.Frame(m_dt);
      const double now = m_engine.GetClock().Time();
      const double rest = RestAfterFrame(m_engine, false);
      // Without a rest the loop sleeps the frame's share and sees events only after it.
      double away = kFrame + rest;
      if (!m_taps.empty() && m_taps.front() < now + away) {
        if (rest > 0) away = std::max(m_taps.front() - now, 0.0);
        m_engine.GetInput().PointerDown(0, 10, 10);
        m_taps.erase(m_taps.begin());
        m_lift = true;
      }
      if (rest > 0) ++rests;
      m_dt = rest > 0 ? EndRest(m_engine, rest, away, kLongestFrame) : static_cast<float>(away);
    }
  }
  int rests = 0;

 private:
  Engine& m_engine;
  std::vector<double> m_taps;
  bool m_lift = false;
  float m_dt = kFrame;
};

/// Notes the game time of the frame in which something it waits for happened.
class Host : public Component {
 public:
  double seen = -1;
  void Mark() {
    if (seen < 0) seen = Time();
  }
  Routine WaitThenMark(float seconds) {
    co_await WaitSeconds(seconds);
    Mark();
  }
};

/// Marks its host when it goes (with its object).
class MarksWhenGone : public Component {
 public:
  Host* host = nullptr;
  void OnDestroy() override { host->Mark(); }
};

/// A move that starts by itself at a time of its own choosing (as a character's idle move would),
/// saying so through StillUntil.
class LaterMove : public Component {
 public:
  Host* host = nullptr;
  double startsAt = 0;
  void Update() override {
    if (Time() >= startsAt) host->Mark();
  }
  double StillUntil() const override { return host->seen < 0 ? startsAt : kStillForever; }
};

/// Reacts to fingers only: still while none is down.
class FingerWatch : public Component {
 public:
  Host* host = nullptr;
  void Update() override {
    if (input().TouchCount() > 0) host->Mark();
  }
  double StillUntil() const override { return kStillForever; }
};

TEST(FrameRest, WhatIsDueHappensInTheFirstFrameAtItsTimeAfterALongRest) {
  struct Case {
    const char* what;
    double due;  // seconds after the start
    std::function<void(Host&)> schedule;
  };
  const Case cases[] = {
      {"a delayed call", 2.0, [](Host& h) { h.Invoke("mark", 2.0f, [&h] { h.Mark(); }); }},
      {"a routine's wait", 1.5, [](Host& h) { h.StartRoutine("wait", h.WaitThenMark(1.5f)); }},
      {"a delayed call that starts a routine", 1.75,
       [](Host& h) { h.Invoke("start", 1.0f, [&h] { h.StartRoutine("wait", h.WaitThenMark(0.75f)); }); }},
      {"a delayed destroy", 3.0,
       [](Host& h) {
         GameObject* doomed = h.scene().CreateObject("doomed");
         doomed->AddComponent<MarksWhenGone>()->host = &h;
         h.scene().Destroy(doomed, 3.0f);
       }},
      {"a component's own later move", 2.5,
       [](Host& h) {
         auto* move = h.gameObject().AddComponent<LaterMove>();
         move->host = &h;
         move->startsAt = h.Time() + 2.5;
       }},
      {"a service's answer to a call made later", 1.0 + kFrame,
       [](Host& h) {
         h.Invoke("buy", 1.0f, [&h] { h.engine().GetServices().billing->Buy("pack", [&h](bool) { h.Mark(); }); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool resting : {false, true}) {
      TestEngine game;
      game.Step(2);  // the components' steps are known
      Host* host = game.scene().CreateObject("host")->AddComponent<Host>();
      const double start = game->GetClock().Time();
      c.schedule(*host);
      RestingLoop loop(*game);
      if (resting)
        loop.RunUntil(start + c.due + 1.0);
      else
        game.RunFor(static_cast<float>(c.due + 1.0));
      ASSERT_GE(host->seen, 0) << (resting ? "resting" : "at 60 frames a second");
      EXPECT_GE(host->seen - start, c.due - 1e-6) << (resting ? "resting" : "at 60 frames a second");
      EXPECT_LT(host->seen - start, c.due + kFrame) << (resting ? "resting" : "at 60 frames a second");
      if (resting) {
        EXPECT_GT(loop.rests, 0) << "nothing moved before it was due: the loop rested";
      }
    }
  }
}

TEST(FrameRest, ATapDuringARestIsSeenInTheFrameOfItsTime) {
  TestEngine game;
  Host* host = game.scene().CreateObject("host")->AddComponent<Host>();
  host->gameObject().AddComponent<FingerWatch>()->host = host;
  game.Step(2);
  RestingLoop loop(*game);
  const double tapAt = game->GetClock().Time() + 2.3;
  loop.TapAt(tapAt);
  loop.RunUntil(tapAt + 1.0);
  ASSERT_GE(host->seen, 0);
  EXPECT_GE(host->seen, tapAt - 1e-6);
  EXPECT_LE(host->seen, tapAt + kFrame);
  EXPECT_GT(loop.rests, 0);
}

/// Moves in every frame (its own Update, nothing said about when it is still).
class Spinner : public Component {
 public:
  float angle = 0;
  void Update() override { angle += DeltaTime(); }
};

class Ticker : public Component {
 public:
  int ticks = 0;
  Routine Tick() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
};

/// Changes something at the end of a frame, after it was drawn, once.
class LateChange : public Component {
 public:
  int changes = 0;
  Routine ChangeAtTheEnd() {
    co_await WaitSeconds(0.5f);
    co_await EndOfFrame();
    ++changes;
  }
};

/// The value LateChange changes, as each drawing saw it, with the drawing's game time.
struct DrawLog : FrameSink {
  LateChange* watched = nullptr;
  std::vector<std::pair<double, int>> draws;
  Engine* engine = nullptr;
  void Draw(Scene&) override { draws.push_back({engine->GetClock().Time(), watched->changes}); }
};

TEST(FrameRest, NothingThatMovesOrWaitsForTheNextFrameIsSleptThrough) {
  struct Case {
    const char* what;
    std::function<void(TestEngine&, GameObject&)> start;
  };
  const Case cases[] = {
      {"a component with steps of its own", [](TestEngine&, GameObject& o) { o.AddComponent<Spinner>(); }},
      {"a routine that waits for the next frame",
       [](TestEngine&, GameObject& o) {
         auto* t = o.AddComponent<Ticker>();
         t->StartRoutine("tick", t->Tick());
       }},
      {"a finger held down", [](TestEngine& g, GameObject&) { g->GetInput().PointerDown(0, 5, 5); }},
      {"a key held down", [](TestEngine& g, GameObject&) { g->GetInput().KeyDown(Key::Back); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestEngine game;
    GameObject* o = game.scene().CreateObject("o");
    c.start(game, *o);
    RestingLoop loop(*game);
    const int64_t before = game->GetClock().FrameCount();
    loop.RunUntil(game->GetClock().Time() + 2.0);
    EXPECT_EQ(loop.rests, 0);
    EXPECT_GE(game->GetClock().FrameCount() - before, 119) << "60 frames a second";
  }
}

TEST(FrameRest, AChangeAtTheEndOfAFrameIsDrawnByTheNext) {
  TestEngine game;
  auto* late = game.scene().CreateObject("late")->AddComponent<LateChange>();
  DrawLog log;
  log.watched = late;
  log.engine = game.engine.get();
  game->SetFrameSink(&log);
  late->StartRoutine("late", late->ChangeAtTheEnd());
  RestingLoop loop(*game);
  loop.RunUntil(game->GetClock().Time() + 3.0);
  game->SetFrameSink(nullptr);
  ASSERT_EQ(late->changes, 1);
  size_t first = 0;
  while (first < log.draws.size() && log.draws[first].second == 0) ++first;
  ASSERT_LT(first, log.draws.size()) << "the change was never drawn";
  EXPECT_LE(log.draws[first].first - log.draws[first - 1].first, kFrame + 1e-6)
      << "drawn by the frame right after the one it was made in";
  EXPECT_GT(loop.rests, 0);
}

TEST(FrameRest, ARestEndsAFrameBeforeWhatIsDueAndNeverPassesTheLongest) {
  struct Case {
    float delay;  // of a delayed call, from the frame just run
    double rest;
  };
  for (Case c :
       {Case{1.5f * kFrame, 0}, Case{3 * kFrame, 2 * kFrame}, Case{0.5f, 0.5 - kFrame}, Case{5.0f, kLongestRest}}) {
    SCOPED_TRACE(c.delay);
    TestEngine game;
    Host* host = game.scene().CreateObject("host")->AddComponent<Host>();
    game.Step(2);
    EXPECT_DOUBLE_EQ(RestAfterFrame(*game, false), kLongestRest) << "nothing is due";
    host->Invoke("due", c.delay, [] {});
    EXPECT_NEAR(RestAfterFrame(*game, false), c.rest, 1e-6);
    EXPECT_EQ(RestAfterFrame(*game, true), 0) << "the frame changed the picture";
  }
}

TEST(FrameRest, GameTimeFollowsTheRestThatWasTaken) {
  TestEngine game;
  game.Step(2);
  const double now = game->GetClock().Time();
  // Woken by an event half a frame after the last frame began: no game time passes without a
  // frame, and the next frame is that half frame long.
  EXPECT_FLOAT_EQ(EndRest(*game, kLongestRest, kFrame / 2, kLongestFrame), kFrame / 2);
  EXPECT_DOUBLE_EQ(game->GetClock().Time(), now);
  // Woken by an event half a second after: all but a frame of it passed without frames.
  EXPECT_FLOAT_EQ(EndRest(*game, kLongestRest, 0.5, kLongestFrame), kFrame);
  EXPECT_NEAR(game->GetClock().Time(), now + 0.5 - kFrame, 1e-6);
  // Overslept by two seconds: only the rest's length passes, the next frame is at most the longest.
  EXPECT_FLOAT_EQ(EndRest(*game, kLongestRest, kLongestRest + 2.0, kLongestFrame), kLongestFrame);
  EXPECT_NEAR(game->GetClock().Time(), now + 0.5 - kFrame + kLongestRest, 1e-6);
}

}  // namespace
