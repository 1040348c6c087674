// A list whose content the finger drags up and down (or left and right), clamped to its ends.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

/// Sits on the viewport element; its content (the first child unless set) moves up and down
/// inside it. Children are clipped to the viewport and take taps only inside it.
/// Offset 0 is the content where it was laid out; a larger offset moves it up, up to
/// MaxOffset (content height minus viewport height, at least 0). A horizontal list works the
/// same along x: a larger offset moves the content left.
class ScrollList final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::ScrollList;
  ScrollList() : Component(kKind) { SkipFrameSteps(); }
  Ref<GameObject> content;
  bool horizontal = false;
  /// Called when a finger that dragged the list lifts (a strip snapping to a page uses it).
  std::function<void()> onDragEnd;

  float Offset() const { return m_offset; }
  void SetOffset(float offset);
  float MaxOffset();
  /// Moves the content by a finger's travel in canvas units (positive = up, or right for a
  /// horizontal list, which moves the content right: the offset falls).
  void DragBy(float canvasUnits) { SetOffset(horizontal ? m_offset - canvasUnits : m_offset + canvasUnits); }

 private:
  GameObject* Content();
  float m_offset = 0;
  float m_rest = 0;
  GameObject* m_restOf = nullptr;
};

}  // namespace eng
