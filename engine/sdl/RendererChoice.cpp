/*
 * Settles the renderer in two stages. Environment variables and, on Linux, the render nodes under
 * /dev/dri are looked at before SDL makes anything; only then is an accelerated renderer created
 * and the name of its GL read. In automatic mode either stage can end in the software renderer,
 * and the finding travels with it into the one-line reason. Asking for software skips both stages,
 * and asking for the GPU gives software only when SDL cannot create an accelerated renderer.
 */
#include "engine/sdl/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace eng {

namespace {

// Unset, empty, "0" and "false" mean off; the match is exact, so any other text means on.
bool Truthy(const char* value) {
  return value && *value && std::string_view(value) != "0" && std::string_view(value) != "false";
}

/// Why the system can only draw GL on the CPU, or "" when it may have a GPU.
std::string NoGpuReason() {
  if (Truthy(std::getenv("LIBGL_ALWAYS_SOFTWARE"))) return "LIBGL_ALWAYS_SOFTWARE asks GL to draw on the CPU";
  if (const char* gallium = std::getenv("GALLIUM_DRIVER"); gallium && IsSoftwareGl(gallium))
    return std::string("GALLIUM_DRIVER is ") + gallium;
#if defined(__linux__) && !defined(__ANDROID__)
  // Mesa reaches a GPU through a render node; without one its GL is llvmpipe.
  std::error_code ec;
  bool renderNode = false;
  // With ec, a directory that cannot be opened gives an empty loop instead of an exception, and so
  // counts as having no render node.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    renderNode = renderNode || entry.path().filename().string().starts_with("renderD");
  if (!renderNode) return "no GPU device: /dev/dri has no render node";
#endif
  return "";
}

/// The name the current GL context gives its renderer, or "" without one.
std::string GlRendererName() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  // glGetString needs a current context, so this works only after SDL has made its OpenGL
  // renderer.
  if (!getString || !SDL_GL_GetCurrentContext()) return "";
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
  // The window's surface is SDL's own framebuffer, not a GL texture behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

ChosenRenderer Software(SDL_Window* window, std::string why) {
  return {SoftwareRenderer(window), true, "renderer: software (" + why + ")"};
}

}  // namespace

bool IsSoftwareGl(const std::string& glRenderer) {
  std::string name = glRenderer;
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which is
  // undefined.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 8> kCpuRenderers = {
      "llvmpipe", "softpipe", "swrast", "software rasterizer", "swr", "svga3d", "microsoft basic render", "lavapipe"};
  // Found anywhere in the name, since drivers add details: "llvmpipe (LLVM, 256 bits)" matches.
  return std::any_of(kCpuRenderers.begin(), kCpuRenderers.end(),
                     [&](std::string_view cpu) { return name.find(cpu) != std::string::npos; });
}

ChosenRenderer CreateWindowRenderer(SDL_Window* window, RendererKind asked) {
  if (asked == RendererKind::Software) return Software(window, "asked for");
  if (asked == RendererKind::Automatic)
    if (std::string why = NoGpuReason(); !why.empty()) return Software(window, why);

  SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!gpu) return Software(window, std::string("no GPU renderer: ") + SDL_GetError());
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(gpu, &info);
  std::string driver = info.name ? info.name : "?";
  std::string gl = driver.starts_with("opengl") ? GlRendererName() : "";
  if (asked == RendererKind::Automatic && !gl.empty() && IsSoftwareGl(gl)) {
    // SDL allows a window one renderer, so this one must go before the software one is made.
    SDL_DestroyRenderer(gpu);
    return Software(window, "the only GL here draws on the CPU: " + gl);
  }
  return {gpu, false, "renderer: gpu (" + driver + (gl.empty() ? "" : ", " + gl) + ")"};
}

}  // namespace eng
