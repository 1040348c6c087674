// A vertical list whose content the finger drags, clamped to the content's ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

/// Sits on the viewport element; its content (the first child unless set) moves up and down
/// inside it. Children are clipped to the viewport and take taps only inside it.
/// Offset 0 is the content where it was laid out; a larger offset moves it up, up to
/// MaxOffset (content height minus viewport height, at least 0).
class ScrollList : public Component {
 public:
  Ref<GameObject> content;

  float Offset() const { return m_offset; }
  void SetOffset(float offset);
  float MaxOffset();
  /// Moves the content by a finger's travel in canvas units (positive = up).
  void DragBy(float canvasUnits) { SetOffset(m_offset + canvasUnits); }

 private:
  GameObject* Content();
  float m_offset = 0;
  float m_restY = 0;
  GameObject* m_restOf = nullptr;
};

}  // namespace eng
