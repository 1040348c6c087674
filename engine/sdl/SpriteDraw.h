// One sprite's copy as planned for a frame: which raster, which part of it, where on the
// target, tinted how and turned how. Two equal plans draw the same pixels, which lets the
// renderer tell what has not changed since the last frame.
#pragma once

#include <SDL2/SDL.h>

namespace eng {

struct SpriteDraw {
  SDL_Texture* texture = nullptr;  ///< null: the item draws nothing this frame
  bool geometry = false;           ///< a line or particles: drawn as triangles, never planned ahead
  SDL_Rect source{};
  SDL_FRect dest{};
  SDL_FPoint centre{};  ///< the turning point, relative to dest
  SDL_Color tint{};
  float rotation = 0;  ///< degrees, counter-clockwise in the scene
  int flip = 0;        ///< SDL_RendererFlip bits
  bool pixelForPixel = false;

  bool SameAs(const SpriteDraw& o) const {
    return texture == o.texture && geometry == o.geometry && source.x == o.source.x && source.y == o.source.y &&
           source.w == o.source.w && source.h == o.source.h && dest.x == o.dest.x && dest.y == o.dest.y &&
           dest.w == o.dest.w && dest.h == o.dest.h && centre.x == o.centre.x && centre.y == o.centre.y &&
           tint.r == o.tint.r && tint.g == o.tint.g && tint.b == o.tint.b && tint.a == o.tint.a &&
           rotation == o.rotation && flip == o.flip && pixelForPixel == o.pixelForPixel;
  }
};

}  // namespace eng
