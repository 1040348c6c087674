// Which renderer draws the window. Where the only GL is one that draws on the CPU (llvmpipe,
// softpipe, a virtual machine's or a remote desktop's), SDL's software renderer drawing straight
// into the window's surface is faster and far lighter than that GL; with a real GPU, the GPU
// renderer. The choice is made from what the system and SDL tell before any GL is loaded where
// they can, else from the name GL gives its renderer.
#pragma once

#include <string>

#include "engine/sdl/Window.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

struct ChosenRenderer {
  SDL_Renderer* renderer = nullptr;  ///< null when none could be made (SDL_GetError says why)
  bool software = false;
  std::string reason;  ///< one line: which renderer and why
};

/// Makes the window's renderer of the kind asked for, or the one that fits the machine.
ChosenRenderer CreateWindowRenderer(SDL_Window* window, RendererKind asked);

/// True for the name of a GL renderer that draws on the CPU.
bool IsSoftwareGl(const std::string& glRenderer);

}  // namespace eng
