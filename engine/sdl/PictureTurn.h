// Turning and mirroring a picture's pixels the way SDL's software renderer does when it draws a
// turned copy (nearest pixel, about a centre, quarter turns as exact pixel moves), so that a copy
// turned once and kept draws the very pixels a turned copy drawn each time would.
#pragma once

#include <SDL2/SDL.h>

namespace eng {

/// Where the pixels of a w × h picture turned by angleDeg (clockwise on a screen whose y runs
/// down) about `centre` lie, relative to the unturned picture's top left corner.
SDL_Rect TurnedArea(int w, int h, double angleDeg, SDL_FPoint centre);

/// Writes `source` turned by angleDeg about `centre` and mirrored as asked (mirrors apply to
/// the picture before it turns) into `target`, a 32-bit surface of TurnedArea's size; pixels
/// the picture does not reach become zero (clear).
void TurnPixels(const SDL_Surface& source, SDL_Surface& target, double angleDeg, SDL_FPoint centre, bool mirrorX,
                bool mirrorY);

}  // namespace eng
