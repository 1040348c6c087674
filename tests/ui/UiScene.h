// A small interface scene for tests: an engine with a chosen screen size, one canvas, helpers
// that add laid-out elements, and fingers that touch the screen in canvas-friendly y-up pixels.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace lk::test {

inline eng::EngineConfig ScreenConfig(int width, int height) {
  eng::EngineConfig config;
  config.screenWidth = width;
  config.screenHeight = height;
  return config;
}

struct UiScene {
  /// A 540 × 960 screen: half the reference size, so one canvas unit is half a pixel.
  explicit UiScene(int width = 540, int height = 960) : UiScene(ScreenConfig(width, height)) {}
  explicit UiScene(const eng::EngineConfig& config) : engine(config) { canvas = AddCanvas("Canvas", 0); }

  eng::Canvas* AddCanvas(const std::string& name, int sortOrder) {
    auto* c = engine.scene().CreateObject(name)->AddComponent<eng::Canvas>();
    c->sortOrder = sortOrder;
    return c;
  }

  /// An element under parent (the canvas when null) with fixed anchors at `anchor`, its pivot
  /// at the centre `pos` canvas units from the anchor, `size` canvas units large.
  eng::GameObject* Element(const std::string& name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                           eng::GameObject* parent = nullptr) {
    eng::GameObject* o = engine.scene().CreateObject(name, parent ? parent : &canvas->gameObject());
    auto* rect = o->AddComponent<eng::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(pos);
    return o;
  }

  // Fingers, in screen pixels with y up (as touches and rectangles are); one frame each.
  void Down(eng::Vec2 p, int finger = 0) {
    input().PointerDown(finger, p.x, WindowY(p));
    engine.Step();
  }
  void Move(eng::Vec2 p, int finger = 0) {
    input().PointerMove(finger, p.x, WindowY(p));
    engine.Step();
  }
  void Up(eng::Vec2 p, int finger = 0) {
    input().PointerUp(finger, p.x, WindowY(p));
    engine.Step();
  }
  /// Down in one frame, up in the next.
  void Tap(eng::Vec2 p, int finger = 0) {
    Down(p, finger);
    Up(p, finger);
  }

  eng::Input& input() { return engine->GetInput(); }
  eng::Scene& scene() { return engine.scene(); }
  float WindowY(eng::Vec2 p) { return static_cast<float>(engine->ScreenHeight()) - p.y; }

  TestEngine engine;
  eng::Canvas* canvas = nullptr;
};

}  // namespace lk::test
