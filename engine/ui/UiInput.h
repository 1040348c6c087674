// Taps on the interface: each frame the engine's touches go to the topmost element under the
// finger (canvas sort order first, then hierarchy order; later is on top).
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Scene;

/// Routes this frame's touches to the canvases' buttons and scroll lists. The engine calls it
/// once per frame, right after the input for the frame is ready and before any Update.
/// A button clicks when a finger that went down on it comes up on it; a finger that drags a
/// scroll list past a small distance scrolls it instead of pressing the button it began on.
void RouteUiInput(Scene& scene);

/// True when a tap at this screen point (pixels, y up) lands on the interface: on an image,
/// button, scroll list or blocking tap receiver of an active canvas that takes taps. The board
/// asks this to ignore taps meant for a button.
bool IsPointerOverUi(Scene& scene, Vec2 screenPos);

/// Where a finger would tap this interface element to press it: the centre of its rectangle on
/// screen (pixels, y up), when a tap there reaches an interactable button that is the element or
/// holds it; nullopt when the element is hidden, covered, switched off or not a button.
std::optional<Vec2> TapPointOf(Scene& scene, const GameObject& element);

}  // namespace eng
