// A picture (or a plain coloured rectangle) filling its element's rectangle.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// How much of an image shows: all of it, or a part that grows from the left (Horizontal),
/// from the bottom (Vertical) or clockwise from twelve o'clock (Radial), by fillAmount.
enum class FillMethod { None, Horizontal, Vertical, Radial };

class UiImage final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::UiImage;
  UiImage() : Component(kKind) { SkipFrameSteps(); }
  /// Picture resource path ("Sprites/UI/pause"); empty fills the rectangle with the colour.
  /// A path that names no picture draws nothing.
  std::string image;
  /// Tint, multiplied with the picture; its alpha is the opacity.
  Color color = Color::White();
  /// Fit the picture inside the rectangle with its own width-to-height ratio, centred.
  bool preserveAspect = false;
  FillMethod fill = FillMethod::None;
  /// 0 shows nothing, 1 the whole image (with a fill method).
  float fillAmount = 1;
  /// The image catches taps on its rectangle (and hides them from what lies below).
  bool raycastTarget = true;
};

}  // namespace eng
