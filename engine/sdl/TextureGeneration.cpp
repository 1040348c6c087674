// Texture generations by address.
#include "engine/sdl/TextureGeneration.h"

#include <SDL.h>

#include <mutex>
#include <unordered_map>

namespace eng {

namespace {

struct Generations {
  std::mutex lock;
  std::unordered_map<const SDL_Texture*, uint64_t> byAddress;
};

/// One table for the process, under a lock: SDL does not say which renderer a texture belongs to,
/// and an address one renderer freed may come back in another's.
Generations& All() {
  static auto* generations = new Generations();  // outlives every renderer torn down at exit
  return *generations;
}

}  // namespace

void DestroyTexture(SDL_Texture* texture) {
  if (!texture) return;
  {
    std::lock_guard<std::mutex> guard(All().lock);
    ++All().byAddress[texture];
  }
  SDL_DestroyTexture(texture);
}

uint64_t TextureGeneration(const SDL_Texture* texture) {
  std::lock_guard<std::mutex> guard(All().lock);
  auto it = All().byAddress.find(texture);
  return it == All().byAddress.end() ? 0 : it->second;
}

}  // namespace eng
