#include "engine/sdl/TextureFacts.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {

/// Rows a band holds: more bands follow a slanted outline closer, each costs one more copy.
constexpr int kBandRows = 16;
/// Pixels looked at together while the row is clear (a turned light's frame is mostly clear).
constexpr int kRun = 8;

/// True when every one of the kRun pixels from `at` on has no alpha.
bool RunIsClear(const uint32_t* at, uint32_t alpha) {
  uint32_t any = 0;
  for (int i = 0; i < kRun; ++i) any |= at[i];
  return !(any & alpha);
}

}  // namespace

const TextureFacts* FactsOf(SDL_Texture* texture) {
  return texture ? static_cast<const TextureFacts*>(SDL_GetTextureUserData(texture)) : nullptr;
}

PixelRect OpaqueCore(SDL_Texture* texture) {
  const TextureFacts* facts = FactsOf(texture);
  return facts ? facts->opaqueCore : PixelRect{};
}

bool IsOpaque(SDL_Texture* texture) {
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
  PixelRect core = OpaqueCore(texture);
  return core.w == w && core.h == h;
}

std::vector<PixelRect> VisibleBands(const SDL_Surface& surface) {
  std::vector<PixelRect> bands;
  if (!surface.format || surface.format->BytesPerPixel != 4 || !surface.format->Amask) return bands;
  const uint32_t alpha = surface.format->Amask;
  long long kept = 0;
  for (int top = 0; top < surface.h; top += kBandRows) {
    const int bottom = std::min(surface.h, top + kBandRows);
    int left = surface.w, right = 0;
    for (int y = top; y < bottom; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                                          static_cast<ptrdiff_t>(y) * surface.pitch);
      int x = 0;
      while (x + kRun <= left && RunIsClear(row + x, alpha)) x += kRun;
      while (x < left && !(row[x] & alpha)) ++x;
      left = std::min(left, x);
      int end = surface.w;
      while (end - kRun >= right && RunIsClear(row + end - kRun, alpha)) end -= kRun;
      while (end > right && !(row[end - 1] & alpha)) --end;
      right = std::max(right, end);
    }
    if (right > left) {
      bands.push_back({left, top, right - left, bottom - top});
      kept += static_cast<long long>(right - left) * (bottom - top);
    }
  }
  if (4 * kept > 3 * static_cast<long long>(surface.w) * surface.h) bands.clear();
  return bands;
}

}  // namespace eng
