// Templates: objects built from JSON with sprites, colliders, children, nested templates and
// an animator whose triggers move between states with a blend.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using lk::test::TempDir;
using lk::test::TestEngine;

namespace {

// The root's position gives way to the one passed to Instantiate. In the second child, the name
// and position beside "template" take the place of the nested file's own name and the default
// place.
constexpr const char* kBody = R"({
  "name": "body", "position": [1, 2, 0],
  "sprite": { "image": "Sprites/x", "size": [2, 3], "color": [1, 0, 0, 0.5], "layer": "Charges", "order": 3,
              "cutoff": { "from": 1, "to": 0, "axis": "y" } },
  "collider": { "radius": 0.8 },
  "animator": "Animations/pulse",
  "children": [ { "name": "eyes", "sprite": { "image": "Sprites/eyes" } },
                { "template": "Prefabs/hat", "name": "hat_slot", "position": [0, 1, 0] } ]
})";
// A collider with a "size" becomes a BoxCollider2D, where the "radius" in the body gives a
// CircleCollider2D.
constexpr const char* kHat =
    R"({ "name": "hat", "sprite": { "image": "Sprites/hat" }, "collider": { "size": [1, 1] } })";
// No transition leads out of "pop": it plays its 0.2 s once and then goes to its "next" state,
// blending over "exit_blend".
constexpr const char* kPulse = R"({
  "default": "idle",
  "states": {
    "idle": { "length": 1.0, "loop": true,
              "tracks": [ { "path": "eyes", "property": "scale", "keys": [[0, 1], [0.5, 2], [1, 1]] } ] },
    "pop":  { "length": 0.2, "loop": false, "next": "idle", "exit_blend": 0.05,
              "tracks": [ { "path": "", "property": "color.a", "keys": [[0, 1], [0.2, 0]] } ] }
  },
  "transitions": [ { "from": "idle", "trigger": "pop", "to": "pop", "blend": 0.1 } ]
})";

class Templates : public ::testing::Test {
 protected:
  Templates() : game(Config()) {}
  // Called from the constructor's initializer list, so the files are on disk before the engine is
  // built. Their names are in lower case while the tests ask for "Prefabs/body", so on a
  // case-sensitive file system the lookup has to bridge the difference.
  eng::EngineConfig Config() {
    dir.Write("prefabs/body.json", kBody);
    dir.Write("prefabs/hat.json", kHat);
    dir.Write("prefabs/broken.json", "{ not json");
    dir.Write("animations/pulse.json", kPulse);
    eng::EngineConfig c;
    c.assetsDir = dir.path;
    return c;
  }
  // Must stay declared above game: members are built in this order, and Config() writes through
  // dir while game is being built. They are destroyed in reverse, so the engine goes first.
  TempDir dir;
  TestEngine game;
};

TEST_F(Templates, BuildsPartsChildrenAndNestedTemplates) {
  GameObject* o = game->GetResources().Instantiate(game.scene(), "Prefabs/body", {5, 5, 0});
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Name(), "body");
  EXPECT_NEAR(o->Position().x, 5, 1e-6);
  auto* sprite = o->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->image, "Sprites/x");
  EXPECT_FLOAT_EQ(sprite->size.y, 3);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
  EXPECT_EQ(sprite->order, 3);
  EXPECT_TRUE(sprite->cutout.enabled);
  ASSERT_NE(o->GetComponent<CircleCollider2D>(), nullptr);
  ASSERT_NE(o->FindChild("eyes"), nullptr);
  // The nested file calls itself "hat", so finding it as "hat_slot" shows that the child entry's
  // name wins.
  GameObject* hat = o->FindChild("hat_slot");
  ASSERT_NE(hat, nullptr);
  EXPECT_NE(hat->GetComponent<BoxCollider2D>(), nullptr);
  EXPECT_NEAR(hat->LocalPosition().y, 1, 1e-6);
}

TEST_F(Templates, MissingMalformedOrEscapingPathsGiveNull) {
  auto& res = game->GetResources();
  EXPECT_EQ(res.Instantiate(game.scene(), "Prefabs/nothing", {}), nullptr);
  EXPECT_EQ(res.Instantiate(game.scene(), "Prefabs/broken", {}), nullptr);
  // Followed literally, this path leads back to the body's own file, so the empty answer is about
  // the ".." and not about a missing file.
  EXPECT_EQ(res.FileFor("Prefabs/../prefabs/body"), "");
  // What follows the first slash is itself an absolute path, which could replace the assets folder
  // if the two were simply joined.
  EXPECT_EQ(res.FileFor("Levels//etc/passwd"), "");
  EXPECT_FALSE(res.FileFor("Prefabs/body").empty());
}

TEST_F(Templates, TappedColliderIsTheNewestUnderThePoint) {
  GameObject* first = game->GetResources().Instantiate(game.scene(), "Prefabs/body", {0, 0, 0});
  GameObject* second = game->GetResources().Instantiate(game.scene(), "Prefabs/body", {0.5f, 0, 0});
  // On x the two circles of radius 0.8 span -0.8 to 0.8 and -0.3 to 1.3. So 0.2 lies in both, -0.7
  // in the first alone and -3 in neither. The hats sit one unit higher, and their boxes end above
  // y 0.
  Collider2D* hit = Physics2D::OverlapPoint(game.scene(), {0.2f, 0});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(&hit->gameObject(), second);
  EXPECT_EQ(&Physics2D::OverlapPoint(game.scene(), {-0.7f, 0})->gameObject(), first);
  EXPECT_EQ(Physics2D::OverlapPoint(game.scene(), {-3, 0}), nullptr);
  second->SetActive(false);
  EXPECT_EQ(&Physics2D::OverlapPoint(game.scene(), {0.2f, 0})->gameObject(), first);
}

TEST_F(Templates, AnimatorTriggersBlendAndReturnToDefault) {
  GameObject* o = game->GetResources().Instantiate(game.scene(), "Prefabs/body", {});
  auto* animator = o->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  game.Step();
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  // A quarter of a second is halfway between the keys at 0 and 0.5, where a straight line from 1
  // to 2 gives 1.5. The bound of 1.3 leaves room for frame timing.
  game.RunFor(0.25f);
  EXPECT_GT(o->FindChild("eyes")->LocalScale().x, 1.3f);  // idle animates the eyes' scale

  animator->SetTrigger("pop");
  game.Step();
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->TargetStateName(), "pop");
  // Outlasts the 0.1 s blend but not the 0.2 s clip, so "pop" is now the current state.
  game.RunFor(0.12f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentStateName(), "pop");
  // Enough for the rest of the clip and its 0.05 s exit blend.
  game.RunFor(0.3f);
  EXPECT_EQ(animator->CurrentStateName(), "idle");
}

TEST_F(Templates, TriggerWithoutTransitionWaitsUntilOneTakesIt) {
  GameObject* o = game->GetResources().Instantiate(game.scene(), "Prefabs/body", {});
  auto* animator = o->GetComponent<Animator>();
  animator->Play("pop");
  game.Step();
  animator->SetTrigger("pop");  // "pop" has no transition out of "pop"
  // The limit of 120 frames makes an animator stuck in "pop" fail the assertion below instead of
  // hanging the test.
  int frames = 0;
  while (animator->CurrentStateName() != "idle" && frames++ < 120) game.Step();
  ASSERT_EQ(animator->CurrentStateName(), "idle");
  // Back in idle, the kept trigger takes the transition to "pop" again.
  bool retriggered = false;
  // Looks before every step, because "pop" is the target only while the short blend runs.
  for (int i = 0; i < 10 && !retriggered; ++i, game.Step()) retriggered = animator->TargetStateName() == "pop";
  EXPECT_TRUE(retriggered);
}

}  // namespace
