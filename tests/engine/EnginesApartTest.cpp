// Engines on two threads at once keep their own state: the interface drawn by each (its font at
// its sizes, its pictures' ratios, its texts) comes out as when it runs alone, a log capture
// collects only the lines of its own thread, and each renderer keeps its own book of its textures'
// generations.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/TextureGenerations.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "tests/ui/SkipWithoutFont.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

/// One run: a canvas with a text whose words and size change every frame and two pictures that
/// keep their proportions in boxes of another shape.
struct Look {
  const char* words;
  int smallestSize;
  const char* pictures[2];
};

/// A hash of every pixel of each frame drawn.
std::vector<uint64_t> DrawFrames(const Look& look, int frames) {
  UiScene s(240, 320);
  auto* text = s.Element("text", {.5f, .75f}, {0, 0}, {460, 200})->AddComponent<eng::UiText>();
  for (int i = 0; i < 2; ++i) {
    auto* image = s.Element("picture", {.25f + .5f * static_cast<float>(i), .25f}, {0, 0}, {200, 120})
                      ->AddComponent<eng::UiImage>();
    image->image = look.pictures[i];
    image->preserveAspect = true;
  }
  eng::HeadlessRunner runner(*s.engine);
  std::vector<uint64_t> hashes;
  for (int frame = 0; frame < frames; ++frame) {
    text->text = std::string(look.words) + " " + std::to_string(frame);
    text->fontSize = static_cast<float>(look.smallestSize + 3 * (frame % 9));
    runner.Step();
    runner.Render();
    uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 240; ++x) {
        const eng::Pixel p = runner.PixelAt(x, y);
        for (uint8_t channel : {p.r, p.g, p.b, p.a}) hash = (hash ^ channel) * 1099511628211ull;
      }
    hashes.push_back(hash);
  }
  return hashes;
}

TEST(EnginesApart, TwoEnginesDrawingAtOnceDrawAsEachAlone) {
  SKIP_WITHOUT_FONT();
  const Look looks[2] = {{"Lumen", 20, {"Sprites/Battery/volt", "Sprites/Fx/ring"}},
                         {"Уровень 电荷", 44, {"Sprites/Fx/bolt", "Sprites/Board/guide_tile"}}};
  constexpr int kFrames = 40;
  // Together first, so that neither finds what the other read or opened already made.
  std::vector<uint64_t> together[2];
  std::thread other([&] { together[1] = DrawFrames(looks[1], kFrames); });
  together[0] = DrawFrames(looks[0], kFrames);
  other.join();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(looks[i].words);
    const std::vector<uint64_t> alone = DrawFrames(looks[i], kFrames);
    ASSERT_EQ(together[i].size(), alone.size());
    for (int frame = 0; frame < kFrames; ++frame) EXPECT_EQ(together[i][frame], alone[frame]) << "frame " << frame;
  }
  EXPECT_NE(together[0], together[1]) << "the two runs draw different pictures";
}

TEST(EnginesApart, ALogCaptureCollectsTheLinesOfItsOwnThread) {
  // Two threads in turns: each begins a capture while the other's is open, nests one inside it and
  // ends that, then logs: each capture keeps only its own thread's lines.
  std::atomic<int> turn{0};
  auto at = [&turn](int step) {
    while (turn.load() != step) std::this_thread::yield();
  };
  std::vector<std::string> lines[2];
  auto run = [&](int who) {
    at(who);
    eng::LogCapture outer;
    ++turn;
    at(2 + who);
    {
      eng::LogCapture inner;
      eng::Log("inner " + std::to_string(who));
      EXPECT_EQ(inner.Lines(), std::vector<std::string>{"inner " + std::to_string(who)});
    }
    ++turn;
    at(4 + who);
    eng::Log("outer " + std::to_string(who));
    lines[who] = outer.Lines();
    ++turn;
    at(6);
  };
  std::thread other(run, 1);
  run(0);
  other.join();
  EXPECT_EQ(lines[0], std::vector<std::string>{"outer 0"});
  EXPECT_EQ(lines[1], std::vector<std::string>{"outer 1"});
}

/// A software renderer on a small surface of its own, with its book of texture generations.
struct SmallTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  eng::TextureGenerations book;
  ~SmallTarget() {
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Texture* NewTexture() const {
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
  }
  /// A list of one plain copy of the texture.
  eng::DrawList Listing(SDL_Texture* texture) const {
    eng::DrawList list(book);
    list.Clear({}, true);
    eng::SpriteDraw plan;
    plan.texture = texture;
    plan.source = {0, 0, 4, 4};
    plan.dest = {0, 0, 4, 4};
    plan.tint = {255, 255, 255, 255};
    list.AddSprite(&book, plan);
    return list;
  }
};

TEST(EnginesApart, EachRendererTellsItsTexturesApartByItsOwnBook) {
  SmallTarget first, second;
  ASSERT_TRUE(first.renderer && second.renderer) << SDL_GetError();
  // Textures of the first renderer listed in a frame, then destroyed through its book.
  constexpr int kTextures = 32;
  std::vector<SDL_Texture*> addresses;
  std::vector<eng::DrawList> before;
  for (int i = 0; i < kTextures; ++i) {
    SDL_Texture* texture = first.NewTexture();
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    addresses.push_back(texture);
    before.push_back(first.Listing(texture));
  }
  for (SDL_Texture* texture : addresses) first.book.Destroy(texture);
  for (const SDL_Texture* address : addresses) {
    EXPECT_EQ(first.book.Of(address), 1u);
    EXPECT_EQ(second.book.Of(address), 0u) << "a texture one renderer destroys moves no other renderer's book";
  }

  // The allocator hands some freed addresses to the next textures made (a sanitizer's quarantine
  // holds them back): a frame that draws one must not take it for the old picture there.
  for (int i = 0; i < kTextures; ++i) {
    SDL_Texture* next = first.NewTexture();
    ASSERT_NE(next, nullptr) << SDL_GetError();
    auto old = std::find(addresses.begin(), addresses.end(), next);
    if (old != addresses.end()) {
      EXPECT_FALSE(first.Listing(next).SameCall(0, before[static_cast<size_t>(old - addresses.begin())], 0));
    }
    EXPECT_TRUE(first.Listing(next).SameCall(0, first.Listing(next), 0)) << "the same texture again is the same call";
    first.book.Destroy(next);
  }
}

}  // namespace
}  // namespace lk::test
