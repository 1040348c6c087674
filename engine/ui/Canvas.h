// The root of an interface tree: a screen-space layer drawn after the scene, laid out for a
// 1080 x 1920 portrait reference screen and scaled to the real one.
#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class UiButton;
class ScrollList;

/// Screen pixels per canvas unit. match 0 follows the screen's width, 1 its height; between
/// them the two factors blend geometrically (0.5 is their geometric mean), so a screen twice
/// as wide and as tall scales by 2 whatever the match.
float CanvasScaleFactor(Vec2 screenSize, Vec2 referenceSize, float match);

/// What a finger pressed when it went down (kept by the canvas it went down on).
struct UiPress {
  Ref<UiButton> button;
  Ref<ScrollList> scroll;
  Vec2 start;  ///< screen pixels
  Vec2 last;
  bool dragging = false;
};

/// A canvas draws and takes taps while its object is active and the component enabled
/// (SetEnabled(false) hides the whole layer). Higher sortOrder draws on top; equal orders keep
/// creation order. A canvas inside another canvas's tree is drawn as part of that tree.
class Canvas final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::Canvas;
  Canvas() : Component(kKind) { SkipFrameSteps(); }
  Vec2 referenceResolution{1080, 1920};
  float match = 0.5f;
  int sortOrder = 0;

  float ScaleFactor(Vec2 screenSize) const { return CanvasScaleFactor(screenSize, referenceResolution, match); }
  /// The canvas rectangle's size in canvas units on a screen of this size.
  Vec2 CanvasSize(Vec2 screenSize) const;

  /// Fingers that are down on this canvas, by finger id (kept by the interface input).
  std::map<int, UiPress> presses;
};

}  // namespace eng
