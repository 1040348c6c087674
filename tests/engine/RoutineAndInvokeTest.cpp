// Routines (coroutines waiting seconds, frames, the end of a frame, or a child routine) and
// delayed calls by name: when they resume, stopping and cancelling, and owners that go away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using lk::test::TestEngine;

namespace {

// Drives coroutines and delayed calls on an engine stepped by hand and checks in which frame each
// part runs. The component below writes every step of its routines to its log with the current
// frame number, so one comparison of the log covers both order and timing. Tests start routines or
// calls between frames, step the engine, then read the log; the second fixture reuses the first
// one's engine and host.
class Host : public Component {
 public:
  std::vector<std::string> log;
  int updates = 0;
  void Update() override { ++updates; }
  void Note(const std::string& s) { log.push_back(s + "@" + std::to_string(clock().FrameCount())); }

  Routine Waits(float seconds) {
    Note("begin");
    co_await WaitSeconds(seconds);
    Note("end");
  }
  Routine Frames() {
    Note("f0");
    co_await NextFrame();
    Note("f1");
    co_await NextFrame();
    Note("f2");
  }
  Routine Child() {
    Note("child");
    co_await NextFrame();
    Note("child-done");
  }
  Routine Parent() {
    co_await Child();
    Note("parent-after-child");
  }
  Routine AtEndOfFrame() {
    co_await EndOfFrame();
    Note("eof-updates=" + std::to_string(updates));
  }
  // Never returns, so it ends only when it is stopped or its owner goes; any tick after that shows
  // up as a longer log.
  Routine Forever() {
    for (;;) {
      Note("tick");
      co_await NextFrame();
    }
  }
};

class Routines : public ::testing::Test {
 protected:
  Host* MakeHost() { return game.scene().CreateObject("host")->AddComponent<Host>(); }
  TestEngine game;
};

TEST_F(Routines, WaitSecondsResumesOnFirstFrameAtOrPastTheTime) {
  Host* h = MakeHost();
  game.Step();  // frame 1
  h->StartRoutine("w", h->Waits(0.1f));
  game.Step(5);  // frames 2 to 6: 0.083 s have passed
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin@1"}));
  game.Step();
  ASSERT_EQ(h->log.size(), 2u);
  // 0.1 s after frame 1 is frame 7 at 60 frames per second.
  EXPECT_EQ(h->log[1], "end@7");
  // The name is free again once the body has run to its end, without a call to stop it.
  EXPECT_FALSE(h->IsRoutineRunning("w"));
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
  Host* h = MakeHost();
  h->StartRoutine("f", h->Frames());
  game.Step(3);
  // The first stretch runs inside StartRoutine, before any frame, hence f0@0. The third step finds
  // the routine finished and adds nothing.
  EXPECT_EQ(h->log, (std::vector<std::string>{"f0@0", "f1@1", "f2@2"}));
}

TEST_F(Routines, AwaitedChildRunsToItsEndFirst) {
  Host* h = MakeHost();
  h->StartRoutine("p", h->Parent());
  game.Step(2);
  // The parent goes on in the same frame in which its child ends: both notes carry frame 1, so
  // awaiting a child costs no extra frame.
  EXPECT_EQ(h->log, (std::vector<std::string>{"child@0", "child-done@1", "parent-after-child@1"}));
}

TEST_F(Routines, EndOfFrameRunsAfterTheFramesUpdates) {
  Host* h = MakeHost();
  h->StartRoutine("e", h->AtEndOfFrame());
  game.Step();
  // A count of 0 here would mean that the routine resumed before the host's Update of that frame.
  EXPECT_EQ(h->log, (std::vector<std::string>{"eof-updates=1@1"}));
}

TEST_F(Routines, StopByNameAndStopWhenOwnerIsDestroyedOrInactive) {
  Host* h = MakeHost();
  h->StartRoutine("a", h->Forever());
  game.Step(2);
  h->StopRoutine("a");
  size_t stoppedAt = h->log.size();
  game.Step(2);
  EXPECT_EQ(h->log.size(), stoppedAt);

  h->StartRoutine("b", h->Forever());
  h->gameObject().SetActive(false);
  // Read after the start, because StartRoutine has already logged one tick for this routine.
  size_t inactiveAt = h->log.size();
  game.Step(2);
  EXPECT_EQ(h->log.size(), inactiveAt);

  Host* other = MakeHost();
  other->StartRoutine("c", other->Forever());
  game.scene().Destroy(&other->gameObject());
  game.Step(3);  // must neither resume nor touch freed memory
}

class Invokes : public Routines {};

TEST_F(Invokes, RunByDueTimeAndCancelByName) {
  Host* h = MakeHost();
  // The later call is made first, so the order in the log can only come from the due times.
  h->Invoke("late", 0.3f, [h] { h->Note("late"); });
  h->Invoke("early", 0.1f, [h] { h->Note("early"); });
  h->Invoke("cancelled", 0.2f, [h] { h->Note("cancelled"); });
  EXPECT_TRUE(h->IsInvoking("cancelled"));
  h->CancelInvoke("cancelled");
  EXPECT_FALSE(h->IsInvoking("cancelled"));
  // Half a second passes all three due times, so a log of two entries shows that the cancelled
  // call was dropped and not merely still waiting.
  game.RunFor(0.5f);
  ASSERT_EQ(h->log.size(), 2u);
  EXPECT_EQ(h->log[0].substr(0, 6), "early@");
  EXPECT_EQ(h->log[1].substr(0, 5), "late@");
}

TEST_F(Invokes, DestroyedOwnerNeverGetsItsCall) {
  Host* h = MakeHost();
  // A local flag, since the host's own log cannot be read once the host is destroyed.
  bool called = false;
  h->Invoke("x", 0.1f, [&called] { called = true; });
  game.scene().Destroy(&h->gameObject());
  game.RunFor(0.3f);
  EXPECT_FALSE(called);
}

TEST_F(Invokes, ZeroDelayRunsInTheSameFramesInvokePhase) {
  Host* h = MakeHost();
  game.Step();
  h->Invoke("now", 0, [h] { h->Note("now"); });
  game.Step();
  // Invoke was called after frame 1, so a call made on the spot would read now@1; a zero delay
  // still waits for the next frame's invoke phase.
  EXPECT_EQ(h->log, (std::vector<std::string>{"now@2"}));
}

}  // namespace
