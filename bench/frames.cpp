// Making frames of turned copies: turning a picture's pixels as the software renderer would, at
// the sizes a board's window light has at 540 × 960 and 1080 × 1920, swaying and steeply turned.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/sdl/PictureTurn.h"

namespace {

/// Arguments: width, height, the angle in hundredths of a degree.
void BM_TurnPixels(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const double angle = static_cast<double>(state.range(2)) / 100;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* p = static_cast<uint32_t*>(picture->pixels);
  for (int i = 0; i < w * h; ++i) p[i] = static_cast<uint32_t>(i) * 2654435761u;
  const SDL_FPoint centre{-0.13f, -0.42f};
  const SDL_Rect area = eng::TurnedArea(w, h, angle, centre);
  SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (auto _ : state) {
    eng::TurnPixels(*picture, *turned, angle, centre, false, false);
    benchmark::DoNotOptimize(turned->pixels);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * area.w * area.h);  // pixels
  SDL_FreeSurface(turned);
  SDL_FreeSurface(picture);
}
BENCHMARK(BM_TurnPixels)
    ->Args({355, 558, -139})
    ->Args({710, 1116, -139})
    ->Args({710, 1116, 3000})
    ->Args({224, 112, 9000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
