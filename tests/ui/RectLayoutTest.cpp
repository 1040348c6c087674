// Anchored layout: child rectangles from anchors, pivots, positions and sizes; canvas scaling;
// placements through scaled and turned parents.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

using eng::RectLayout;
using eng::UiRect;
using eng::Vec2;

// Compares the lower left corner and the size, not two corners, so a failure tells a misplaced
// rectangle from a wrongly sized one. The tolerance is absolute, in the rectangle's own units.
void ExpectRectNear(const UiRect& actual, const UiRect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
  EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
  EXPECT_NEAR(actual.size.x, expected.size.x, tolerance);
  EXPECT_NEAR(actual.size.y, expected.size.y, tolerance);
}

// Both rectangles share one coordinate space with y up: the expected corner is not relative to the
// parent.
struct LayoutCase {
  const char* name;
  UiRect parent;
  RectLayout layout;  // anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
  UiRect expected;
};

// Size is the anchor span times the parent's size, plus sizeDelta. The pivot's place within the
// anchor span, moved by anchoredPosition, is where the child's own pivot lands. For the stretched
// part with its pivot at the top left, the size is 500 + 10 by 1000 + 10. The pivot lands at (250
// + 5, 1500 - 5), and taking the height of 1010 off 1495 gives the corner (255, 485).
TEST(RectLayout, ChildRectFromAnchorsPivotPositionAndSize) {
  const UiRect screen{{0, 0}, {1000, 2000}};
  const LayoutCase cases[] = {
      {"centred", screen, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}}, {{400, 950}, {200, 100}}},
      {"bottom left corner", screen, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}}, {{10, 20}, {50, 60}}},
      {"top right corner, pivot there too",
       screen,
       {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 60}},
       {{940, 1920}, {50, 60}}},
      {"pivot elsewhere than the anchor", screen, {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {50, 60}}, {{1000, 2000}, {50, 60}}},
      {"stretched over the parent", screen, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}}, screen},
      {"stretched with a margin", screen, {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -60}}, {{20, 30}, {960, 1940}}},
      {"a bar along the bottom", screen, {{0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 150}}, {{0, 30}, {1000, 150}}},
      {"stretched part, pivot top left",
       screen,
       {{.25f, .25f}, {.75f, .75f}, {0, 1}, {5, -5}, {10, 10}},
       {{255, 485}, {510, 1010}}},
      {"inside a parent that is not at the origin",
       {{100, 200}, {400, 600}},
       {{.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 0}, {100, 50}},
       {{250, 200}, {100, 50}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // In the last case the anchor is at x = 100 + 0.5 × 400 = 300. Half the child's width of 100
    // comes off, which leaves 250, so the parent's own origin has to be added in.
    ExpectRectNear(eng::LayoutRect(c.parent, c.layout), c.expected);
  }
}

// A match of 0 takes the width ratio, 1 the height ratio, and 0.5 the square root of their
// product.
struct ScaleCase {
  const char* name;
  Vec2 screen;
  float match;
  float expected;
};

TEST(CanvasScale, ReferenceScreenScaledToTheRealOne) {
  const ScaleCase cases[] = {
      {"the reference screen", {1080, 1920}, 0.5f, 1},
      {"half of it, any match", {540, 960}, 0.0f, 0.5f},
      {"half of it, by height", {540, 960}, 1.0f, 0.5f},
      {"tall phone by width", {1080, 2340}, 0.0f, 1},
      {"tall phone by height", {1080, 2340}, 1.0f, 2340.0f / 1920.0f},
      {"tall phone, geometric mean", {1080, 2340}, 0.5f, std::sqrt(2340.0f / 1920.0f)},
      {"tablet, geometric mean", {1536, 2048}, 0.5f, std::sqrt(1536.0f / 1080.0f * 2048.0f / 1920.0f)},
      {"no screen yet", {0, 0}, 0.5f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(eng::CanvasScaleFactor(c.screen, {1080, 1920}, c.match), c.expected, 1e-4f);
  }
}

TEST(UiPlacement, ScreenRectOfAnchoredElements) {
  UiScene s;  // 540 × 960: half a pixel per canvas unit
  auto* corner = s.Element("corner", {1, 1}, {0, 0}, {200, 100});
  // Elements from this helper pivot at their centre, which would leave three quarters of this one
  // off the screen. With the pivot in the top right corner it ends exactly at (540, 960).
  corner->GetComponent<eng::RectTransform>()->pivot = {1, 1};
  ExpectRectNear(*corner->GetComponent<eng::RectTransform>()->ScreenRect(), {{440, 910}, {100, 50}});

  // A child laid out inside its parent, offset by its anchored position.
  auto* panel = s.Element("panel", {.5f, .5f}, {0, -200}, {400, 400});
  // In canvas units the panel's lower left corner is (340, 560). The child's centre is 50 further
  // each way, at (390, 610), so its corner is (340, 560) again, which halves to (170, 280) in
  // pixels.
  auto* child = s.Element("child", {0, 0}, {50, 50}, {100, 100}, panel);
  ExpectRectNear(*child->GetComponent<eng::RectTransform>()->ScreenRect(), {{170, 280}, {50, 50}});

  // An element without a canvas has no screen rectangle and returns an empty optional. The
  // dereferences above rely on their elements being under the canvas.
  eng::GameObject* loose = s.scene().CreateObject("not on a canvas");
  EXPECT_FALSE(loose->AddComponent<eng::RectTransform>()->ScreenRect().has_value());
}

TEST(UiPlacement, ParentScaleAndRotationTurnAboutThePivot) {
  UiScene s;
  auto* panel = s.Element("panel", {.5f, .5f}, {0, 0}, {200, 100});  // 100 × 50 px at the centre
  auto* fill = s.scene().CreateObject("fill", panel);                // no RectTransform: fills it

  // Doubling about the central pivot (270, 480) moves the edges out both ways: 100 × 50 becomes
  // 200 × 100 with its corner at (170, 430). The fill takes on its parent's scale.
  panel->SetLocalScale({2, 2});
  ExpectRectNear(eng::PlaceElement(*fill, {540, 960})->ScreenBounds(), {{170, 430}, {200, 100}});

  // The scale goes back to 1 first, so the rotation is measured alone.
  panel->SetLocalScale({1, 1});
  panel->SetLocalRotation(90);
  auto turned = *eng::PlaceElement(*fill, {540, 960});
  ExpectRectNear(turned.ScreenBounds(), {{245, 430}, {50, 100}});
  // This point is 40 pixels above the centre, and the next is 40 to the right. The turned shape
  // reaches 50 up and 25 sideways, the unturned one the reverse, so a hit test that ignored
  // rotation would fail both checks.
  EXPECT_TRUE(turned.ContainsScreenPoint({270, 520})) << "inside the turned rectangle";
  EXPECT_FALSE(turned.ContainsScreenPoint({310, 480})) << "inside the unturned one only";
}

TEST(UiPlacement, TallScreenKeepsTopAnchoredElementsAtTheTop) {
  UiScene s(1080, 2340);
  auto* bar = s.Element("bar", {.5f, 1}, {0, 0}, {1080, 100});
  bar->GetComponent<eng::RectTransform>()->pivot = {.5f, 1};
  // The width ratio is 1 here, so this is the scale for a match of 0.5. The 1080 unit bar becomes
  // about 1192 pixels, wider than the screen, which is why its centre is checked and not its
  // sides.
  float k = std::sqrt(2340.0f / 1920.0f);
  UiRect r = *bar->GetComponent<eng::RectTransform>()->ScreenRect();
  EXPECT_NEAR(r.Max().y, 2340, 1e-2f);
  EXPECT_NEAR(r.size.y, 100 * k, 1e-2f);
  EXPECT_NEAR(r.Center().x, 540, 1e-2f);
}

}  // namespace
}  // namespace lk::test
