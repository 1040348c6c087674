// Reading and rasterising one picture file into pixels, away from any renderer: a function that
// threads may run side by side, so that the many pictures a scene's first frame shows are
// rasterised on several cores at once and only turned into textures on the drawing thread.
#pragma once

#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

class RasterFolder;

/// A rectangle of texture pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

/// What to rasterise: an SVG at rasterWidth (its height follows its proportions), stretched to
/// exactWidth × exactHeight when those are given; a PNG as it is.
struct RasterJob {
  std::string file;
  bool svg = false;
  int rasterWidth = 0;
  int exactWidth = 0, exactHeight = 0;
  bool operator==(const RasterJob&) const = default;
};

struct Raster {
  SDL_Surface* surface = nullptr;  ///< ARGB8888; null when the file could not be read (error says why)
  PixelRect opaqueCore;
  int loadedWidth = 0, loadedHeight = 0;  ///< the picture as read, before any stretch
  std::string error;
};

/// Reads and rasterises the job's picture; with a folder of kept rasters, takes the one kept for
/// the job instead, or keeps the one it made.
Raster RasterisePicture(const RasterJob& job, const RasterFolder* kept = nullptr);

/// Runs every job, on several threads when there are several; results in the jobs' order.
std::vector<Raster> RasteriseAll(const std::vector<RasterJob>& jobs, const RasterFolder* kept = nullptr);

}  // namespace eng
