// Immediate-mode controls drawn over the scene for developer tools (the level editor). Game code
// sees only this small API; Dear ImGui stays inside engine/imgui.
//
// Coordinates are reference pixels: pixels of a 540-pixel-wide screen, origin at the top left,
// y down, scaled with the real screen's width. A component calls the controls from its Update;
// the first call in an engine frame starts that frame's controls, and the scene renderer draws
// them over everything once the frame is drawn. Controls built in an earlier frame never show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Engine;

/// A rectangle in reference pixels.
struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
};

class DebugUi {
 public:
  /// The width of the screen that reference pixels are measured on.
  static constexpr float kReferenceWidth = 540.0f;

  /// Starts this frame's controls (or continues them when already started in this frame).
  explicit DebugUi(Engine& engine);

  /// A push button; true in the frame it is clicked. A disabled button shows but never clicks.
  bool Button(std::string_view label, UiRect rect, bool enabled = true);
  /// A line of text at a point (no background, takes no pointer).
  void Label(std::string_view text, Vec2 topLeft, Color color = Color::White());
  /// Text centred on a point over a small dark plate, readable over any art.
  void Badge(std::string_view text, Vec2 centre, Color color = Color::White());
  /// A one-line text field holding at most maxChars bytes; takes the keyboard when focus is set.
  void TextField(std::string_view id, std::string& text, int maxChars, UiRect rect, bool focus);

  /// A scrolling list of rows with one of them highlighted (-1: none); returns the row clicked in
  /// this frame, or -1. With showHighlight the highlighted row is scrolled into view.
  int List(std::string_view id, const std::vector<std::string>& rows, int highlighted, UiRect rect, bool showHighlight);

  /// A panel with a title at a point, as wide as given and as tall as its lines.
  void BeginPanel(std::string_view title, Vec2 topLeft, float width);
  void PanelText(std::string_view text, Color color = Color::White());
  void PanelSeparator();
  /// A push button inside the panel, placed relative to the panel's top left (pushed below the
  /// panel's lines when they reach further); true in the frame it is clicked. The panel and its
  /// buttons are one window: a click on the panel never hides them, and the buttons take clicks
  /// from the first frame the panel is seen.
  bool PanelButton(std::string_view label, UiRect rectInPanel);
  void EndPanel();
  /// A small note beside the pointer (for the thing under it).
  void Tooltip(std::string_view text);
  /// A rounded outline between two corners (reference pixels), drawn over the scene.
  void Outline(Vec2 topLeft, Vec2 bottomRight, Color color);

  /// The pointer is over a control or panel: its press is not meant for the scene below.
  bool WantsPointer() const;
  /// A text field has the keyboard: key presses are typing, not commands.
  bool WantsKeyboard() const;

  /// Where the pointer is, in screen pixels (origin bottom left, y up); false when it is off screen.
  bool PointerPosition(Vec2& screen) const;
  /// Reference pixels of a screen point (screen pixels, origin bottom left, y up).
  Vec2 FromScreen(Vec2 screen) const;
  /// Real pixels per reference pixel.
  float Scale() const { return m_scale; }

 private:
  Engine& m_engine;
  float m_scale = 1;
  /// Where the open panel's lines end (panel pixels from its top): its buttons go no higher.
  float m_panelLinesEnd = 0;
};

}  // namespace eng
