// The window's geometry, worked out without SDL: a wanted size fitted into a screen's usable
// area, a kept place checked against the screens, and the letterboxed picture inside a window.
#pragma once

#include <vector>

namespace eng {

struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelBox&) const = default;
};

/// The frame a window manager adds around a window, in screen pixels.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

/// The window's inner box for a wanted size on a screen whose usable area is `usable`: the size
/// as given when it fits with its frame, otherwise scaled down in the same proportions until it
/// does; centred in the area.
PixelBox FitWindow(int wantedWidth, int wantedHeight, const PixelBox& usable, const WindowFrame& frame = {});

/// Whether a window kept from an earlier run still fits, frame and all, inside one of the
/// screens' usable areas (screens change between runs).
bool PlaceFits(const PixelBox& place, const std::vector<PixelBox>& usableAreas, const WindowFrame& frame = {});

/// The part of a drawable of width x height that shows the picture: all of it, unless it is wider
/// than widestAspect (width over height; 0 = any); then a centred band of that proportion, with
/// bars left and right.
PixelBox PictureBox(int width, int height, float widestAspect);

}  // namespace eng
