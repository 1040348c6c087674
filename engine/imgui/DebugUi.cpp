// The controls of DebugUi on Dear ImGui. Each button and text field is a window of its own that
// hugs it, so the pointer counts as taken only over a control or a panel, never over the scene.
#include "engine/imgui/DebugUi.h"

#include <imgui.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/imgui/DebugUiContext.h"

namespace eng {

namespace {

// Auto-resize makes the window hug its control, and not taking focus on appearing keeps a new
// button from pulling the keyboard out of a text field.
constexpr ImGuiWindowFlags kHuggingWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                            ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                            ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                            ImGuiWindowFlags_AlwaysAutoResize;

ImU32 ToImColor(Color c) {
  return ImGui::ColorConvertFloat4ToU32({Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)});
}

// ImGui hides what follows "##" but builds the identity from it. The prefix keeps a button and a
// field of the same name apart; two controls of one kind need different names, or they share a
// window.
std::string Id(std::string_view prefix, std::string_view name) {
  std::string id(prefix);
  id += name;
  return id;
}

/// Opens a window that fits tightly around one control at a point.
void BeginHugging(const std::string& id, ImVec2 position) {
  // Position and style are read by Begin, so they must be set before it.
  ImGui::SetNextWindowPos(position);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::Begin(id.c_str(), nullptr, kHuggingWindow);
}

// Pops the two style values BeginHugging pushed, so each BeginHugging needs exactly one
// EndHugging.
void EndHugging() {
  ImGui::End();
  ImGui::PopStyleVar(2);
}

}  // namespace

// The scale turns the caller's units into ImGui pixels: at scale 2, x 10 lands on pixel 20.
// Fetching it in the constructor puts BeginDebugUiFrame ahead of every control drawn through this
// object.
DebugUi::DebugUi(Engine& engine) : m_engine(engine), m_scale(BeginDebugUiFrame(engine)) {}

bool DebugUi::Button(std::string_view label, UiRect rect, bool enabled) {
  BeginHugging(Id("##button:", label), {rect.x * m_scale, rect.y * m_scale});
  ImGui::BeginDisabled(!enabled);
  // A string_view need not end in a zero, which ImGui::Button relies on, hence the copy.
  std::string text(label);
  bool clicked = ImGui::Button(text.c_str(), {rect.w * m_scale, rect.h * m_scale});
  ImGui::EndDisabled();
  EndHugging();
  return clicked && enabled;
}

// Draws on the foreground list, over all windows and without one of its own, so a label never
// takes the pointer.
void DebugUi::Label(std::string_view text, Vec2 topLeft, Color color) {
  ImDrawList* list = ImGui::GetForegroundDrawList();
  ImVec2 at{topLeft.x * m_scale, topLeft.y * m_scale};
  const char* begin = text.data();
  const char* end = begin + text.size();
  // A one-pixel shadow keeps light text readable over light art.
  list->AddText({at.x + m_scale, at.y + m_scale}, IM_COL32(0, 0, 0, 200), begin, end);
  list->AddText(at, ToImColor(color), begin, end);
}

void DebugUi::Badge(std::string_view text, Vec2 centre, Color color) {
  ImDrawList* list = ImGui::GetForegroundDrawList();
  const char* begin = text.data();
  const char* end = begin + text.size();
  // The measured size is in pixels already, so only the padding is scaled. At scale 1 a text of 40
  // by 14 gets a box of 50 by 18 around the centre.
  ImVec2 size = ImGui::CalcTextSize(begin, end);
  ImVec2 c{centre.x * m_scale, centre.y * m_scale};
  ImVec2 pad{5 * m_scale, 2 * m_scale};
  ImVec2 min{c.x - size.x * 0.5f - pad.x, c.y - size.y * 0.5f - pad.y};
  ImVec2 max{c.x + size.x * 0.5f + pad.x, c.y + size.y * 0.5f + pad.y};
  list->AddRectFilled(min, max, IM_COL32(12, 10, 22, 210), 4 * m_scale);
  list->AddRect(min, max, IM_COL32(255, 255, 255, 60), 4 * m_scale);
  list->AddText({min.x + pad.x, min.y + pad.y}, ToImColor(color), begin, end);
}

void DebugUi::TextField(std::string_view id, std::string& text, int maxChars, UiRect rect, bool focus) {
  BeginHugging(Id("##field:", id), {rect.x * m_scale, rect.y * m_scale});
  // Room for maxChars bytes and the closing zero; a negative limit counts as 0. With a limit of 3,
  // "hello" is shown as "hel".
  std::vector<char> buffer(static_cast<size_t>(std::max(maxChars, 0)) + 1, '\0');
  std::copy_n(text.begin(), std::min(text.size(), buffer.size() - 1), buffer.begin());
  std::string label = Id("##input:", id);
  // A field that takes the keyboard starts with its caret after the text it holds, whatever
  // caret an earlier edit left behind; the wish lasts until the field is active to act on it.
  ImGuiID caretToEnd = ImGui::GetID((label + "#caret").c_str());
  // The focus call applies to the next item, so it must come before InputText. The caret wish is
  // kept in the window's storage, which outlives this call.
  if (focus) {
    ImGui::SetKeyboardFocusHere();
    ImGui::GetStateStorage()->SetBool(caretToEnd, true);
  }
  ImGui::SetNextItemWidth(rect.w * m_scale);
  // A field is as high as its font plus the padding above and below: for 30 pixels and a font of
  // 14 the padding is 8. A rect lower than the font gets none.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {4 * m_scale, std::max(0.0f, (rect.h * m_scale - ImGui::GetFontSize()) * 0.5f)});
  // InputText takes a plain function pointer, so the lambda captures nothing and gets the storage
  // key through UserData. Setting the caret and both selection ends alike leaves nothing selected.
  auto placeCaret = [](ImGuiInputTextCallbackData* data) {
    const ImGuiID pending = *static_cast<ImGuiID*>(data->UserData);
    if (ImGui::GetStateStorage()->GetBool(pending)) {
      data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
      ImGui::GetStateStorage()->SetBool(pending, false);
    }
    return 0;
  };
  // True only when the user edited the text, so merely showing a text that is too long does not
  // shorten the caller's string.
  if (ImGui::InputText(label.c_str(), buffer.data(), buffer.size(), ImGuiInputTextFlags_CallbackAlways, placeCaret,
                       &caretToEnd))
    text = buffer.data();
  ImGui::PopStyleVar();
  EndHugging();
}

// Returns the index of the row clicked in this frame, or -1. A highlighted index outside the rows
// marks none.
int DebugUi::List(std::string_view id, const std::vector<std::string>& rows, int highlighted, UiRect rect,
                  bool showHighlight) {
  BeginHugging(Id("##list:", id), {rect.x * m_scale, rect.y * m_scale});
  ImVec4 background = ImGui::GetStyleColorVec4(ImGuiCol_WindowBg);
  background.w = 1;  // rows over busy art stay readable
  ImGui::PushStyleColor(ImGuiCol_ChildBg, background);
  // The hugging window set its padding to zero, which the child would inherit, so the rows get
  // their own.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {6 * m_scale, 4 * m_scale});
  ImGui::BeginChild(Id("##rows:", id).c_str(), {rect.w * m_scale, rect.h * m_scale}, true,
                    ImGuiWindowFlags_AlwaysUseWindowPadding);
  int clicked = -1;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    // The index is part of each row's identity, so rows with equal text stay separate.
    ImGui::PushID(i);
    if (ImGui::Selectable(rows[static_cast<size_t>(i)].c_str(), i == highlighted)) clicked = i;
    // Scrolls to the row on every call with the flag set; the user can scroll freely only while it
    // is off.
    if (showHighlight && i == highlighted) ImGui::SetScrollHereY();
    ImGui::PopID();
  }
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  EndHugging();
  return clicked;
}

void DebugUi::BeginPanel(std::string_view title, Vec2 topLeft, float width) {
  ImGui::SetNextWindowPos({topLeft.x * m_scale, topLeft.y * m_scale});
  // Equal smallest and largest widths fix the width, while the height follows the contents.
  ImGui::SetNextWindowSizeConstraints({width * m_scale, 0}, {width * m_scale, 1e6f});
  std::string name(title);
  ImGui::Begin(name.c_str(), nullptr,
               ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
  // Marks where the next line would start. Text and separators move it on, and PanelButton uses it
  // as its upper limit.
  m_panelLinesEnd = ImGui::GetCursorPosY();
}

void DebugUi::PanelText(std::string_view text, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(ToImColor(color)));
  // Zero wraps the text at the right edge of the panel's content.
  ImGui::PushTextWrapPos(0);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  m_panelLinesEnd = ImGui::GetCursorPosY();
}

void DebugUi::PanelSeparator() {
  ImGui::Separator();
  m_panelLinesEnd = ImGui::GetCursorPosY();
}

bool DebugUi::PanelButton(std::string_view label, UiRect rectInPanel) {
  // A button never covers the lines above it: asked for y 40 when the text ends at 65, it goes to
  // 65. It leaves the mark alone, so several buttons can share a row.
  ImGui::SetCursorPos({rectInPanel.x * m_scale, std::max(rectInPanel.y * m_scale, m_panelLinesEnd)});
  std::string text(label);
  return ImGui::Button(text.c_str(), {rectInPanel.w * m_scale, rectInPanel.h * m_scale});
}

void DebugUi::EndPanel() { ImGui::End(); }

void DebugUi::Tooltip(std::string_view text) {
  ImGui::BeginTooltip();
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::EndTooltip();
}

void DebugUi::Outline(Vec2 topLeft, Vec2 bottomRight, Color color) {
  ImGui::GetForegroundDrawList()->AddRect({topLeft.x * m_scale, topLeft.y * m_scale},
                                          {bottomRight.x * m_scale, bottomRight.y * m_scale}, ToImColor(color),
                                          6 * m_scale, 0, 3 * m_scale);
}

// ImGui works this out when its frame begins, from the windows it knew by then.
bool DebugUi::WantsPointer() const { return ImGui::GetIO().WantCaptureMouse; }

// True only while a text field is being edited, so game keys keep working when a mere button or
// panel is in use.
bool DebugUi::WantsKeyboard() const { return ImGui::GetIO().WantTextInput; }

// False, with screen left untouched, when ImGui has no pointer position or it lies left of or
// above the window. Otherwise y is turned upward: 20 in a screen 720 high gives 700.
bool DebugUi::PointerPosition(Vec2& screen) const {
  const ImVec2 p = ImGui::GetIO().MousePos;
  if (!ImGui::IsMousePosValid(&p) || p.x < 0 || p.y < 0) return false;
  screen = {p.x, static_cast<float>(m_engine.ScreenHeight()) - p.y};
  return true;
}

// Goes from screen pixels with y up to the units the controls take: at height 720 and scale 2,
// (100, 700) becomes (50, 10).
Vec2 DebugUi::FromScreen(Vec2 screen) const {
  return {screen.x / m_scale, (static_cast<float>(m_engine.ScreenHeight()) - screen.y) / m_scale};
}

}  // namespace eng
