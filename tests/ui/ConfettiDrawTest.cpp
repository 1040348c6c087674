// The confetti of a won level on the software renderer: every piece of paper in the air shows
// where it is, whatever its turn and flip, frame after frame. The renderer's textured-triangle
// path drew many turned pictures as nothing; turned pictures are drawn as turned copies.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "screens/Confetti.h"
#include "tests/ui/SoftwareTarget.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

TEST(ConfettiDraw, EveryPieceInTheAirShows) {
  eng::EngineConfig config = ScreenConfig(540, 960);
  config.assetsDir = LK_ASSETS_DIR;
  TestEngine engine(config);
  auto* canvas = engine.scene().CreateObject("Canvas")->AddComponent<eng::Canvas>();
  eng::GameObject* layer = engine.scene().CreateObject("confetti", &canvas->gameObject());
  layer->AddComponent<eng::RectTransform>();  // spans the canvas
  auto* confetti = layer->AddComponent<Confetti>();
  engine.Step();
  confetti->Burst();
  SoftwareTarget target(540, 960, engine->GetResources());
  int checked = 0, missing = 0;
  for (int frame = 0; frame < 150 && confetti->IsFlying(); ++frame) {
    engine.Step();
    if (frame % 10 != 5) continue;
    target.Draw(engine.scene());
    for (eng::GameObject* piece : layer->Children()) {
      if (!piece->ActiveSelf()) continue;
      std::optional<eng::UiPlacement> place = eng::PlaceElement(*piece, {540, 960});
      ASSERT_TRUE(place);
      const eng::Vec2 centre = place->ScreenBounds().Center();
      if (centre.x < 4 || centre.y < 4 || centre.x > 536 || centre.y > 956) continue;
      ++checked;
      // Seen edge on, a piece is a few pixels thin: its brightest pixel near its middle counts.
      const int x = static_cast<int>(centre.x), y = static_cast<int>(centre.y);
      if (target.Count(x - 2, y - 2, x + 3, y + 3, [](Rgba p) { return p.r + p.g + p.b >= 150; }) == 0) ++missing;
    }
  }
  EXPECT_GT(checked, 300);
  EXPECT_EQ(missing, 0) << "of " << checked << " pieces seen";
}

}  // namespace
}  // namespace lk::test
