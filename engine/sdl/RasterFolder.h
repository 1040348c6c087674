// Rasters of pictures kept on disk from an earlier run, so that a start shows its first frame
// without rasterising its large pictures again. A file holds one raster and what it was made from
// (the picture file's path, size and time, the raster's size, the rasteriser's version); a file
// that does not match or is damaged is passed over and made again. The folder is kept under a
// size budget, the oldest files going first. Any thread may use one at the same time as others.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/sdl/PictureRaster.h"

namespace eng {

class RasterFolder {
 public:
  static constexpr uintmax_t kDefaultBudgetBytes = 32u << 20;
  /// Rasters of fewer pixels are made about as fast as they are read: not kept.
  static constexpr int kSmallestKeptPixels = 96 * 96;

  explicit RasterFolder(std::string folder, uintmax_t budgetBytes = kDefaultBudgetBytes);

  /// The raster kept for the job, or nullopt when none is kept or it is out of date.
  std::optional<Raster> Find(const RasterJob& job) const;
  /// Keeps the raster made for the job, when it is large enough; the oldest files go when the
  /// folder is over its budget. Nothing happens when the folder cannot be written.
  void Keep(const RasterJob& job, const Raster& raster) const;

 private:
  /// What the raster is made from, in one line; empty when the picture file cannot be read.
  std::string Source(const RasterJob& job) const;
  std::string FileFor(const std::string& source) const;
  void KeepUnderBudget() const;

  std::string m_folder;
  uintmax_t m_budget;
};

}  // namespace eng
