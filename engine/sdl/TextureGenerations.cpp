// One renderer's texture generations by address.
#include "engine/sdl/TextureGenerations.h"

#include <SDL.h>

namespace eng {

void TextureGenerations::Destroy(SDL_Texture* texture) {
  if (!texture) return;
  ++m_byAddress[texture];
  SDL_DestroyTexture(texture);
}

uint64_t TextureGenerations::Of(const SDL_Texture* texture) const {
  auto it = m_byAddress.find(texture);
  return it == m_byAddress.end() ? 0 : it->second;
}

}  // namespace eng
