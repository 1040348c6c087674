// The visible part of a filled image (progress bars, radial timers) as a polygon.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace eng {

/// The part of rect that shows for a fill method and amount, as a polygon whose triangles fan
/// out from its first point; empty when nothing shows.
std::vector<Vec2> FilledPolygon(const UiRect& rect, FillMethod method, float amount);

}  // namespace eng
