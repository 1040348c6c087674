// Scripted taps and drags of the headless runner reach the game as touches with phases.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "tests/render/RenderScene.h"

namespace lk::test {
namespace {

using eng::TouchPhase;

struct Seen {
  int64_t frame;
  int finger;
  TouchPhase phase;
  eng::Vec2 position;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* out) {
  static const char* kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  *out << "frame " << s.frame << " finger " << s.finger << " " << kPhases[static_cast<int>(s.phase)] << " at ("
       << s.position.x << ", " << s.position.y << ")";
}

/// Writes down every touch the game sees, frame by frame.
class TouchLog : public eng::Component {
 public:
  void Update() override {
    for (int i = 0; i < input().TouchCount(); ++i) {
      const auto& t = input().GetTouch(i);
      seen.push_back({clock().FrameCount(), t.fingerId, t.phase, t.position});
    }
  }
  std::vector<Seen> seen;
};

struct InputScene : RenderScene {
  InputScene() { log = engine.scene().CreateObject("log")->AddComponent<TouchLog>(); }
  TouchLog* log;
};

TEST(HeadlessInput, TapIsABeganThenAnEndedTouchWithYUp) {
  InputScene s;
  s.runner.TapAt(30, 50);  // 50 px from the top of a 200 px screen
  s.runner.Step(3);
  std::vector<Seen> expected = {{1, 0, TouchPhase::Began, {30, 150}}, {2, 0, TouchPhase::Ended, {30, 150}}};
  EXPECT_EQ(s.log->seen, expected);
  EXPECT_FALSE(s.runner.GesturesPending());
}

TEST(HeadlessInput, GesturesOfOneFingerFollowEachOther) {
  InputScene s;
  s.runner.Step(2);
  s.runner.TapAt(10, 20);
  s.runner.Drag({10, 190}, {50, 150}, 4);
  s.runner.Step(10);
  std::vector<Seen> expected = {
      {3, 0, TouchPhase::Began, {10, 180}}, {4, 0, TouchPhase::Ended, {10, 180}}, {5, 0, TouchPhase::Began, {10, 10}},
      {6, 0, TouchPhase::Moved, {20, 20}},  {7, 0, TouchPhase::Moved, {30, 30}},  {8, 0, TouchPhase::Moved, {40, 40}},
      {9, 0, TouchPhase::Moved, {50, 50}},  {10, 0, TouchPhase::Ended, {50, 50}},
  };
  EXPECT_EQ(s.log->seen, expected);
}

// A press and release that fall between two frames (a quick click) still show as a beginning in
// one frame and an end in the next; so do a release and a new press between two frames.
TEST(HeadlessInput, EveryTouchBeginsAndEndsInFramesOfTheirOwn) {
  InputScene s;
  s.runner.TapAt(10, 20, 0, 0);  // down and up before frame 1
  s.runner.TapAt(30, 20, 0, 0);  // and again, as soon as the finger is free
  s.runner.TapAt(50, 20, 1, 3);  // another finger, held
  s.runner.Step(6);
  std::vector<Seen> expected = {
      {1, 0, TouchPhase::Began, {10, 180}},      {1, 1, TouchPhase::Began, {50, 180}},
      {2, 0, TouchPhase::Ended, {10, 180}},      {2, 1, TouchPhase::Stationary, {50, 180}},
      {3, 1, TouchPhase::Stationary, {50, 180}}, {3, 0, TouchPhase::Began, {30, 180}},
      {4, 1, TouchPhase::Ended, {50, 180}},      {4, 0, TouchPhase::Ended, {30, 180}},
  };
  EXPECT_EQ(s.log->seen, expected);

  // Straight from the input: a touch held for frames, lifted and pressed again between two frames,
  // then a click with a move in between, all given at once.
  eng::Input& in = s.engine->GetInput();
  in.PointerDown(2, 5, 5);
  s.runner.Step();
  in.PointerUp(2, 5, 5);
  in.PointerDown(2, 6, 6);
  in.PointerMove(2, 7, 7);
  in.PointerUp(2, 8, 8);
  std::vector<std::pair<TouchPhase, float>> phases;
  for (int frame = 0; frame < 4; ++frame) {
    s.runner.Step();
    for (int i = 0; i < in.TouchCount(); ++i)
      if (in.GetTouch(i).fingerId == 2) phases.push_back({in.GetTouch(i).phase, in.GetTouch(i).position.x});
  }
  EXPECT_EQ(phases, (std::vector<std::pair<TouchPhase, float>>{
                        {TouchPhase::Ended, 5}, {TouchPhase::Began, 7}, {TouchPhase::Ended, 8}}));
}

TEST(HeadlessInput, TwoFingersTapTogether) {
  InputScene s;
  s.runner.TapAt(10, 10, 0);
  s.runner.TapAt(90, 190, 1);
  s.runner.Step(2);
  std::vector<Seen> expected = {{1, 0, TouchPhase::Began, {10, 190}},
                                {1, 1, TouchPhase::Began, {90, 10}},
                                {2, 0, TouchPhase::Ended, {10, 190}},
                                {2, 1, TouchPhase::Ended, {90, 10}}};
  EXPECT_EQ(s.log->seen, expected);
}

TEST(HeadlessInput, TapOnAScenePointLandsWhereTheCameraShowsIt) {
  InputScene s;
  s.camera->gameObject().SetPosition({1, 0, -10});
  ASSERT_TRUE(s.runner.TapAtWorld({2, 3, 0}));
  s.runner.Step(1);
  ASSERT_EQ(s.log->seen.size(), 1u);
  EXPECT_EQ(s.log->seen[0].position, (eng::Vec2{60, 130}));
  eng::Vec3 back = s.camera->ScreenToWorld(s.log->seen[0].position);
  EXPECT_FLOAT_EQ(back.x, 2);
  EXPECT_FLOAT_EQ(back.y, 3);
}

TEST(HeadlessInput, TapOnAScenePointNeedsACamera) {
  InputScene s;
  s.camera->SetEnabled(false);
  EXPECT_FALSE(s.runner.TapAtWorld({0, 0, 0}));
  EXPECT_FALSE(s.runner.GesturesPending());
}

}  // namespace
}  // namespace lk::test
