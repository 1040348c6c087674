// Window geometry: fitting, checking a kept place, letterboxing.
#include "engine/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

PixelBox FitWindow(int wantedWidth, int wantedHeight, const PixelBox& usable, const WindowFrame& frame) {
  const int roomW = std::max(usable.w - frame.left - frame.right, 1);
  const int roomH = std::max(usable.h - frame.top - frame.bottom, 1);
  int w = std::max(wantedWidth, 1), h = std::max(wantedHeight, 1);
  if (w > roomW || h > roomH) {
    // The side that meets the area's edge first takes the area's length; the other follows.
    const int64_t wide = int64_t{w} * roomH, tall = int64_t{h} * roomW;
    if (wide > tall) {
      h = std::max(static_cast<int>(int64_t{h} * roomW / w), 1);
      w = roomW;
    } else {
      w = std::max(static_cast<int>(int64_t{w} * roomH / h), 1);
      h = roomH;
    }
  }
  // Centred with its frame: the frame's top (the title bar) belongs above the inner box.
  const int x = usable.x + frame.left + (roomW - w) / 2;
  const int y = usable.y + frame.top + (roomH - h) / 2;
  return {x, y, w, h};
}

bool PlaceFits(const PixelBox& place, const std::vector<PixelBox>& usableAreas, const WindowFrame& frame) {
  if (place.w <= 0 || place.h <= 0) return false;
  const int left = place.x - frame.left, top = place.y - frame.top;
  const int right = place.x + place.w + frame.right, bottom = place.y + place.h + frame.bottom;
  return std::any_of(usableAreas.begin(), usableAreas.end(), [&](const PixelBox& a) {
    return left >= a.x && top >= a.y && right <= a.x + a.w && bottom <= a.y + a.h;
  });
}

PixelBox PictureBox(int width, int height, float widestAspect) {
  if (widestAspect <= 0 || height <= 0 || static_cast<float>(width) <= widestAspect * static_cast<float>(height))
    return {0, 0, width, height};
  const int w = std::max(static_cast<int>(std::lround(widestAspect * static_cast<float>(height))), 1);
  return {(width - w) / 2, 0, w, height};
}

}  // namespace eng
