// Which parts of the picture change between two frames' draw lists. Calls are paired by what
// draws them, in order; a call that is new, gone or different damages the pixels it covered and
// covers. Pixels outside every damaged part are drawn by the same calls in the same order as
// before, so they keep their colour. The parts are grown until every call that cannot be drawn
// cut (DrawCall::exactInPart) lies either wholly inside one part or outside all of them.
#pragma once

#include <vector>

#include "engine/sdl/DrawList.h"

namespace eng {

/// Above this share of the target, one whole drawing costs less than drawing in parts.
constexpr float kWholeFrameShare = 0.75f;

/// Rectangles of the w × h target to draw again so that it shows `now` where it showed
/// `before`: none when both draw the same picture, the whole target when most of it changes.
std::vector<SDL_Rect> DamagedAreas(const DrawList& before, const DrawList& now, int w, int h);

}  // namespace eng
