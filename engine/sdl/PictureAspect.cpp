// Natural picture ratios, read once per path.
#include "engine/sdl/PictureAspect.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <optional>

#include "engine/resources/Resources.h"
#include "engine/sdl/SvgSize.h"

namespace eng {

namespace {

/// The size an SVG file declares at its start, without drawing it (most of ours take longer to
/// draw at their natural size than the first frame may take).
std::optional<DeclaredSize> DeclaredSizeOf(const std::string& file) {
  if (!file.ends_with(".svg")) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  return SvgDeclaredSize(head);
}

}  // namespace

float PictureAspects::Of(const Resources& resources, const std::string& imagePath) {
  if (resources.AssetsDir() != m_assetsDir) {
    m_known.clear();
    m_assetsDir = resources.AssetsDir();
  }
  if (auto it = m_known.find(imagePath); it != m_known.end()) return it->second;
  float aspect = 0;
  std::string file = resources.FileFor(imagePath);
  if (std::optional<DeclaredSize> declared = file.empty() ? std::nullopt : DeclaredSizeOf(file))
    aspect = static_cast<float>(declared->width) / static_cast<float>(declared->height);
  else if (!file.empty())
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      if (s->h > 0) aspect = static_cast<float>(s->w) / static_cast<float>(s->h);
      SDL_FreeSurface(s);
    }
  m_known[imagePath] = aspect;
  return aspect;
}

}  // namespace eng
