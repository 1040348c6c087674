// Drawing a frame's draw list with an SDL renderer: every call uncut, or only what falls inside
// one rectangle of the target, cut to it.
#pragma once

#include "engine/sdl/DrawList.h"

namespace eng {

/// Draws the calls of the list in order from `first`: all of them when area is null, else those
/// that touch area, cut to it. `software`: the renderer draws on the CPU (some smoothing is too
/// slow there).
void DrawListCalls(SDL_Renderer* renderer, const DrawList& list, bool software, const SDL_Rect* area = nullptr,
                   size_t first = 0);

/// The last call that puts opaque pixels on every pixel of `area`, so that nothing drawn before
/// it shows there; the call count when there is none.
size_t CoveringCall(const DrawList& list, const SDL_Rect& area);

/// Draws one sprite's copy as planned.
void DrawSprite(SDL_Renderer* renderer, const SpriteDraw& plan, bool software);

}  // namespace eng
