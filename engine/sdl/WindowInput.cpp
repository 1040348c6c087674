/*
 * Handle turns each SDL event into a pointer or key call on the engine's Input, with positions
 * converted to pixels of the picture. SetSizes must run before the first pointer event and again
 * whenever a size changes, because the scaling, the picture's offset and the test of where a press
 * lands rest on the values it stores. A press has to begin inside the picture, while moves and the
 * release of a held pointer pass on even outside it, so a drag that leaves the picture still ends.
 */
#include "engine/sdl/WindowInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace eng {

namespace {

// Returns false and leaves key unset for a code without an engine key, so the caller must test the
// result before using key.
bool ToKey(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: key = Key::Back; return true;
    case SDLK_UP: key = Key::Up; return true;
    case SDLK_DOWN: key = Key::Down; return true;
    case SDLK_LEFT: key = Key::Left; return true;
    case SDLK_RIGHT: key = Key::Right; return true;
    case SDLK_DELETE: key = Key::Delete; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = Key::Return; return true;
    case SDLK_w: key = Key::W; return true;
    case SDLK_a: key = Key::A; return true;
    case SDLK_s: key = Key::S; return true;
    case SDLK_d: key = Key::D; return true;
    case SDLK_BACKSPACE: key = Key::Backspace; return true;
    case SDLK_z: key = Key::Z; return true;
    case SDLK_y: key = Key::Y; return true;
    case SDLK_LCTRL:
    case SDLK_RCTRL: key = Key::Ctrl; return true;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: key = Key::Shift; return true;
    default: break;
  }
  // The function keys are mapped by offset: F5 is 4 past F1 and becomes Key::F1 + 4. This needs F1
  // to F12 to stay consecutive in Key.
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    key = static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
    return true;
  }
  return false;
}

}  // namespace

void WindowInput::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight,
                           const PixelBox& picture) {
  // Mouse events come in window points: with a window 540 wide and a drawable 1080 wide the scale
  // is 2, and x = 100 becomes pixel 200. A zero size gives 1 instead of a division by zero.
  m_scaleX = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
  m_scaleY = windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
  m_drawableWidth = drawableWidth;
  m_drawableHeight = drawableHeight;
  m_picture = picture;
}

// The right and bottom edges are exclusive: a box at x = 100 with width 540 takes 100 up to, but
// not including, 640.
bool WindowInput::InPicture(float drawableX, float drawableY) const {
  return drawableX >= static_cast<float>(m_picture.x) && drawableX < static_cast<float>(m_picture.x + m_picture.w) &&
         drawableY >= static_cast<float>(m_picture.y) && drawableY < static_cast<float>(m_picture.y + m_picture.h);
}

// Without allocate an unknown finger gives -1; that is how the moves and release of a touch begun
// on the bars are dropped.
int WindowInput::FingerFor(int64_t touchFinger, bool allocate) {
  if (auto it = m_fingers.find(touchFinger); it != m_fingers.end()) return it->second;
  if (!allocate) return -1;
  // The lowest number no finger (nor the held mouse, which is 0) uses.
  for (int number = 0;; ++number) {
    // With the mouse held and one finger on 1, the next finger gets 2.
    bool used = number == 0 && m_mouseDown;
    for (const auto& [id, taken] : m_fingers) used = used || taken == number;
    if (!used) return m_fingers[touchFinger] = number;
  }
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches also arrive as mouse events; they are handled as touches.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      float x = static_cast<float>(event.button.x) * m_scaleX, y = static_cast<float>(event.button.y) * m_scaleY;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (!InPicture(x, y)) return;  // a press on the bars beside the picture touches nothing
        m_mouseDown = true;
        m_input.PointerDown(0, PictureX(x), PictureY(y));
      } else if (m_mouseDown) {
        // Reached only when the press was passed on, so a release after a press on the bars sends
        // nothing.
        m_mouseDown = false;
        m_input.PointerUp(0, PictureX(x), PictureY(y));
      }
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return;
      m_input.PointerMove(0, PictureX(static_cast<float>(event.motion.x) * m_scaleX),
                          PictureY(static_cast<float>(event.motion.y) * m_scaleY));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives touch positions as fractions of the window, so they are multiplied by the
      // drawable size, not by the mouse scale: 0.5 of 1080 is pixel 540.
      float x = event.tfinger.x * static_cast<float>(m_drawableWidth);
      float y = event.tfinger.y * static_cast<float>(m_drawableHeight);
      if (event.type == SDL_FINGERDOWN && !InPicture(x, y)) return;
      int finger = FingerFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (finger < 0) return;
      x = PictureX(x);
      y = PictureY(y);
      if (event.type == SDL_FINGERDOWN) {
        m_input.PointerDown(finger, x, y);
      } else if (event.type == SDL_FINGERMOTION) {
        m_input.PointerMove(finger, x, y);
      } else {
        m_input.PointerUp(finger, x, y);
        // Erased only after PointerUp has used the number; from here a new touch can take it.
        m_fingers.erase(event.tfinger.fingerId);
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key key;
      if (!ToKey(event.key.keysym.sym, key)) return;
      // Repeats of a held key go out as KeyRepeat, so KeyDown marks only the actual press.
      if (event.key.repeat) {
        if (event.type == SDL_KEYDOWN) m_input.KeyRepeat(key);
      } else if (event.type == SDL_KEYDOWN)
        m_input.KeyDown(key);
      else
        m_input.KeyUp(key);
      return;
    }
    default: return;
  }
}

}  // namespace eng
