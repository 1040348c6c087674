// A text in its element's rectangle, in the interface font, with <color=#rrggbb(aa)> markup.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class UiText final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::UiText;
  UiText() : Component(kKind) { SkipFrameSteps(); }
  /// UTF-8. With richText, <color=#rrggbbaa>...</color> (or #rrggbb) colours a part; markup
  /// that does not parse shows as it is written.
  std::string text;
  /// Font size in canvas units (reference pixels).
  float fontSize = 40;
  /// Colour of the text outside colour markup; its alpha fades the whole text.
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  /// Break lines to fit the rectangle's width (at spaces, and between CJK characters).
  bool wrap = true;
  /// Best fit: a text too long for the rectangle is drawn smaller (down to minFontSize), so a
  /// long translation shrinks instead of running out of its widget.
  bool bestFit = false;
  float minFontSize = 20;
  bool richText = true;
  /// Texts let taps through to what lies below unless this is set.
  bool raycastTarget = false;
};

}  // namespace eng
