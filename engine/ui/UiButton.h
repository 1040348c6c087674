// A button: a tap that goes down and comes up inside its rectangle calls onClick.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class UiButton final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::UiButton;
  UiButton() : Component(kKind) { SkipFrameSteps(); }
  std::function<void()> onClick;
  /// A button that is not interactable still catches taps but does nothing with them; its
  /// image is drawn with disabledTint.
  bool interactable = true;
  /// Drawn scale while a finger holds the button down inside its rectangle.
  float pressedScale = 0.92f;
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  /// True while a finger holds the button down inside its rectangle.
  bool IsPressed() const { return m_pressed && interactable; }
  /// Runs onClick when the button is interactable (as a tap on it would).
  void Click() {
    if (interactable && onClick) onClick();
  }
  /// Kept by the interface input.
  void SetPressed(bool pressed) { m_pressed = pressed; }

 private:
  bool m_pressed = false;
};

}  // namespace eng
