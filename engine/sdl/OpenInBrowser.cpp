// Opening an address in the desktop's browser, through SDL.
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/services/DesktopServices.h"

namespace eng {

bool OpenInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  Log("The store page could not be opened: " + std::string(SDL_GetError()));
  return false;
}

}  // namespace eng
