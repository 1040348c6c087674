/*
 * Copies and scales 32-bit ARGB pictures directly in memory when SDL draws in software.
 * ReadableTexture makes streaming textures, whose pixels can be locked; CopyOwnPixels puts such
 * pixels straight into the target's surface, and ScaledReadableCopy stretches them into a new
 * streaming texture that can be copied the same way. Where the conditions do not hold,
 * CopyOwnPixels gives false and ScaledReadableCopy null, while ReadableTexture turns to SDL's
 * ordinary texture. kOwnPixelCopies switches all three off at compile time.
 */
#include "engine/sdl/SoftwareCopy.h"

#include <cstdint>

#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/SoftwareTarget.h"

namespace eng {

namespace {

bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// True means the copy is settled, also when it lies outside the drawable area and nothing had to
// be written. False means none of its pixels were written, and the caller still has to draw it.
bool CopyOwnPixels(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest) {
  if constexpr (!kOwnPixelCopies) return false;
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
  // Only a streaming texture can be locked, the rows below read four-byte ARGB pixels, and they
  // know no blend modes but these two.
  if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureBlendMode(texture, &blend) != 0 ||
      (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND))
    return false;
  // Copied at its own size from inside the picture (SDL scales anything else).
  if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 || source.x + source.w > w ||
      source.y + source.h > h || static_cast<int>(dest.w) != source.w || static_cast<int>(dest.h) != source.h)
    return false;
  SDL_Surface* target = UnscaledRgbTarget(renderer);
  if (!target) return false;
  const Uint32 targetFormat = target->format->format;

  SDL_Rect viewport, area;
  if (!DrawableArea(renderer, *target, viewport, area)) return true;
  // SDL leaves out a copy that misses the viewport, then puts it at its corner cut toward zero.
  const SDL_FRect view{0, 0, static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
  if (!SDL_HasIntersectionF(&dest, &view)) return true;
  // The cast drops the fraction before the viewport is added: dest.x of -3.7 in a viewport at 10
  // lands on column 7, where rounding down would give 6.
  const SDL_Rect placed{static_cast<int>(dest.x) + viewport.x, static_cast<int>(dest.y) + viewport.y, source.w,
                        source.h};
  SDL_Rect drawn;
  if (!SDL_IntersectRect(&placed, &area, &drawn)) return true;

  PixelTint tint;
  SDL_GetTextureColorMod(texture, &tint.r, &tint.g, &tint.b);
  SDL_GetTextureAlphaMod(texture, &tint.a);
  // What SDL has queued is drawn first, and the texture is not in use once it is locked.
  SDL_RenderFlush(renderer);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  // What clipping cuts off on the target is skipped in the source as well: placed at -5 and drawn
  // from 0, the first column read is source.x + 5.
  const auto* from = static_cast<const uint8_t*>(pixels) + static_cast<size_t>(source.y + drawn.y - placed.y) * pitch +
                     static_cast<size_t>(source.x + drawn.x - placed.x) * 4;
  auto* to = static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(drawn.y) * target->pitch +
             static_cast<size_t>(drawn.x) * 4;
  const bool targetHasAlpha = targetFormat == SDL_PIXELFORMAT_ARGB8888;
  if constexpr (kOwnPixelCopies) {
    const PixelRows rows = FastestPixelRows();
    for (int row = 0; row < drawn.h; ++row, from += pitch, to += target->pitch) {
      const auto* src = reinterpret_cast<const uint32_t*>(from);
      auto* dst = reinterpret_cast<uint32_t*>(to);
      if (blend == SDL_BLENDMODE_NONE)
        CopyRow(src, dst, drawn.w, tint, targetHasAlpha, rows);
      else if (tint.White())
        BlendRow(src, dst, drawn.w, rows);
      else
        BlendTintedRow(src, dst, drawn.w, tint, targetHasAlpha, rows);
    }
  }
  SDL_UnlockTexture(texture);
  return true;
}

SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  // A colour key has to be turned into alpha, and a surface that must be locked cannot be read
  // directly, so both are left to SDL's own conversion.
  if (!kOwnPixelCopies || !DrawsInSoftware(renderer) || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_MUSTLOCK(surface) || SDL_HasColorKey(surface))
    return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (!texture) return SDL_CreateTextureFromSurface(renderer, surface);
  if (SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
    SDL_DestroyTexture(texture);  // never drawn: no frame has seen it
    return nullptr;
  }
  // A new texture knows nothing of the surface's tint, so it is carried over by hand; 255 leaves
  // the picture unchanged.
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetSurfaceColorMod(surface, &r, &g, &b);
  SDL_GetSurfaceAlphaMod(surface, &a);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// The caller owns the texture returned. Null means that no scaled copy was made, and the source
// texture is unlocked again in either case.
SDL_Texture* ScaledReadableCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& part, int w, int h) {
  Uint32 format = 0;
  int access = 0, textureW = 0, textureH = 0;
  SDL_ScaleMode mode = SDL_ScaleModeLinear;
  // A copy at its own size is no scaled copy: the renderer draws that as a plain one.
  if (!kOwnPixelCopies || !DrawsInSoftware(renderer) ||
      SDL_QueryTexture(texture, &format, &access, &textureW, &textureH) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureScaleMode(texture, &mode) != 0 || part.x < 0 ||
      part.y < 0 || part.w <= 0 || part.h <= 0 || part.x + part.w > textureW || part.y + part.h > textureH || w <= 0 ||
      h <= 0 || (w == part.w && h == part.h))
    return nullptr;
  SDL_Texture* scaled = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!scaled) return nullptr;
  void *fromPixels = nullptr, *toPixels = nullptr;
  int fromPitch = 0, toPitch = 0;
  bool done = false;
  // The locks are nested so that each one that succeeded is undone, whichever later step fails.
  if (SDL_LockTexture(texture, nullptr, &fromPixels, &fromPitch) == 0) {
    if (SDL_LockTexture(scaled, nullptr, &toPixels, &toPitch) == 0) {
      // These surfaces only wrap the locked memory, so they are valid no longer than the locks and
      // are freed before the unlocking.
      SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(fromPixels, textureW, textureH, 32, fromPitch, format);
      SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(toPixels, w, h, 32, toPitch, format);
      SDL_Rect whole{0, 0, w, h};
      if (from && to)
        done = (mode == SDL_ScaleModeNearest ? SDL_SoftStretch(from, &part, to, &whole)
                                             : SDL_SoftStretchLinear(from, &part, to, &whole)) == 0;
      // SDL_FreeSurface accepts null, so one failed wrapper needs no case of its own; the pixels
      // stay with the texture.
      SDL_FreeSurface(from);
      SDL_FreeSurface(to);
      SDL_UnlockTexture(scaled);
    }
    SDL_UnlockTexture(texture);
  }
  if (!done) {
    SDL_DestroyTexture(scaled);  // never drawn
    return nullptr;
  }
  // Tint and blend mode are not carried over from the source texture; the copy has only its
  // pixels.
  return scaled;
}

}  // namespace eng
