// Interface parts built from template nodes, and malformed ones refused with a log line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiText.h"
#include "tests/support/TestEngine.h"

namespace lk::test {
namespace {

using nlohmann::json;

// Invalid JSON makes json::parse throw before any node is built, so even the malformed nodes of
// the second test have to be valid JSON and may only be wrong in their content.
eng::GameObject* Build(TestEngine& engine, const char* text) {
  return engine->GetResources().Build(engine.scene(), json::parse(text), nullptr, "node");
}

TEST(UiTemplate, NodesDescribeCanvasRectsImagesTextsAndButtons) {
  TestEngine engine;
  // The three children differ in how they are placed: "pause" gives a single anchor, "title" gives
  // separate minimum and maximum anchors, and "list" gives no rect at all.
  eng::GameObject* root = Build(engine, R"({
    "name": "HUD",
    "canvas": { "sort_order": 3, "match": 1 },
    "tap_receiver": { "block": false },
    "children": [
      { "name": "pause", "position": [-40, -40],
        "rect": { "anchor": [1, 1], "pivot": [1, 1], "size": [160, 160] },
        "image": { "image": "Sprites/UI/pause", "color": [1, 0.5, 0.25, 0.5], "preserve_aspect": true,
                   "fill": "radial", "fill_amount": 0.25 },
        "button": { "interactable": false, "pressed_scale": 0.9 } },
      { "name": "title",
        "rect": { "anchor_min": [0, 0.8], "anchor_max": [1, 1], "size": [-40, 0] },
        "text": { "text": "<color=#ffcc00>Level</color> 12", "size": 64, "color": [0, 0, 0],
                  "align": "left", "valign": "top", "wrap": false, "raycast": true } },
      { "name": "list", "scroll_list": {}, "image": {},
        "tap_receiver": { "enabled": false } }
    ]
  })");
  ASSERT_NE(root, nullptr);

  auto* canvas = root->GetComponent<eng::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortOrder, 3);
  EXPECT_EQ(canvas->match, 1);
  // The node names no reference resolution, so this checks the default.
  EXPECT_EQ(canvas->referenceResolution, (eng::Vec2{1080, 1920}));
  ASSERT_NE(root->GetComponent<eng::TapReceiver>(), nullptr);
  EXPECT_FALSE(root->GetComponent<eng::TapReceiver>()->block);

  eng::GameObject* pause = root->FindChild("pause");
  auto* rect = pause->GetComponent<eng::RectTransform>();
  // The single "anchor" key has to set both corners, while the title below sets each by its own
  // key.
  EXPECT_EQ(rect->anchorMin, (eng::Vec2{1, 1}));
  EXPECT_EQ(rect->anchorMax, (eng::Vec2{1, 1}));
  EXPECT_EQ(rect->pivot, (eng::Vec2{1, 1}));
  EXPECT_EQ(rect->sizeDelta, (eng::Vec2{160, 160}));
  EXPECT_EQ(rect->AnchoredPosition(), (eng::Vec2{-40, -40})) << "the node's position";
  auto* image = pause->GetComponent<eng::UiImage>();
  EXPECT_EQ(image->image, "Sprites/UI/pause");
  EXPECT_EQ(image->color, (eng::Color{1, 0.5f, 0.25f, 0.5f}));
  EXPECT_TRUE(image->preserveAspect);
  // Nothing in the node mentions raycasts, so this is an image's default; the title turns its own
  // on explicitly.
  EXPECT_TRUE(image->raycastTarget);
  EXPECT_EQ(image->fill, eng::FillMethod::Radial);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
  auto* button = pause->GetComponent<eng::UiButton>();
  EXPECT_FALSE(button->interactable);
  EXPECT_FLOAT_EQ(button->pressedScale, 0.9f);

  auto* text = root->FindChild("title")->GetComponent<eng::UiText>();
  EXPECT_EQ(text->text, "<color=#ffcc00>Level</color> 12");
  EXPECT_EQ(text->fontSize, 64);
  // The node gives three components, and the missing alpha becomes 1.
  EXPECT_EQ(text->color, (eng::Color{0, 0, 0, 1}));
  EXPECT_EQ(text->align, eng::TextAlign::Left);
  EXPECT_EQ(text->valign, eng::TextVAlign::Top);
  EXPECT_FALSE(text->wrap);
  EXPECT_TRUE(text->raycastTarget);
  EXPECT_EQ(root->FindChild("title")->GetComponent<eng::RectTransform>()->anchorMin, (eng::Vec2{0, 0.8f}));

  eng::GameObject* list = root->FindChild("list");
  EXPECT_NE(list->GetComponent<eng::ScrollList>(), nullptr);
  // A disabled part is still added to the object; only its enabled state differs.
  EXPECT_FALSE(list->GetComponent<eng::TapReceiver>()->Enabled());
  EXPECT_EQ(list->GetComponent<eng::RectTransform>(), nullptr) << "no rect: it fills its parent";

  // Built and laid out: the pause button sits in the top right corner of the screen.
  auto screen = rect->ScreenRect();
  ASSERT_TRUE(screen.has_value());
  // Pivot and anchor are both the top right corner, so the size of 160 plays no part: the corner
  // lies 40 units in from it, at (1040, 1880). This holds for a 1080 × 1920 screen, where one
  // canvas unit is one pixel.
  EXPECT_NEAR(screen->Max().x, 1080 - 40, 1e-3f);
  EXPECT_NEAR(screen->Max().y, 1920 - 40, 1e-3f);
}

TEST(UiTemplate, MalformedUiPartsAreRefusedWithALogLine) {
  // Each node has one wrong value: an array that is too short, a string where a number or an array
  // belongs, or an unknown name for an alignment or fill.
  const char* nodes[] = {
      R"({ "rect": { "anchor": [1] } })",         R"({ "rect": { "size": "big" } })",
      R"({ "image": { "color": [1, 1] } })",      R"({ "text": { "align": "justified" } })",
      R"({ "image": { "fill": "diagonal" } })",   R"({ "text": { "size": "large" } })",
      R"({ "canvas": { "sort_order": "top" } })",
  };
  for (const char* node : nodes) {
    SCOPED_TRACE(node);
    // Engine and capture are new for each node, so the log line of one cannot satisfy the check of
    // the next.
    TestEngine engine;
    eng::LogCapture log;
    // One bad part refuses the whole node; no object is returned without it.
    EXPECT_EQ(Build(engine, node), nullptr);
    EXPECT_TRUE(log.Contains("malformed"));
  }
}

}  // namespace
}  // namespace lk::test
