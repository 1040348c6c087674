// Each engine's Dear ImGui context: its frames follow the engine's frames, and the input that the
// window gathers between two frames (pointer hover, typed text, editing keys) waits here.
// Internal to engine/imgui.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

class Engine;

/// The keys a text field edits with, as indices into ImGui's key table.
enum class DebugUiKey {
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Delete,
  Backspace,
  Enter,
  Escape,
  A,
  C,
  V,
  X,
  Y,
  Z,
  Count
};

/// Input from the window's own events, applied at the start of the next controls frame.
struct DebugUiWindowInput {
  bool hovering = false;
  float hoverX = 0, hoverY = 0;  ///< pixels, origin top left
  std::string text;              ///< typed since the last frame (UTF-8)
  float wheel = 0;
  bool keys[static_cast<int>(DebugUiKey::Count)] = {};
  bool ctrl = false, shift = false, alt = false;
};

DebugUiWindowInput& PendingDebugUiInput(Engine& engine);

/// Begins the controls of the engine's current frame unless they are begun already; returns the
/// number of screen pixels per reference pixel.
float BeginDebugUiFrame(Engine& engine);
/// Ends the controls begun in the engine's current frame; true when that frame has controls to draw
/// (ImGui's draw data is then the engine's).
bool FinishDebugUiFrame(Engine& engine);
/// Changes whenever the font picture is rebuilt (a renderer then makes its texture again).
int DebugUiFontVersion(Engine& engine);

}  // namespace eng
