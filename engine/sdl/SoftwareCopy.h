// Copies of a picture at its own size, upright, written by our own code straight into the pixels
// a software renderer draws on instead of by SDL's blitters: the same bytes (PixelBlend.h) at
// several times the speed. Whatever it does not know how to do is left to SDL.
#pragma once

#include <SDL2/SDL.h>

namespace eng {

/// Draws what SDL_RenderCopyF(renderer, texture, &source, &dest) would, with the texture's tint
/// and blend mode, when it can: the renderer draws in software on a surface it can reach
/// (SoftwareTarget.h) in 32-bit RGB with or without alpha, unscaled; the texture is a streaming
/// one in ARGB8888 (ReadableTexture), copied at its own size, blended or not. True when it is done
/// (drawn, or nothing to draw, as SDL would find); false when nothing was done and SDL must draw it.
bool CopyOwnPixels(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest);

/// A texture with the surface's pixels, tint and blending, as SDL_CreateTextureFromSurface makes
/// it; drawing in software, a streaming one where it can, whose pixels CopyOwnPixels can read.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface* surface);

/// The part of a streaming ARGB8888 texture scaled to w × h as the software renderer scales a copy
/// of it (SDL_SoftStretchLinear, or SDL_SoftStretch when it samples the nearest pixel), written
/// straight into a new streaming texture that CopyOwnPixels can read; null where it cannot (then
/// draw the scaled copy with the renderer).
SDL_Texture* ScaledReadableCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& part, int w, int h);

}  // namespace eng
