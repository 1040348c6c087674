// Window events for the debug controls: where the pointer hovers, what is typed, and the keys a
// text field edits with. Presses and releases of the pointer come through the engine's input.
#include <SDL.h>

#include "engine/imgui/DebugUiContext.h"
#include "engine/sdl/DebugUiDraw.h"

namespace eng {

namespace {

// False leaves `key` unset, so it may be read only after true. The letters are here as held keys;
// the characters they type arrive separately as SDL_TEXTINPUT.
bool ToDebugUiKey(SDL_Keycode code, DebugUiKey& key) {
  switch (code) {
    case SDLK_TAB: key = DebugUiKey::Tab; return true;
    case SDLK_LEFT: key = DebugUiKey::Left; return true;
    case SDLK_RIGHT: key = DebugUiKey::Right; return true;
    case SDLK_UP: key = DebugUiKey::Up; return true;
    case SDLK_DOWN: key = DebugUiKey::Down; return true;
    case SDLK_HOME: key = DebugUiKey::Home; return true;
    case SDLK_END: key = DebugUiKey::End; return true;
    case SDLK_DELETE: key = DebugUiKey::Delete; return true;
    case SDLK_BACKSPACE: key = DebugUiKey::Backspace; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = DebugUiKey::Enter; return true;
    case SDLK_ESCAPE: key = DebugUiKey::Escape; return true;
    case SDLK_a: key = DebugUiKey::A; return true;
    case SDLK_c: key = DebugUiKey::C; return true;
    case SDLK_v: key = DebugUiKey::V; return true;
    case SDLK_x: key = DebugUiKey::X; return true;
    case SDLK_y: key = DebugUiKey::Y; return true;
    case SDLK_z: key = DebugUiKey::Z; return true;
    default: return false;
  }
}

}  // namespace

void FeedDebugUiEvent(Engine& engine, const SDL_Event& event, float pixelsPerPoint) {
  // Input gathers here across events: hover, modifiers and keys hold the latest state, while wheel
  // steps and text add up so that none is lost when several events come in a row.
  DebugUiWindowInput& in = PendingDebugUiInput(engine);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL also reports touches as mouse motion; a finger must not count as a hovering pointer.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      in.hovering = true;
      // Motion comes in window points: at 2 pixels per point, x 150 becomes 300.
      in.hoverX = static_cast<float>(event.motion.x) * pixelsPerPoint;
      in.hoverY = static_cast<float>(event.motion.y) * pixelsPerPoint;
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) in.hovering = false;
      return;
    case SDL_MOUSEWHEEL: in.wheel += static_cast<float>(event.wheel.y); return;
    case SDL_TEXTINPUT: in.text += event.text.text; return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Read before the key is looked up, so pressing Ctrl alone, which ToDebugUiKey does not
      // know, still updates the flags.
      SDL_Keymod mods = SDL_GetModState();
      in.ctrl = (mods & KMOD_CTRL) != 0;
      in.shift = (mods & KMOD_SHIFT) != 0;
      in.alt = (mods & KMOD_ALT) != 0;
      DebugUiKey key;
      if (ToDebugUiKey(event.key.keysym.sym, key)) in.keys[static_cast<int>(key)] = event.type == SDL_KEYDOWN;
      return;
    }
    default: return;
  }
}

}  // namespace eng
