// How the in-game interface's parts come and go: a page pops in and settles at its place, a
// layer fades to its own opacity, a HUD button waits out of sight and slides in; "out" makes
// each gone for scripts at once and switches it off when its motion ends; a part told to go
// before it came never comes.
#include <gtest/gtest.h>

#include "app/ScriptObjects.h"
#include "engine/ui/UiImage.h"
#include "screens/PageMotion.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

struct Part {
  explicit Part(PageMotion::Kind kind, float delay = 0) {
    object = ui.Element("part", {0.5f, 0.5f}, {100, 50}, {200, 100});
    image = object->AddComponent<eng::UiImage>();
    image->color.a = 0.6f;
    motion = object->AddComponent<PageMotion>();
    motion->m_kind = kind;
    motion->m_awayOffset = {0, 400};
    motion->m_inDelay = delay;
    object->SetActive(false);
  }
  void RunFor(float seconds) { ui.engine.Step(static_cast<int>(seconds * 60 + 0.5f)); }
  UiScene ui;
  eng::GameObject* object = nullptr;
  eng::UiImage* image = nullptr;
  PageMotion* motion = nullptr;
};

TEST(PageMotion, ComesInSettlesAndGoes) {
  for (PageMotion::Kind kind : {PageMotion::Kind::Pop, PageMotion::Kind::Fade, PageMotion::Kind::Slide}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Part p(kind);
    p.motion->SetTrigger("in");
    EXPECT_TRUE(IsShown(*p.object)) << "shown as its way in starts";
    p.RunFor(0.05f);
    const bool moving = p.object->LocalScale().x < 0.99f || p.image->color.a < 0.59f || p.object->LocalPosition().y > 51;
    EXPECT_TRUE(moving) << "on its way";
    p.RunFor(0.35f);
    EXPECT_FLOAT_EQ(p.object->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(p.image->color.a, 0.6f);
    EXPECT_FLOAT_EQ(p.object->LocalPosition().y, 50);
    p.motion->SetTrigger("in");  // here already: nothing moves
    p.RunFor(0.05f);
    EXPECT_FLOAT_EQ(p.object->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(p.image->color.a, 0.6f);

    p.motion->SetTrigger("out");
    EXPECT_FALSE(IsShown(*p.object)) << "gone for scripts at once";
    EXPECT_TRUE(p.object->ActiveSelf()) << "its picture leaves";
    p.RunFor(0.25f);
    EXPECT_FALSE(p.object->ActiveSelf());
    EXPECT_FALSE(p.motion->IsLeaving());
    // Back at rest for its next way in.
    EXPECT_FLOAT_EQ(p.object->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(p.image->color.a, 0.6f);
    EXPECT_FLOAT_EQ(p.object->LocalPosition().y, 50);
  }
}

TEST(PageMotion, WaitsOutOfSightAndNeverComesWhenToldToGoFirst) {
  Part slide(PageMotion::Kind::Slide, 0.5f);
  slide.motion->SetTrigger("in");
  slide.RunFor(0.3f);
  EXPECT_FLOAT_EQ(slide.object->LocalPosition().y, 450) << "waiting away from its place";
  slide.RunFor(0.6f);
  EXPECT_FLOAT_EQ(slide.object->LocalPosition().y, 50);

  Part pop(PageMotion::Kind::Pop, 0.5f);
  pop.motion->SetTrigger("in");
  pop.RunFor(0.2f);
  EXPECT_FLOAT_EQ(pop.object->LocalScale().x, 0) << "too small to see";
  pop.motion->SetTrigger("out");
  EXPECT_FALSE(pop.object->ActiveSelf());
  pop.RunFor(1);
  EXPECT_FALSE(pop.object->ActiveSelf()) << "it did not come after all";
  EXPECT_FLOAT_EQ(pop.object->LocalScale().x, 1);
}

}  // namespace
}  // namespace lk::test
