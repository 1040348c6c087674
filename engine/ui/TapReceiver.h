// The switch for taps on a part of the interface.
#pragma once

#include "engine/core/Component.h"

namespace eng {

/// While enabled, taps reach this element's part of the interface and, with block, every tap
/// on its full rectangle stops here: nothing below it (lower elements, other canvases, the
/// board) receives it, while its own children drawn over it still do.
/// Switched off (SetEnabled(false)), the element and everything under it in the hierarchy take
/// no taps at all and let them through. On a canvas's root with block off, it is the canvas's
/// tap switch: turning it off blocks every tap on that interface.
class TapReceiver final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::TapReceiver;
  TapReceiver() : Component(kKind) { SkipFrameSteps(); }
  bool block = true;
};

}  // namespace eng
