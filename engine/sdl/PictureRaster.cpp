#include "engine/sdl/PictureRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "engine/sdl/RasterFolder.h"

namespace eng {

namespace {

bool OpaqueAt(const SDL_Surface& argb, int x, int y) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
  return (row[x] >> 24) == 0xff;
}

/// A large rectangle of opaque pixels around the centre of a raster (empty when the centre is
/// not opaque): grown from the centre one row or column at a time while it stays opaque.
PixelRect FindOpaqueCore(const SDL_Surface& argb) {
  if (argb.w <= 0 || argb.h <= 0 || !OpaqueAt(argb, argb.w / 2, argb.h / 2)) return {};
  int x0 = argb.w / 2, x1 = x0, y0 = argb.h / 2, y1 = y0;  // inclusive bounds
  auto rowOpaque = [&](int y) {
    for (int x = x0; x <= x1; ++x)
      if (!OpaqueAt(argb, x, y)) return false;
    return true;
  };
  auto columnOpaque = [&](int x) {
    for (int y = y0; y <= y1; ++y)
      if (!OpaqueAt(argb, x, y)) return false;
    return true;
  };
  for (bool grew = true; grew;) {
    grew = false;
    if (y0 > 0 && rowOpaque(y0 - 1)) {
      --y0;
      grew = true;
    }
    if (y1 + 1 < argb.h && rowOpaque(y1 + 1)) {
      ++y1;
      grew = true;
    }
    if (x0 > 0 && columnOpaque(x0 - 1)) {
      --x0;
      grew = true;
    }
    if (x1 + 1 < argb.w && columnOpaque(x1 + 1)) {
      ++x1;
      grew = true;
    }
  }
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

/// Threads rasterising at once: enough to use the cores a phone or desktop has, few enough that
/// the rasters held in flight stay small.
constexpr unsigned kMostThreads = 8;

}  // namespace

Raster RasterisePicture(const RasterJob& job, const RasterFolder* kept) {
  if (kept)
    if (std::optional<Raster> found = kept->Find(job)) return *found;
  Raster result;
  SDL_Surface* loaded = nullptr;
  if (SDL_RWops* file = SDL_RWFromFile(job.file.c_str(), "rb")) {
    // Only a document that looks like SVG goes to the rasteriser: its loader leaks a little
    // on a file it cannot parse.
    if (!job.svg)
      loaded = IMG_Load_RW(file, 0);
    else if (IMG_isSVG(file))
      loaded = IMG_LoadSizedSVG_RW(file, job.rasterWidth, 0);
    else
      SDL_SetError("not an SVG document");
    SDL_RWclose(file);
  }
  SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (converted && job.exactWidth > 0 && job.exactHeight > 0 &&
      (converted->w != job.exactWidth || converted->h != job.exactHeight)) {
    // Stretched once here rather than scaled in every frame it is drawn.
    SDL_Surface* stretched =
        SDL_CreateRGBSurfaceWithFormat(0, job.exactWidth, job.exactHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (stretched && SDL_SoftStretchLinear(converted, nullptr, stretched, nullptr) == 0) {
      SDL_FreeSurface(converted);
      converted = stretched;
    } else {
      SDL_FreeSurface(stretched);
    }
  }
  if (converted) result.opaqueCore = FindOpaqueCore(*converted);
  if (loaded) {
    result.loadedWidth = loaded->w;
    result.loadedHeight = loaded->h;
  }
  if (!converted) result.error = SDL_GetError();
  result.surface = converted;
  SDL_FreeSurface(loaded);
  if (kept) kept->Keep(job, result);
  return result;
}

std::vector<Raster> RasteriseAll(const std::vector<RasterJob>& jobs, const RasterFolder* kept) {
  std::vector<Raster> rasters(jobs.size());
  unsigned threads = std::min<unsigned>(
      {kMostThreads, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(jobs.size())});
  struct Shared {
    const std::vector<RasterJob>& jobs;
    std::vector<Raster>& rasters;
    const RasterFolder* kept;
    std::atomic<size_t> next{0};
  } shared{jobs, rasters, kept};
  auto work = [](void* data) {
    auto& s = *static_cast<Shared*>(data);
    for (size_t i; (i = s.next.fetch_add(1)) < s.jobs.size();) s.rasters[i] = RasterisePicture(s.jobs[i], s.kept);
    return 0;
  };
  // SDL's own threads: the error text SDL keeps per thread is freed when each ends.
  std::vector<SDL_Thread*> helpers;
  for (unsigned t = 1; t < threads; ++t)
    if (SDL_Thread* helper = SDL_CreateThread(work, "rasterise", &shared)) helpers.push_back(helper);
  work(&shared);
  for (SDL_Thread* helper : helpers) SDL_WaitThread(helper, nullptr);
  return rasters;
}

}  // namespace eng
