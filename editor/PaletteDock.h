// Keeps the editor's palette of piece buttons along the bottom edge of the view, whatever the
// screen's shape, below the board and its bottom batteries.
#pragma once

#include "engine/core/Component.h"

namespace lk {

class PaletteDock : public eng::Component {
 public:
  /// The palette's height above the view's bottom edge, in scene units (two rows of buttons).
  static constexpr float HEIGHT = 3.1f;
  /// Scene y of the palette's top edge for a view of this orthographic half-height.
  static float TopY(float orthographicSize) { return -orthographicSize + HEIGHT; }

  void LateUpdate() override;
};

}  // namespace lk
