// How the in-game interface's parts come and go: a page pops in and settles at its place, a
// layer fades to its own opacity, a HUD button waits out of sight and slides in; "out" makes
// each gone for scripts at once and switches it off when its motion ends; a part told to go
// before it came never comes; a part turned round mid-way goes back from where it stands.
#include <gtest/gtest.h>

#include <cmath>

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
    motion = AddPageMotion(*object, {.kind = kind, .away = {0, 400}, .inDelay = delay, .startsOff = true});
  }
  void RunFor(float seconds) { ui.engine.Step(static_cast<int>(seconds * 60 + 0.5f)); }
  /// How far the part stands from its place, in its own kind of motion (0 at rest).
  float Away() const {
    return std::abs(1 - object->LocalScale().x) + std::abs(0.6f - image->color.a) +
           std::abs(object->LocalPosition().y - 50);
  }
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
    const bool moving =
        p.object->LocalScale().x < 0.99f || p.image->color.a < 0.59f || p.object->LocalPosition().y > 51;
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

TEST(PageMotion, TurnsRoundFromWhereItStands) {
  for (PageMotion::Kind kind : {PageMotion::Kind::Pop, PageMotion::Kind::Fade, PageMotion::Kind::Slide}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // Told to go a sixth of the way in: it leaves from there, without a jump home or away.
    Part p(kind);
    p.motion->SetTrigger("in");
    p.RunFor(0.05f);
    const float midway = p.Away();
    ASSERT_GT(midway, 0.1f) << "still well on its way";
    p.motion->SetTrigger("out");
    EXPECT_FALSE(IsShown(*p.object));
    p.RunFor(1.0f / 60);
    EXPECT_GE(p.Away(), midway) << "leaves from where it stood, not from its place";
    EXPECT_LE(p.Away(), midway * 1.5f) << "without a jump away";
    p.RunFor(0.25f);
    EXPECT_FALSE(p.object->ActiveSelf());
    EXPECT_FLOAT_EQ(p.Away(), 0) << "back at rest for its next way in";

    // Called back half way out: it returns from there, and counts as shown at once.
    p.motion->SetTrigger("in");
    p.RunFor(0.4f);
    p.motion->SetTrigger("out");
    p.RunFor(0.1f);
    const float leaving = p.Away();
    ASSERT_GT(leaving, 0.02f) << "on its way out";
    p.motion->SetTrigger("in");
    EXPECT_TRUE(IsShown(*p.object));
    p.RunFor(1.0f / 60);
    EXPECT_LE(p.Away(), leaving) << "comes back from where it stood, not from away";
    EXPECT_GE(p.Away(), leaving * 0.5f) << "without a jump home";
    p.RunFor(0.35f);
    EXPECT_TRUE(p.object->ActiveSelf());
    EXPECT_FLOAT_EQ(p.Away(), 0);
  }
}

TEST(PageMotion, PanelShownByItsScreenFirstIsInAtOnce) {
  // A menu panel its screen switched on before calling it stays where it is laid out.
  Part p(PageMotion::Kind::Slide);
  p.motion->m_def = PageMotion::Panel({0, 400});
  p.object->SetActive(true);
  p.motion->SetTrigger("fade_in");
  p.RunFor(0.05f);
  EXPECT_FLOAT_EQ(p.Away(), 0);
  p.motion->SetTrigger("fade_out");
  p.RunFor(0.15f);
  EXPECT_GT(p.object->LocalPosition().y, 150) << "glides away";
  p.RunFor(0.2f);
  EXPECT_FALSE(p.object->ActiveSelf());
}

}  // namespace
}  // namespace lk::test
