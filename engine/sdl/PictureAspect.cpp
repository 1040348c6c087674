// Natural picture ratios, read once per path.
#include "engine/sdl/PictureAspect.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "engine/resources/Resources.h"

namespace eng {

float PictureAspect(const Resources& resources, const std::string& imagePath) {
  static std::map<std::string, float> known;
  std::string key = resources.AssetsDir() + "|" + imagePath;
  if (auto it = known.find(key); it != known.end()) return it->second;
  float aspect = 0;
  std::string file = resources.FileFor(imagePath);
  if (!file.empty())
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      if (s->h > 0) aspect = static_cast<float>(s->w) / static_cast<float>(s->h);
      SDL_FreeSurface(s);
    }
  known[key] = aspect;
  return aspect;
}

}  // namespace eng
