// The Dear ImGui contexts, one per engine: created on first use, one frame of controls per engine
// frame, the font rebuilt when the screen's width changes the scale, and the pointer taken from the
// engine's input (finger 0 is the mouse) so that the window and headless runs click the same way.
#include "engine/imgui/DebugUiContext.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/imgui/DebugUi.h"
#include "engine/input/Input.h"
#include "engine/ui/FontFace.h"

namespace eng {

namespace {

/// Text height in reference pixels.
constexpr float kFontSize = 15.0f;

/// One engine's controls, kept with the engine (Engine::Shared) and ended with it.
struct ContextState {
  ImGuiContext* context = nullptr;
  int64_t frame = -1;
  bool open = false;        ///< NewFrame called, Render not yet
  int64_t readyFrame = -1;  ///< the frame whose draw data ImGui holds
  float scale = 0;
  int fontVersion = 0;
  ImVec2 lastPointer{-FLT_MAX, -FLT_MAX};
  DebugUiWindowInput input;

  ContextState() = default;
  ContextState(const ContextState&) = delete;
  ContextState& operator=(const ContextState&) = delete;
  ~ContextState() {
    if (context) ImGui::DestroyContext(context);
  }
};

ContextState& State(Engine& engine) { return engine.Shared<ContextState>(); }

/// Dear ImGui works on its current context, one pointer for the process: each engine's is made
/// current before its controls are built or drawn (so the debug controls run on one thread at a
/// time; the engines of other threads never build any).
void MakeCurrent(ContextState& s) {
  if (ImGui::GetCurrentContext() != s.context) ImGui::SetCurrentContext(s.context);
}

/// The interface font's file, read once for the process and only read after: every engine's
/// controls build their font picture from the same bytes.
struct FontBytes {
  std::vector<unsigned char> data;
  int index = 0;
};

const FontBytes& UiFontBytes() {
  static const FontBytes bytes = [] {
    FontBytes read;
    auto face = FindUiFontFace();
    if (!face) return read;
    std::ifstream in(face->file, std::ios::binary);
    read.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    read.index = face->index;
    if (read.data.empty()) Log("Debug UI: cannot read the font " + face->file + "; using the built-in one");
    return read;
  }();
  return bytes;
}

/// A calm dark theme with the game's amber as the accent, sized for the scale.
void ApplyStyle(float scale) {
  ImGuiStyle style;
  ImGui::StyleColorsDark(&style);
  style.WindowRounding = 6;
  style.FrameRounding = 5;
  style.GrabRounding = 4;
  style.WindowBorderSize = 1;
  style.FrameBorderSize = 1;
  style.WindowPadding = {8, 6};
  style.ItemSpacing = {6, 3};
  ImVec4* c = style.Colors;
  c[ImGuiCol_WindowBg] = {0.09f, 0.09f, 0.13f, 0.92f};
  c[ImGuiCol_PopupBg] = {0.09f, 0.09f, 0.13f, 0.96f};
  c[ImGuiCol_Border] = {0.36f, 0.34f, 0.48f, 0.8f};
  c[ImGuiCol_TitleBg] = c[ImGuiCol_TitleBgActive] = {0.18f, 0.16f, 0.28f, 1};
  c[ImGuiCol_Button] = {0.22f, 0.21f, 0.33f, 0.95f};
  c[ImGuiCol_ButtonHovered] = {0.36f, 0.33f, 0.55f, 1};
  c[ImGuiCol_ButtonActive] = {1.0f, 0.66f, 0.08f, 1};
  c[ImGuiCol_FrameBg] = {0.05f, 0.05f, 0.08f, 1};
  c[ImGuiCol_FrameBgHovered] = {0.12f, 0.12f, 0.18f, 1};
  c[ImGuiCol_TextSelectedBg] = {1.0f, 0.66f, 0.08f, 0.45f};
  c[ImGuiCol_Separator] = {0.36f, 0.34f, 0.48f, 0.8f};
  style.ScaleAllSizes(scale);
  ImGui::GetStyle() = style;
}

void RebuildFont(ContextState& s, float scale) {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  const FontBytes& bytes = UiFontBytes();
  ImFont* font = nullptr;
  if (!bytes.data.empty()) {
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the process's bytes, only read: kept for the next rebuild
    config.FontNo = bytes.index;
    config.OversampleH = 2;
    font = io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(bytes.data.data()),
                                          static_cast<int>(bytes.data.size()), std::round(kFontSize * scale), &config);
  }
  if (!font) {
    ImFontConfig config;
    config.SizePixels = std::round(13.0f * scale);
    io.Fonts->AddFontDefault(&config);
  }
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  // Every control draws with the font picture; its renderer-side texture is looked up by version.
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
  ++s.fontVersion;
  ApplyStyle(scale);
  s.scale = scale;
}

void CreateContext(ContextState& s) {
  s.context = ImGui::CreateContext();
  ImGui::SetCurrentContext(s.context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no settings file next to the game
  io.LogFilename = nullptr;
  io.KeyMap[ImGuiKey_Tab] = static_cast<int>(DebugUiKey::Tab);
  io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(DebugUiKey::Left);
  io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(DebugUiKey::Right);
  io.KeyMap[ImGuiKey_UpArrow] = static_cast<int>(DebugUiKey::Up);
  io.KeyMap[ImGuiKey_DownArrow] = static_cast<int>(DebugUiKey::Down);
  io.KeyMap[ImGuiKey_Home] = static_cast<int>(DebugUiKey::Home);
  io.KeyMap[ImGuiKey_End] = static_cast<int>(DebugUiKey::End);
  io.KeyMap[ImGuiKey_Delete] = static_cast<int>(DebugUiKey::Delete);
  io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(DebugUiKey::Backspace);
  io.KeyMap[ImGuiKey_Enter] = static_cast<int>(DebugUiKey::Enter);
  io.KeyMap[ImGuiKey_Escape] = static_cast<int>(DebugUiKey::Escape);
  io.KeyMap[ImGuiKey_A] = static_cast<int>(DebugUiKey::A);
  io.KeyMap[ImGuiKey_C] = static_cast<int>(DebugUiKey::C);
  io.KeyMap[ImGuiKey_V] = static_cast<int>(DebugUiKey::V);
  io.KeyMap[ImGuiKey_X] = static_cast<int>(DebugUiKey::X);
  io.KeyMap[ImGuiKey_Y] = static_cast<int>(DebugUiKey::Y);
  io.KeyMap[ImGuiKey_Z] = static_cast<int>(DebugUiKey::Z);
}

/// The primary pointer for the controls: finger 0 (the mouse) as the engine's input reports it
/// (a quick click too is down for one frame and up in the next).
void ApplyPointer(ContextState& s, Engine& engine, ImGuiIO& io) {
  const Input& input = engine.GetInput();
  const float height = static_cast<float>(engine.ScreenHeight());
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    if (touch.fingerId != 0) continue;
    s.lastPointer = {touch.position.x, height - touch.position.y};
    io.MousePos = s.lastPointer;
    io.MouseDown[0] = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    return;
  }
  io.MouseDown[0] = false;
  if (s.input.hovering) s.lastPointer = {s.input.hoverX, s.input.hoverY};
  io.MousePos = s.lastPointer;
  // Without a hovering mouse the lifted finger's point lasts one frame (its release), then goes.
  if (!s.input.hovering) s.lastPointer = {-FLT_MAX, -FLT_MAX};
}

void ApplyWindowInput(ContextState& s, ImGuiIO& io) {
  DebugUiWindowInput& in = s.input;
  for (int k = 0; k < static_cast<int>(DebugUiKey::Count); ++k) io.KeysDown[k] = in.keys[k];
  io.KeyCtrl = in.ctrl;
  io.KeyShift = in.shift;
  io.KeyAlt = in.alt;
  if (!in.text.empty()) io.AddInputCharactersUTF8(in.text.c_str());
  in.text.clear();
  io.MouseWheel = in.wheel;
  in.wheel = 0;
}

}  // namespace

DebugUiWindowInput& PendingDebugUiInput(Engine& engine) { return State(engine).input; }

int DebugUiFontVersion(Engine& engine) { return State(engine).fontVersion; }

float BeginDebugUiFrame(Engine& engine) {
  ContextState& s = State(engine);
  if (!s.context) CreateContext(s);
  MakeCurrent(s);
  const int64_t frame = engine.GetClock().FrameCount();
  if (s.open && s.frame == frame) return s.scale;
  if (s.open) ImGui::EndFrame();  // controls of an earlier frame that were never drawn

  const float scale = std::max(0.5f, static_cast<float>(engine.ScreenWidth()) / DebugUi::kReferenceWidth);
  if (std::abs(scale - s.scale) > 0.01f) RebuildFont(s, scale);

  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {static_cast<float>(std::max(engine.ScreenWidth(), 1)),
                    static_cast<float>(std::max(engine.ScreenHeight(), 1))};
  io.DeltaTime = std::max(engine.GetClock().DeltaTime(), 1.0f / 1000.0f);
  ApplyPointer(s, engine, io);
  ApplyWindowInput(s, io);
  ImGui::NewFrame();
  s.open = true;
  s.frame = frame;
  return s.scale;
}

bool FinishDebugUiFrame(Engine& engine) {
  ContextState& s = State(engine);
  if (!s.context) return false;
  MakeCurrent(s);
  const int64_t frame = engine.GetClock().FrameCount();
  if (s.open && s.frame == frame) {
    ImGui::Render();
    s.open = false;
    s.readyFrame = frame;
  }
  return !s.open && s.readyFrame == frame;
}

}  // namespace eng
