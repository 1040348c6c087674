// Rasters of pictures kept on disk from an earlier run, so that a start shows its first frame
// without rasterising its large pictures again. A file holds one raster and what it was made from
// (the picture file's path, size and time, the raster's size, the rasteriser's version); a file
// that does not match or is damaged is passed over and made again. The folder is kept under a
// size budget, the oldest files going first. Any thread may use one at the same time as others.
// The rasters a start's first frame drew are listed, and the next such start reads them while
// SDL's video starts, before the frame asks for them.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/PictureRaster.h"

namespace eng {

class RasterFolder {
 public:
  static constexpr uintmax_t kDefaultBudgetBytes = 32u << 20;
  /// Rasters of fewer pixels are made about as fast as they are read: not kept.
  static constexpr int kSmallestKeptPixels = 96 * 96;

  /// start names the start whose first frame the folder serves (the first scene, the window's
  /// size): the rasters that frame drew are listed under it for the next such start.
  explicit RasterFolder(std::string folder, std::string start = "", uintmax_t budgetBytes = kDefaultBudgetBytes);
  ~RasterFolder();
  RasterFolder(const RasterFolder&) = delete;
  RasterFolder& operator=(const RasterFolder&) = delete;

  /// The raster kept for the job, or nullopt when none is kept or it is out of date.
  std::optional<Raster> Find(const RasterJob& job) const;
  /// Keeps the raster made for the job, when it is large enough. Nothing happens when the folder
  /// cannot be written.
  void Keep(const RasterJob& job, const Raster& raster) const;

  /// Reads the rasters the last such start's first frame drew, for Find to hand out without
  /// reading; stops early once stop is set. For a thread of its own while the program waits.
  void ReadAhead(const std::atomic<bool>& stop);
  /// The first frame is drawn: lists the rasters it drew for the next such start, frees what was
  /// read ahead and not asked for, and lets the oldest files go while the folder is over budget.
  void EndFirstFrame();

 private:
  /// What the raster is made from, in one line; empty when the picture file cannot be read.
  std::string Source(const RasterJob& job) const;
  std::string FileFor(const std::string& name, const char* suffix) const;
  std::optional<Raster> ReadKept(const RasterJob& job) const;
  void KeepUnderBudget() const;

  std::string m_folder;
  std::string m_start;
  uintmax_t m_budget;
  mutable std::mutex m_mutex;  ///< guards what follows: rasterising threads find and keep at once
  mutable std::vector<std::pair<RasterJob, Raster>> m_readAhead;
  mutable std::vector<RasterJob> m_drawn;  ///< the rasters found or kept so far, in that order
};

}  // namespace eng
