#include "engine/sdl/DrawCalls.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/SoftwareCopy.h"
#include "engine/sdl/SoftwareTriangles.h"
#include "engine/sdl/SvgTextureCache.h"
#include "engine/sdl/TextureFacts.h"

namespace eng {

namespace {

/// Copies part of a texture as SDL_RenderCopyF does; in software by our own copy where it can.
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& from, const SDL_FRect& to, bool software) {
  if (!software || !CopyOwnPixels(renderer, texture, from, to)) SDL_RenderCopyF(renderer, texture, &from, &to);
}

/// Copies part of a texture, pixel for pixel, blended, only where the texture is not clear.
/// False when it knows of no clear parts worth leaving out.
bool CopyVisibleBands(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest,
                      bool software) {
  const TextureFacts* facts = FactsOf(texture);
  if (!facts || facts->visible.empty()) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (const PixelRect& band : facts->visible) {
    SDL_Rect part{band.x, band.y, band.w, band.h}, from;
    if (!SDL_IntersectRect(&part, &source, &from)) continue;
    SDL_FRect to{dest.x + static_cast<float>(from.x - source.x), dest.y + static_cast<float>(from.y - source.y),
                 static_cast<float>(from.w), static_cast<float>(from.h)};
    Copy(renderer, texture, from, to, software);
  }
  return true;
}

/// Copies part of a texture upright; pixelForPixel when it is drawn at its own size, mayCopyCore
/// when also at full opacity.
void CopyUpright(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest,
                 bool pixelForPixel, bool mayCopyCore, bool software) {
  if (pixelForPixel && CopyVisibleBands(renderer, texture, source, dest, software)) return;
  PixelRect core = OpaqueCore(texture);
  int left = source.x, top = source.y, right = source.x + source.w, bottom = source.y + source.h;
  int coreLeft = std::max(core.x, left), coreTop = std::max(core.y, top);
  int coreRight = std::min(core.x + core.w, right), coreBottom = std::min(core.y + core.h, bottom);
  bool worthSplitting = coreRight > coreLeft && coreBottom > coreTop &&
                        2 * (coreRight - coreLeft) * (coreBottom - coreTop) >= source.w * source.h;
  if (!mayCopyCore || !worthSplitting) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Copy(renderer, texture, source, dest, software);
    return;
  }
  // Drawn pixel for pixel, the picture's opaque middle is copied as it is and only the rim
  // around it is blended: in software that is the larger part of a sprite's cost saved.
  auto part = [&](int x0, int y0, int x1, int y1, SDL_BlendMode blend) {
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
    SDL_FRect to{dest.x + static_cast<float>(x0 - left), dest.y + static_cast<float>(y0 - top),
                 static_cast<float>(from.w), static_cast<float>(from.h)};
    SDL_SetTextureBlendMode(texture, blend);
    Copy(renderer, texture, from, to, software);
  };
  part(coreLeft, coreTop, coreRight, coreBottom, SDL_BLENDMODE_NONE);
  part(left, top, right, coreTop, SDL_BLENDMODE_BLEND);
  part(left, coreBottom, right, bottom, SDL_BLENDMODE_BLEND);
  part(left, coreTop, coreLeft, coreBottom, SDL_BLENDMODE_BLEND);
  part(coreRight, coreTop, right, coreBottom, SDL_BLENDMODE_BLEND);
}

void DrawTriangles(SDL_Renderer* renderer, const DrawList& list, const DrawCall& call, bool software) {
  SDL_BlendMode blend = call.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (call.texture) {
    SDL_SetTextureColorMod(call.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(call.texture, 255);
    SDL_SetTextureBlendMode(call.texture, blend);
  }
  SDL_SetRenderDrawBlendMode(renderer, blend);
  if (!software || !DrawOwnTriangles(renderer, call.texture, list.Vertices(call), call.vertexCount, list.Indices(call),
                                     call.indexCount))
    SDL_RenderGeometry(renderer, call.texture, list.Vertices(call), call.vertexCount, list.Indices(call),
                       call.indexCount);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

bool SameClip(const SDL_Rect* a, const SDL_Rect* b) {
  if (!a || !b) return a == b;
  return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

}  // namespace

void DrawSprite(SDL_Renderer* renderer, const SpriteDraw& plan, bool software) {
  SDL_Texture* texture = plan.texture;
  const SDL_Color tint = plan.tint;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);

  bool upright = std::abs(plan.rotation) < 0.01f;
  if (upright && plan.flip == 0) {
    CopyUpright(renderer, texture, plan.source, plan.dest, plan.pixelForPixel, plan.pixelForPixel && tint.a == 255,
                software);
    return;
  }
  // An opaque picture drawn upright covers its rectangle: a copy without blending will do.
  SDL_SetTextureBlendMode(texture,
                          upright && tint.a == 255 && IsOpaque(texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // SDL turns clockwise on a screen whose y runs down; the scene turns counter-clockwise.
  auto copy = [&] {
    SDL_RenderCopyExF(renderer, texture, &plan.source, &plan.dest, -plan.rotation, &plan.centre,
                      static_cast<SDL_RendererFlip>(plan.flip));
  };
  if (!software || std::remainder(plan.rotation, 90.0f) == 0) {
    copy();
    return;
  }
  // A smooth turn costs software drawing several times a plain copy; turned pictures are
  // sampled nearest there (the renderer reads the mode when it runs the copy, so it runs now).
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  copy();
  SDL_RenderFlush(renderer);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

size_t CoveringCall(const DrawList& list, const SDL_Rect& area) {
  const auto& calls = list.Calls();
  for (size_t i = calls.size(); i-- > 0;) {
    const DrawCall& call = calls[i];
    const SpriteDraw& plan = call.sprite;
    if (call.kind != DrawCall::Kind::Sprite || plan.tint.a != 255 || !CopiesExactlyInPart(plan)) continue;
    if (call.clipped && !Contains(call.clip, area)) continue;
    // The picture's opaque middle, where the copy puts it.
    PixelRect core = OpaqueCore(plan.texture);
    int left = std::max(core.x, plan.source.x), top = std::max(core.y, plan.source.y);
    int right = std::min(core.x + core.w, plan.source.x + plan.source.w);
    int bottom = std::min(core.y + core.h, plan.source.y + plan.source.h);
    if (right <= left || bottom <= top) continue;
    const int x = static_cast<int>(plan.dest.x) - plan.source.x, y = static_cast<int>(plan.dest.y) - plan.source.y;
    if (Contains(SDL_Rect{x + left, y + top, right - left, bottom - top}, area)) return i;
  }
  return calls.size();
}

void DrawListCalls(SDL_Renderer* renderer, const DrawList& list, bool software, const SDL_Rect* area, size_t first) {
  SDL_Rect current{};
  const SDL_Rect* currentClip = area;
  SDL_RenderSetClipRect(renderer, area);
  const auto& calls = list.Calls();
  for (size_t i = first; i < calls.size(); ++i) {
    const DrawCall& call = calls[i];
    // The call's own clip, cut to the area drawn.
    SDL_Rect clip{};
    const SDL_Rect* wanted = call.clipped ? &call.clip : nullptr;
    if (area) {
      if (!SDL_HasIntersection(&call.bounds, area)) continue;
      if (call.clipped && !SDL_IntersectRect(&call.clip, area, &clip)) continue;
      if (!call.clipped) clip = *area;
      wanted = &clip;
    }
    if (!SameClip(wanted, currentClip)) {
      SDL_RenderSetClipRect(renderer, wanted);
      if (wanted) current = *wanted;
      currentClip = wanted ? &current : nullptr;
    }
    if (call.kind == DrawCall::Kind::Sprite)
      DrawSprite(renderer, call.sprite, software);
    else
      DrawTriangles(renderer, list, call, software);
  }
  if (currentClip) SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace eng
