// Scene objects and components: creation order of the frame phases, handles that read null
// after a destroy, delayed destroys, active flags, paths.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using lk::test::TestEngine;

namespace {

// Records the order in which the engine calls its components, and checks how objects are found,
// moved, switched and destroyed. Recorders append their tag and the phase to this one list, which
// is global so that it can still be read after the recorder is gone. The fixture empties it before
// each test. Destroys and scene changes take full effect only at the end of a frame, so tests step
// the engine between asking and checking.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  std::string tag;
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".Late"); }
  void OnDestroy() override { g_calls.push_back(tag + ".Destroy"); }
};

Recorder* AddRecorder(GameObject* o, std::string tag) { return o->AddComponent<Recorder>(std::move(tag)); }

class SceneLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  TestEngine game;
};

TEST_F(SceneLifecycle, PhasesRunInOrderAndStartPrecedesFirstUpdate) {
  auto* a = game.scene().CreateObject("a");
  AddRecorder(a, "a");
  game.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.Start", "a.Update", "a.Late"}));
}

TEST_F(SceneLifecycle, InactiveObjectWakesOnlyWhenActivated) {
  auto* a = game.scene().CreateObject("a");
  // Switched off before the recorder is added, so that the recorder has had no active moment in
  // which to wake.
  a->SetActive(false);
  AddRecorder(a, "a");
  game.Step(2);
  EXPECT_TRUE(g_calls.empty());
  a->SetActive(true);
  // Awake runs inside SetActive itself, with no frame in between; Start waits for the next frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake"}));
  game.Step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.Start", "a.Update", "a.Late"}));
}

TEST_F(SceneLifecycle, HandlesReadNullOnceDestroyedAndOthersKeepRunning) {
  auto* a = game.scene().CreateObject("a");
  auto* child = game.scene().CreateObject("child", a);
  Ref<GameObject> ra = a->Self();
  Ref<GameObject> rchild = child->Self();
  Ref<Recorder> rrec = AddRecorder(child, "c")->RefTo<Recorder>();
  game.Step();
  game.scene().Destroy(a);
  // The handles go null as soon as Destroy is called, before any frame, and the parent takes its
  // child and the child's component along. OnDestroy is checked after the next step.
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rchild);
  EXPECT_FALSE(rrec);
  game.Step();
  EXPECT_EQ(g_calls.back(), "c.Destroy");
  EXPECT_EQ(game.scene().Find("a"), nullptr);
}

// Something taken out of the game from inside one of its own calls (a board piece leaving its
// list) lives until the flush; what it destroys on its way goes in that same flush.
TEST_F(SceneLifecycle, ReleasedMemoryLivesUntilTheFlushAndItsObjectsGoThere) {
  // Stands for an object that cleans up in its destructor. It writes through a pointer to the
  // test's flag, so the flush has to come while that flag is in scope.
  struct Holder {
    Holder(Scene& s, GameObject* o, bool& a) : scene(&s), object(o->Self()), alive(&a) {}
    Scene* scene;
    Ref<GameObject> object;
    bool* alive;
    ~Holder() {
      *alive = false;
      // The handle reads null if the object was destroyed earlier, which keeps this from
      // destroying it twice.
      if (object) scene->Destroy(object.get());
    }
  };
  bool alive = true;
  auto* held = game.scene().CreateObject("held");
  // The scene is given the only shared pointer, so the destructor runs exactly when the scene lets
  // go of it.
  game.scene().ReleaseAtFlush(std::make_shared<Holder>(game.scene(), held, alive));
  EXPECT_TRUE(alive);
  game.Step();
  EXPECT_FALSE(alive);
  EXPECT_EQ(game.scene().Find("held"), nullptr);
}

TEST_F(SceneLifecycle, DelayedDestroyHappensWhenItsTimeComes) {
  auto* a = game.scene().CreateObject("a");
  Ref<GameObject> ra = a->Self();
  game.scene().Destroy(a, 0.5f);
  // 0.45 s is short of the 0.5 s delay and the 0.55 s reached below is past it, which leaves about
  // three frames of slack on either side.
  game.RunFor(0.45f);
  EXPECT_TRUE(ra);
  game.RunFor(0.1f);
  EXPECT_FALSE(ra);
}

TEST_F(SceneLifecycle, FindsByNameAndPathOnlyActiveRoots) {
  auto* content = game.scene().CreateObject("content");
  auto* location = game.scene().CreateObject("location_2", content);
  auto* lock = game.scene().CreateObject("lock", location);
  EXPECT_EQ(game.scene().Find("content/location_2/lock"), lock);
  EXPECT_EQ(lock->Path(), "content/location_2/lock");
  EXPECT_EQ(content->FindDescendant("lock"), lock);
  content->SetActive(false);
  // Find skips a root that is switched off, while FindAnywhere still returns it. Children keep
  // their own flag, so the lock is active by itself but not in the hierarchy.
  EXPECT_EQ(game.scene().Find("content"), nullptr);
  EXPECT_EQ(game.scene().FindAnywhere("content"), content);
  EXPECT_FALSE(lock->ActiveInHierarchy());
  EXPECT_TRUE(lock->ActiveSelf());
}

TEST_F(SceneLifecycle, WorldTransformComposesParentRotationAndScale) {
  auto* parent = game.scene().CreateObject("p");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale(2);
  auto* child = game.scene().CreateObject("c", parent);
  child->SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then the parent's position: (1, 0) doubles to (2, 0), turns
  // by 90 degrees to (0, 2) and moves to (10, 2).
  Vec3 p = child->Position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  child->SetPosition({0, 0, 0});
  EXPECT_NEAR(child->Position().x, 0, 1e-5);
  // The same steps backwards: the world origin is (-10, 0) from the parent, turns back by 90
  // degrees to (0, 10) and halves to (0, 5).
  EXPECT_NEAR(child->LocalPosition().y, 5, 1e-5);
  EXPECT_NEAR(child->Rotation(), 90, 1e-4);
}

/// Runs a switch in its Update, once, when armed.
class Switcher : public Component {
 public:
  std::function<void()> once;
  void Update() override {
    // The function is taken out before it is called, so it runs in one frame only, and one that
    // sets a new function while running would not have it wiped afterwards.
    if (auto run = std::exchange(once, nullptr)) run();
  }
};

// Updates run in creation order: switcher, b, c. The switch therefore happens before the pass
// reaches b, and c shows that the rest of the pass goes on undisturbed.
TEST_F(SceneLifecycle, WhatAnUpdateSwitchesOnOrOffCountsInThatSamePass) {
  struct Case {
    const char* name;
    /// Changes b (made after the switcher, started and updating until now) before the switch.
    std::function<void(GameObject& b, Recorder& rb, GameObject& hidden)> before;
    /// The switch the earlier component makes mid-pass.
    std::function<void(GameObject& b, Recorder& rb, GameObject& hidden)> flip;
    bool bUpdates;  // in the frame of the switch
  };
  // Where the switch is to turn b on, the first function puts it in the opposite state; where it
  // is to turn b off, b is left running.
  const Case cases[] = {
      {"switched off", [](GameObject&, Recorder&, GameObject&) {},
       [](GameObject& b, Recorder&, GameObject&) { b.SetActive(false); }, false},
      {"switched on", [](GameObject& b, Recorder&, GameObject&) { b.SetActive(false); },
       [](GameObject& b, Recorder&, GameObject&) { b.SetActive(true); }, true},
      {"enabled", [](GameObject&, Recorder& rb, GameObject&) { rb.SetEnabled(false); },
       [](GameObject&, Recorder& rb, GameObject&) { rb.SetEnabled(true); }, true},
      {"disabled", [](GameObject&, Recorder&, GameObject&) {},
       [](GameObject&, Recorder& rb, GameObject&) { rb.SetEnabled(false); }, false},
      {"moved under a hidden parent", [](GameObject&, Recorder&, GameObject&) {},
       [](GameObject& b, Recorder&, GameObject& hidden) { b.SetParent(&hidden); }, false},
      {"moved out of a hidden parent", [](GameObject& b, Recorder&, GameObject& hidden) { b.SetParent(&hidden); },
       [](GameObject& b, Recorder&, GameObject&) { b.SetParent(nullptr); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine engine;
    auto* switcher = engine.scene().CreateObject("switcher")->AddComponent<Switcher>();
    GameObject* hidden = engine.scene().CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* b = engine.scene().CreateObject("b");
    Recorder* rb = AddRecorder(b, "b");
    AddRecorder(engine.scene().CreateObject("c"), "c");  // made last, updating all along
    // Gets Awake and Start over with, so that neither can appear in the frame that is compared.
    engine.Step(2);
    c.before(*b, *rb, *hidden);
    engine.Step(3);  // steady frames after the change
    g_calls.clear();
    // Captures by reference, which holds because the step below runs it within this same turn of
    // the loop.
    switcher->once = [&] { c.flip(*b, *rb, *hidden); };
    engine.Step();
    // LateUpdate is a pass of its own after all updates. Switched on gives b.Update, c.Update,
    // b.Late, c.Late; switched off gives c.Update, c.Late.
    std::vector<std::string> expected;
    if (c.bUpdates) expected.push_back("b.Update");
    expected.push_back("c.Update");
    if (c.bUpdates) expected.push_back("b.Late");
    expected.push_back("c.Late");
    EXPECT_EQ(g_calls, expected);
  }
}

TEST_F(SceneLifecycle, TheEnginesOwnKindsAreFoundAsTheyComeAndGo) {
  GameObject* o = game.scene().CreateObject("o");
  EXPECT_EQ(o->GetComponent<UiImage>(), nullptr);
  auto* first = o->AddComponent<UiImage>();
  auto* text = o->AddComponent<UiText>();
  auto* second = o->AddComponent<UiImage>();
  // With two images on one object, the one added first is returned; the second is found only after
  // the first has been taken off.
  EXPECT_EQ(o->GetComponent<UiImage>(), first);
  EXPECT_EQ(o->GetComponent<UiText>(), text);
  game.scene().DestroyComponent(first);
  game.Step();  // the flush takes it off
  EXPECT_EQ(o->GetComponent<UiImage>(), second);
  game.scene().DestroyComponent(second);
  game.Step();
  EXPECT_EQ(o->GetComponent<UiImage>(), nullptr);
  EXPECT_EQ(o->GetComponent<UiText>(), text);
  EXPECT_EQ(o->GetComponent<Component>(), text) << "an untagged type is still looked for by its type";
}

TEST_F(SceneLifecycle, SceneChangeKeepsOnlyPersistentObjects) {
  game->RegisterScene("next", [](Scene& s) { s.CreateObject("fresh"); });
  auto* kept = game.scene().CreateObject("kept");
  game.scene().DontDestroyOnLoad(kept);
  Ref<GameObject> gone = game.scene().CreateObject("gone")->Self();
  // This only asks for the change. The builder registered above makes its object when the scene is
  // switched in the next step, after which just the object marked to persist is left from the old
  // scene.
  game->LoadScene("next");
  EXPECT_TRUE(gone);  // the change waits for the end of the frame
  game.Step();
  EXPECT_FALSE(gone);
  EXPECT_NE(game.scene().Find("kept"), nullptr);
  EXPECT_NE(game.scene().Find("fresh"), nullptr);
  EXPECT_EQ(game.scene().Name(), "next");
}

}  // namespace
