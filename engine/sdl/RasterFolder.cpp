#include "engine/sdl/RasterFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'L', 'K', 'R', 'A', 'S', 'T', 'E', 'R'};
/// Changes whenever the files' layout does.
constexpr uint32_t kLayout = 1;
/// No raster edge is longer than the picture cache makes them.
constexpr int32_t kLongestEdge = 8192;
constexpr const char* kSuffix = ".raster";

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// The raster's facts after the source, in the file's order.
struct Facts {
  int32_t width, height, loadedWidth, loadedHeight, coreX, coreY, coreW, coreH;
};

bool Sensible(const Facts& f) {
  auto edge = [](int32_t v) { return v > 0 && v <= kLongestEdge; };
  return edge(f.width) && edge(f.height) && edge(f.loadedWidth) && edge(f.loadedHeight) && f.coreX >= 0 &&
         f.coreY >= 0 && f.coreW >= 0 && f.coreH >= 0 && f.coreX + f.coreW <= f.width && f.coreY + f.coreH <= f.height;
}

std::string VersionText(const SDL_version& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

template <typename T>
bool Read(std::FILE* file, T& value) {
  return std::fread(&value, sizeof value, 1, file) == 1;
}

template <typename T>
bool Write(std::FILE* file, const T& value) {
  return std::fwrite(&value, sizeof value, 1, file) == 1;
}

}  // namespace

RasterFolder::RasterFolder(std::string folder, uintmax_t budgetBytes)
    : m_folder(std::move(folder)), m_budget(budgetBytes) {}

std::string RasterFolder::Source(const RasterJob& job) const {
  std::error_code ec;
  const uintmax_t size = fs::file_size(job.file, ec);
  if (ec) return "";
  const auto written = fs::last_write_time(job.file, ec);
  if (ec) return "";
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  // The rasteriser (SDL_image) and the conversion and stretch (SDL) decide the pixels too.
  return job.file + '\n' + (job.svg ? "svg " : "picture ") + std::to_string(job.rasterWidth) + ' ' +
         std::to_string(job.exactWidth) + 'x' + std::to_string(job.exactHeight) + '\n' + std::to_string(size) + ' ' +
         std::to_string(written.time_since_epoch().count()) + '\n' + "SDL " + VersionText(sdl) + " SDL_image " +
         VersionText(*IMG_Linked_Version());
}

std::string RasterFolder::FileFor(const std::string& source) const {
  char name[32];
  std::snprintf(name, sizeof name, "%016zx", std::hash<std::string>{}(source));
  return (fs::path(m_folder) / (std::string(name) + kSuffix)).string();
}

std::optional<Raster> RasterFolder::Find(const RasterJob& job) const {
  const std::string source = Source(job);
  if (source.empty()) return std::nullopt;
  File file(std::fopen(FileFor(source).c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  char magic[sizeof kMagic];
  uint32_t layout = 0, sourceLength = 0;
  if (!Read(file.get(), magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !Read(file.get(), layout) ||
      layout != kLayout || !Read(file.get(), sourceLength) || sourceLength != source.size())
    return std::nullopt;
  std::string kept(sourceLength, '\0');
  Facts facts{};
  // A file of another picture under the same name (the names are hashes) is not this one's.
  if (std::fread(kept.data(), 1, kept.size(), file.get()) != kept.size() || kept != source ||
      !Read(file.get(), facts) || !Sensible(facts))
    return std::nullopt;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, facts.width, facts.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return std::nullopt;
  const size_t rowBytes = static_cast<size_t>(facts.width) * 4;
  bool whole = true;
  for (int y = 0; y < facts.height && whole; ++y)
    whole = std::fread(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, 1, rowBytes,
                       file.get()) == rowBytes;
  // A file cut short or grown since it was written is not trusted.
  if (!whole || std::fgetc(file.get()) != EOF) {
    SDL_FreeSurface(surface);
    return std::nullopt;
  }
  Raster raster;
  raster.surface = surface;
  raster.loadedWidth = facts.loadedWidth;
  raster.loadedHeight = facts.loadedHeight;
  raster.opaqueCore = {facts.coreX, facts.coreY, facts.coreW, facts.coreH};
  return raster;
}

void RasterFolder::Keep(const RasterJob& job, const Raster& raster) const {
  const SDL_Surface* surface = raster.surface;
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888 || surface->w * surface->h < kSmallestKeptPixels)
    return;
  const Facts facts{surface->w,          surface->h,          raster.loadedWidth,  raster.loadedHeight,
                    raster.opaqueCore.x, raster.opaqueCore.y, raster.opaqueCore.w, raster.opaqueCore.h};
  const std::string source = Source(job);
  if (source.empty() || !Sensible(facts)) return;
  std::error_code ec;
  fs::create_directories(m_folder, ec);
  // Written whole under a name of this process and thread, then renamed: a reader sees the old
  // file or the new one, never half of one, and two games starting at once do not mix theirs.
  const std::string target = FileFor(source);
  const std::string part = target + "." + std::to_string(::getpid()) + "-" +
                           std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".part";
  File file(std::fopen(part.c_str(), "wbx"), &std::fclose);
  if (!file) return;
  const auto sourceLength = static_cast<uint32_t>(source.size());
  bool written = Write(file.get(), kMagic) && Write(file.get(), kLayout) && Write(file.get(), sourceLength) &&
                 std::fwrite(source.data(), 1, source.size(), file.get()) == source.size() && Write(file.get(), facts);
  const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
  for (int y = 0; y < surface->h && written; ++y)
    written = std::fwrite(static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, 1,
                          rowBytes, file.get()) == rowBytes;
  written = std::fclose(file.release()) == 0 && written;
  if (written) fs::rename(part, target, ec);
  if (!written || ec) {
    fs::remove(part, ec);
    return;
  }
  KeepUnderBudget();
}

void RasterFolder::KeepUnderBudget() const {
  std::vector<std::tuple<fs::file_time_type, uintmax_t, fs::path>> files;
  uintmax_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != kSuffix) continue;
    std::error_code statError;
    const uintmax_t size = it->file_size(statError);
    const fs::file_time_type written = it->last_write_time(statError);
    if (statError) continue;
    files.emplace_back(written, size, it->path());
    total += size;
  }
  std::sort(files.begin(), files.end());
  for (const auto& [written, size, path] : files) {
    if (total <= m_budget) break;
    fs::remove(path, ec);
    total -= size;
  }
}

}  // namespace eng
