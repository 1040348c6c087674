// Every shipped SVG picture rasterises to the same pixels each time, whatever memory the
// rasteriser is handed: scripted and headless runs must draw the same picture however busy the
// machine is (the first frame rasterises on several threads, each with its own heap history).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/PictureRaster.h"

namespace lk::test {
namespace {

/// Fills the stack below this call and blocks of the heap of the sizes a rasteriser's buffers
/// have with a pattern, then frees them, so that whatever the rasteriser reads without writing
/// first differs from the last time.
[[gnu::noinline]] void SoilStack(unsigned char pattern) {
  volatile unsigned char below[1 << 16];
  for (auto& byte : below) byte = pattern;
}

void SoilFreedMemory(unsigned char pattern) {
  SoilStack(pattern);
  std::vector<void*> blocks;
  for (size_t size = 16; size <= (size_t{1} << 20); size = size * 3 / 2) {
    void* block = std::malloc(size);
    if (!block) continue;
    std::memset(block, pattern, size);
    blocks.push_back(block);
  }
  for (void* block : blocks) std::free(block);
}

std::vector<unsigned char> Pixels(const eng::RasterJob& job) {
  eng::Raster raster = eng::RasterisePicture(job);
  std::vector<unsigned char> pixels;
  if (SDL_Surface* s = raster.surface) {
    const auto* bytes = static_cast<const unsigned char*>(s->pixels);
    for (int y = 0; y < s->h; ++y) pixels.insert(pixels.end(), bytes + y * s->pitch, bytes + y * s->pitch + s->w * 4);
  }
  SDL_FreeSurface(raster.surface);
  return pixels;
}

TEST(PictureRepeat, EveryShippedPictureRasterisesTheSameEachTime) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LK_ASSETS_DIR))
    if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path().string());
  ASSERT_GT(files.size(), 100u);
  for (const std::string& file : files)
    for (int width : {128, 230}) {
      const eng::RasterJob job{file, true, width, 0, 0};
      SoilFreedMemory(0x00);
      const std::vector<unsigned char> first = Pixels(job);
      ASSERT_FALSE(first.empty()) << file;
      for (unsigned char pattern : {0x55, 0xaa, 0xff}) {
        SoilFreedMemory(pattern);
        EXPECT_TRUE(Pixels(job) == first) << file << " at " << width << " px wide, over memory of " << int{pattern};
      }
    }
}

}  // namespace
}  // namespace lk::test
