// What drawing knows about the pixels of a texture the engine made, kept as the texture's user
// data by its maker: an opaque middle that may be copied without blending, and the bands of rows
// with the columns that are not wholly clear, so that a large picture that is mostly clear (a
// turned light beam) is blended only where it shows.
#pragma once

#include <vector>

#include "engine/sdl/PictureRaster.h"

struct SDL_Surface;
struct SDL_Texture;

namespace eng {

struct TextureFacts {
  PixelRect opaqueCore;            ///< all its pixels opaque; empty when there is none
  std::vector<PixelRect> visible;  ///< every pixel that is not clear lies in one; empty: look everywhere
};

/// The texture's facts, or null for a texture that has none.
const TextureFacts* FactsOf(SDL_Texture* texture);
/// A rectangle of a texture whose pixels are all opaque (empty when unknown): it may be copied
/// without blending.
PixelRect OpaqueCore(SDL_Texture* texture);
/// True for a texture whose every pixel is known to be opaque.
bool IsOpaque(SDL_Texture* texture);

/// Bands of rows of a 32-bit surface with alpha, each cut to the columns holding a pixel that is not
/// clear; empty when that would spare less than a quarter of the surface.
std::vector<PixelRect> VisibleBands(const SDL_Surface& surface);

}  // namespace eng
