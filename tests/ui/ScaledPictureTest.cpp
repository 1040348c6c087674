// Shipped pictures drawn on the interface at sizes and places where the software renderer's
// textured-triangle path drew nothing (a wide button above the middle of a page) or crashed (a
// page squeezed to other proportions than its picture's raster): each one shows at its centre.
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "tests/ui/SoftwareTarget.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

TEST(ScaledPicture, ShowsWhereverItIsDrawn) {
  struct Case {
    const char* picture;
    bool keepRatio;
    eng::Vec2 offset, size;
  };
  const Case cases[] = {
      {"Sprites/UI/button_wide", true, {0, 171}, {360, 130}},
      {"Sprites/UI/button_wide", true, {0, 10}, {360, 130}},
      {"Sprites/UI/panel", false, {0, 0}, {860, 760}},
      {"Sprites/UI/panel", false, {0, -40}, {860, 591}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " at y " + std::to_string(c.offset.y));
    eng::EngineConfig config = ScreenConfig(1080, 1920);
    config.assetsDir = LK_ASSETS_DIR;
    UiScene ui(config);
    eng::GameObject* o = ui.Element("picture", {.5f, .5f}, c.offset, c.size);
    auto* image = o->AddComponent<eng::UiImage>();
    image->image = c.picture;
    image->preserveAspect = c.keepRatio;
    SoftwareTarget target(1080, 1920, ui.engine->GetResources());
    target.Draw(ui.engine.scene());
    const Rgba centre = target.At(540, static_cast<int>(960 + c.offset.y));
    EXPECT_FALSE(Near(centre, Rgba{0, 0, 0, 255})) << centre;
  }
}

}  // namespace
}  // namespace lk::test
