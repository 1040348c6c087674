// Where the elements of the interface canvases are this frame: one walk over the canvases,
// back to front, shared by drawing and by tap routing.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;
class GameObject;
class Scene;

/// An element's rectangle in its own canvas units and the transform from those units to
/// screen pixels (y up).
struct UiPlacement {
  UiRect rect;
  Affine2 toScreen;

  /// The rectangle's corners on screen: bottom left, bottom right, top right, top left.
  std::array<Vec2, 4> ScreenCorners() const;
  UiRect ScreenBounds() const;
  bool ContainsScreenPoint(Vec2 screen) const;
};

/// The placement of a canvas's own rectangle: the whole screen.
UiPlacement PlaceCanvasRoot(const Canvas& canvas, Vec2 screenSize);
/// The placement of a child inside its parent's placement, with the child's rotation and
/// scale (times an extra scale, used for the pressed squash) about its pivot.
UiPlacement PlaceChild(const UiPlacement& parent, const GameObject& child, Vec2 extraScale = {1, 1});
/// An element's placement found by walking up to its canvas; nullopt when no canvas is above.
std::optional<UiPlacement> PlaceElement(const GameObject& object, Vec2 screenSize);

/// One element of an active canvas, as seen this frame.
struct UiElement {
  GameObject* object = nullptr;
  const Canvas* canvas = nullptr;
  float canvasScale = 1;       ///< screen pixels per canvas unit
  UiPlacement placement;       ///< for taps
  Affine2 drawToScreen;        ///< for drawing: with the squash of pressed buttons
  std::optional<UiRect> clip;  ///< screen pixels, from the scroll lists above it
  bool takesTaps = true;       ///< no switched-off tap receiver on it or above it
};

/// The root canvases that are active and enabled, in drawing order.
std::vector<Canvas*> ActiveCanvases(const Scene& scene);
/// Every active element of the active canvases, back to front: canvases by sort order, inside
/// a canvas the hierarchy depth first (a parent before its children, children in order).
std::vector<UiElement> CollectUiElements(const Scene& scene, Vec2 screenSize);

}  // namespace eng
