// A renderer's book of texture generations: every address counts the textures destroyed at it,
// through thousands of textures whose addresses the allocator hands out again.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "engine/sdl/TextureGenerations.h"

namespace lk::test {
namespace {

TEST(TextureGenerations, CountsTheTexturesDestroyedAtEachAddress) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  eng::TextureGenerations book;
  std::map<const SDL_Texture*, uint64_t> destroyed;
  std::mt19937 random(3);
  // Rounds of many textures alive at once (new addresses) and of few (addresses used again).
  for (int round = 0; round < 12; ++round) {
    std::vector<SDL_Texture*> alive(round % 3 == 0 ? 1500 : 40);
    for (SDL_Texture*& texture : alive) {
      texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
      ASSERT_NE(texture, nullptr) << SDL_GetError();
      EXPECT_EQ(book.Of(texture), destroyed[texture]) << "a new texture at an address keeps its count";
    }
    std::shuffle(alive.begin(), alive.end(), random);
    for (SDL_Texture* texture : alive) {
      book.Destroy(texture);
      ++destroyed[texture];
    }
  }
  book.Destroy(nullptr);
  size_t wrong = 0;
  for (const auto& [address, count] : destroyed) wrong += book.Of(address) != count;
  EXPECT_EQ(wrong, 0u) << "of " << destroyed.size() << " addresses";
  EXPECT_GE(destroyed.size(), 1500u);
  EXPECT_EQ(book.Of(nullptr), 0u);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace lk::test
