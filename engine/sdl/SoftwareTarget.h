// Which pixels a software renderer draws on, so that copies of our own can be written straight
// into them: the surface a renderer made for a plain surface was given (known from here on only
// when it is made and destroyed through these calls), or its window's own surface.
#pragma once

#include <SDL2/SDL.h>

namespace eng {

/// A software renderer drawing on the surface, remembered as drawing on it until it is destroyed
/// through DestroySurfaceRenderer. Null when SDL cannot make one.
SDL_Renderer* CreateSurfaceRenderer(SDL_Surface* surface);
void DestroySurfaceRenderer(SDL_Renderer* renderer);

/// The surface the software renderer draws on now; null for any other renderer, when it draws into
/// a texture, when its window is hidden (SDL draws nothing then) or when that surface is not known.
SDL_Surface* SoftwareTargetSurface(SDL_Renderer* renderer);

/// The surface the software renderer draws on now when our own drawing can write into it: 32-bit
/// RGB with or without alpha (XRGB8888, ARGB8888), reachable without locking, the renderer
/// unscaled. Null otherwise.
SDL_Surface* UnscaledRgbTarget(SDL_Renderer* renderer);

/// Where SDL's software renderer lets drawing reach on its target: its viewport, cut to its clip
/// rectangle (both in whole pixels at a scale of 1) and to the surface. False when that is nothing.
bool DrawableArea(SDL_Renderer* renderer, const SDL_Surface& target, SDL_Rect& viewport, SDL_Rect& area);

}  // namespace eng
