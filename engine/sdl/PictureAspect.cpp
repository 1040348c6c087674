// Natural picture ratios, read once per path.
#include "engine/sdl/PictureAspect.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/resources/Resources.h"

namespace eng {

float PictureAspects::Of(const Resources& resources, const std::string& imagePath) {
  std::string key = resources.AssetsDir() + "|" + imagePath;
  if (auto it = m_known.find(key); it != m_known.end()) return it->second;
  float aspect = 0;
  std::string file = resources.FileFor(imagePath);
  if (!file.empty())
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      if (s->h > 0) aspect = static_cast<float>(s->w) / static_cast<float>(s->h);
      SDL_FreeSurface(s);
    }
  m_known[key] = aspect;
  return aspect;
}

}  // namespace eng
