// A small scene for drawing tests: a 100 × 200 pixel screen and a camera that shows 10 × 20
// scene units centred on the origin (10 pixels per unit) over black, with the pictures of
// tests/fixtures/render. Scene point (x, y) lands on pixel (50 + 10x, 100 - 10y).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestEngine.h"

namespace eng {
inline void PrintTo(const Pixel& p, std::ostream* out) {
  *out << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}
}  // namespace eng

namespace lk::test {

inline eng::EngineConfig RenderConfig() {
  eng::EngineConfig config;
  config.assetsDir = LK_TEST_FIXTURES "/render";
  config.screenWidth = 100;
  config.screenHeight = 200;
  return config;
}

constexpr eng::Pixel kBlack{0, 0, 0, 255};
constexpr eng::Pixel kRed{255, 0, 0, 255};
constexpr eng::Pixel kGreen{0, 255, 0, 255};
constexpr eng::Pixel kBlue{0, 0, 255, 255};
constexpr eng::Pixel kYellow{255, 255, 0, 255};
constexpr eng::Pixel kWhite{255, 255, 255, 255};

/// Colour channels within `tolerance` of each other (filtering and rounding move them a little).
inline ::testing::AssertionResult Near(eng::Pixel actual, eng::Pixel expected, int tolerance = 3) {
  auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not near "
                                         << ::testing::PrintToString(expected);
  return ::testing::AssertionSuccess();
}

struct RenderScene {
  RenderScene() : engine(RenderConfig()), runner(*engine) {
    eng::GameObject* cameraObject = engine.scene().CreateObject("Main Camera");
    camera = cameraObject->AddComponent<eng::Camera>();
    camera->SetOrthographicSize(10);
    camera->SetBackgroundColor({0, 0, 0, 1});
  }

  /// A sprite object at the origin showing `image` at `size` scene units.
  eng::SpriteRenderer* Sprite(const std::string& image, eng::Vec2 size, eng::GameObject* parent = nullptr) {
    eng::GameObject* object = engine.scene().CreateObject(image, parent);
    auto* sprite = object->AddComponent<eng::SpriteRenderer>();
    sprite->image = image;
    sprite->size = size;
    return sprite;
  }

  /// Renders the scene as it is and reads one pixel.
  eng::Pixel Draw(int x, int y) {
    runner.Render();
    return runner.PixelAt(x, y);
  }

  TestEngine engine;
  eng::HeadlessRunner runner;
  eng::Camera* camera = nullptr;
};

}  // namespace lk::test
