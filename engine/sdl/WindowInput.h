// Turns the window's mouse, touch and key events into the engine's input events. The mouse is
// finger 0; touch fingers take the lowest free finger numbers.
#pragma once

#include <cstdint>
#include <map>

#include "engine/sdl/WindowFit.h"

union SDL_Event;

namespace eng {

class Input;

class WindowInput {
 public:
  explicit WindowInput(Input& input) : m_input(input) {}
  /// The window's size in points, its drawable size in pixels (they differ on high-density
  /// screens) and the picture's box in the drawable: positions reach the engine in the picture's
  /// own pixels.
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, const PixelBox& picture);
  /// Passes one event on when it is input; other events are ignored.
  void Handle(const SDL_Event& event);

 private:
  int FingerFor(int64_t touchFinger, bool allocate);
  /// A point of the drawable in the picture's pixels.
  float PictureX(float drawableX) const { return drawableX - static_cast<float>(m_picture.x); }
  float PictureY(float drawableY) const { return drawableY - static_cast<float>(m_picture.y); }
  bool InPicture(float drawableX, float drawableY) const;

  Input& m_input;
  float m_scaleX = 1;
  float m_scaleY = 1;
  int m_drawableWidth = 0;
  int m_drawableHeight = 0;
  PixelBox m_picture;
  bool m_mouseDown = false;
  std::map<int64_t, int> m_fingers;  ///< SDL finger id -> our finger number
};

}  // namespace eng
