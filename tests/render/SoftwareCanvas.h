// What the tests of our own software drawing draw with: a software renderer on a surface of its
// own (told to our drawing or not) with a readable texture of a picture of random colours and
// clear, opaque and part-clear patches, over target pixels of random bytes.
#pragma once

#include <SDL2/SDL.h>

#include <random>

#include "engine/sdl/SoftwareCopy.h"
#include "engine/sdl/SoftwareTarget.h"

namespace lk::test {

/// A w × h picture of random colours in patches of clear, opaque and part-clear pixels.
inline SDL_Surface* RandomPicture(std::mt19937& random, int w = 23, int h = 17,
                                  Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x) {
      const Uint32 kind = (x / 5 + y / 3) % 3;
      const Uint32 alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() & 255;
      static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] = alpha << 24 | (random() & 0xffffff);
    }
  return picture;
}

inline void FillRandomly(SDL_Surface* surface, unsigned seed) {
  std::mt19937 random(seed);
  auto* bytes = static_cast<Uint8*>(surface->pixels);
  for (int i = 0; i < surface->h * surface->pitch; ++i) bytes[i] = static_cast<Uint8>(random());
}

/// A software renderer on a w × h surface of its own with a texture of the picture; known: made
/// through CreateSurfaceRenderer, so that our own drawing can reach its pixels.
struct SoftwareCanvas {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  SDL_Texture* texture = nullptr;
  bool known;
  SoftwareCanvas(Uint32 format, bool knownToOurs, SDL_Surface* picture, int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)), known(knownToOurs) {
    renderer = known ? eng::CreateSurfaceRenderer(surface) : SDL_CreateSoftwareRenderer(surface);
    texture = eng::ReadableTexture(renderer, picture);
  }
  ~SoftwareCanvas() {
    SDL_DestroyTexture(texture);
    if (known)
      eng::DestroySurfaceRenderer(renderer);
    else
      SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
};

}  // namespace lk::test
