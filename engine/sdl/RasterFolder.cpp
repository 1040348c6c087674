/*
 * Stores finished rasters as files named by a hash of everything that decides their pixels, and
 * reads them back only when the full text matches. Find takes a raster from those read ahead or
 * from disk, and Keep writes a new one; both note the job in m_drawn. EndFirstFrame turns those
 * notes into a list, which ReadAhead of the next start with the same name follows to load the
 * rasters early. The mutex covers the two shared vectors, while file work runs outside it.
 * ReadAhead belongs before EndFirstFrame, which frees what it loaded and nobody took.
 */
#include "engine/sdl/RasterFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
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
/// A start's list of the rasters its first frame drew.
constexpr const char* kListSuffix = ".first";
/// A list longer than this is not a list the folder wrote.
constexpr uintmax_t kLongestList = 1u << 16;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// The raster's facts after the source, in the file's order.
struct Facts {
  // Written and read as raw bytes, so a change in the number, order or type of these fields needs
  // a new kLayout.
  int32_t width, height, loadedWidth, loadedHeight, coreX, coreY, coreW, coreH;
};

// Checked on reading before a surface is created, so damaged edges cannot ask for more than 8192 *
// 8192 * 4 bytes (256 MiB). A core of zero width or height is accepted.
bool Sensible(const Facts& f) {
  auto edge = [](int32_t v) { return v > 0 && v <= kLongestEdge; };
  return edge(f.width) && edge(f.height) && edge(f.loadedWidth) && edge(f.loadedHeight) && f.coreX >= 0 &&
         f.coreY >= 0 && f.coreW >= 0 && f.coreH >= 0 && f.coreX + f.coreW <= f.width && f.coreY + f.coreH <= f.height;
}

std::string VersionText(const SDL_version& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

// Copies the value's bytes as they lie in memory, so T must be a plain type without pointers; a
// short read gives false.
template <typename T>
bool Read(std::FILE* file, T& value) {
  return std::fread(&value, sizeof value, 1, file) == 1;
}

template <typename T>
bool Write(std::FILE* file, const T& value) {
  return std::fwrite(&value, sizeof value, 1, file) == 1;
}

}  // namespace

RasterFolder::RasterFolder(std::string folder, std::string start, uintmax_t budgetBytes)
    : m_folder(std::move(folder)), m_start(std::move(start)), m_budget(budgetBytes) {}

// Frees the surfaces that no Find took. It takes no lock, so threads using the folder, ReadAhead's
// among them, must have finished.
RasterFolder::~RasterFolder() {
  for (auto& [job, raster] : m_readAhead) SDL_FreeSurface(raster.surface);
}

// Serves as both the key and the check of a raster. A picture that is saved again gets another
// time, hence another text and file name; the raster of the old one stays until the budget removes
// it.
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

// Hashes the name to 16 hex digits, which keeps slashes and line breaks out of the file name. Two
// names may share a hash, so ReadKept compares the whole source as well.
std::string RasterFolder::FileFor(const std::string& name, const char* suffix) const {
  char hashed[32];
  std::snprintf(hashed, sizeof hashed, "%016zx", std::hash<std::string>{}(name));
  return (fs::path(m_folder) / (std::string(hashed) + suffix)).string();
}

// The surface passes to the caller: an entry read ahead leaves the vector here, and one from disk
// is never stored. A second Find for the same job therefore reads the file.
std::optional<Raster> RasterFolder::Find(const RasterJob& job) const {
  std::optional<Raster> found;
  {
    std::lock_guard lock(m_mutex);
    auto ahead = std::find_if(m_readAhead.begin(), m_readAhead.end(), [&](const auto& a) { return a.first == job; });
    if (ahead != m_readAhead.end()) {
      found = ahead->second;
      m_readAhead.erase(ahead);
    }
  }
  // Read without the lock, so that other threads need not wait for the disk.
  if (!found) found = ReadKept(job);
  if (found) {
    std::lock_guard lock(m_mutex);
    m_drawn.push_back(job);
  }
  return found;
}

std::optional<Raster> RasterFolder::ReadKept(const RasterJob& job) const {
  const std::string source = Source(job);
  if (source.empty()) return std::nullopt;
  File file(std::fopen(FileFor(source, kSuffix).c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  char magic[sizeof kMagic];
  uint32_t layout = 0, sourceLength = 0;
  // The length is compared with the expected one before the string is allocated, so a damaged
  // length cannot ask for a huge buffer.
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
  if (static_cast<size_t>(surface->pitch) == rowBytes) {
    // Rows without padding are read in one go, past the stream's buffer.
    const size_t bytes = rowBytes * static_cast<size_t>(facts.height);
    whole = std::fread(surface->pixels, 1, bytes, file.get()) == bytes;
  } else {
    for (int y = 0; y < facts.height && whole; ++y)
      whole = std::fread(static_cast<Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, 1, rowBytes,
                         file.get()) == rowBytes;
  }
  // A file cut short or grown since it was written is not trusted.
  if (!whole || std::fgetc(file.get()) != EOF) {
    // Raster holds a bare pointer, so the surface has to be freed by hand on this way out; the
    // file closes itself.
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
  // Only ARGB8888 fits, since ReadKept creates that format without any note of it in the file. At
  // 96 * 96 = 9216 pixels a raster is kept; 95 * 97 = 9215 is too few.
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
  const std::string target = FileFor(source, kSuffix);
  const std::string part = target + "." + std::to_string(::getpid()) + "-" +
                           std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".part";
  // The x makes opening fail when the file already exists, so a part file in use or left behind is
  // not overwritten.
  File file(std::fopen(part.c_str(), "wbx"), &std::fclose);
  if (!file) return;
  const auto sourceLength = static_cast<uint32_t>(source.size());
  bool written = Write(file.get(), kMagic) && Write(file.get(), kLayout) && Write(file.get(), sourceLength) &&
                 std::fwrite(source.data(), 1, source.size(), file.get()) == source.size() && Write(file.get(), facts);
  const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
  if (static_cast<size_t>(surface->pitch) == rowBytes) {
    const size_t bytes = rowBytes * static_cast<size_t>(surface->h);
    written = written && std::fwrite(surface->pixels, 1, bytes, file.get()) == bytes;
  } else {
    // Writes the pixels of each row without its padding, so the file looks the same whatever the
    // pitch, and a reader's surface may have another.
    for (int y = 0; y < surface->h && written; ++y)
      written = std::fwrite(static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, 1,
                            rowBytes, file.get()) == rowBytes;
  }
  // Closing comes first in the expression so that it happens even after a failed write. Its result
  // counts because buffered bytes may reach the disk only now; release keeps the pointer from
  // closing the file again.
  written = std::fclose(file.release()) == 0 && written;
  if (written) fs::rename(part, target, ec);
  if (!written || ec) {
    fs::remove(part, ec);
    return;
  }
  // Reached only after the rename, so a raster that could not be stored is not noted by Keep.
  std::lock_guard lock(m_mutex);
  m_drawn.push_back(job);
}

void RasterFolder::ReadAhead(const std::atomic<bool>& stop) {
  std::error_code ec;
  const std::string listFile = FileFor(m_start, kListSuffix);
  // A missing list ends here too: file_size then returns the largest uintmax_t, which is over the
  // limit.
  if (m_start.empty() || fs::file_size(listFile, ec) > kLongestList || ec) return;
  std::ifstream list(listFile);
  // A line: whether the picture is an SVG, its raster width, the stretch, then its file.
  for (std::string line; !stop && std::getline(list, line);) {
    std::istringstream fields(line);
    RasterJob job;
    // The single get() eats the space before the path, and getline takes the rest, so paths may
    // contain spaces: "0 640 640 360 art/my cat.png" gives the file "art/my cat.png". A line that
    // does not parse is skipped.
    if (!(fields >> job.svg >> job.rasterWidth >> job.exactWidth >> job.exactHeight) || fields.get() != ' ' ||
        !std::getline(fields, job.file) || job.file.empty())
      continue;
    // A raster that is gone or out of date is passed over here, and Find will come back empty for
    // it as well.
    if (std::optional<Raster> raster = ReadKept(job)) {
      std::lock_guard lock(m_mutex);
      m_readAhead.emplace_back(std::move(job), *raster);
    }
  }
}

void RasterFolder::EndFirstFrame() {
  std::vector<RasterJob> drawn;
  {
    std::lock_guard lock(m_mutex);
    for (auto& [job, raster] : m_readAhead) SDL_FreeSurface(raster.surface);
    m_readAhead.clear();
    // The swap empties the shared vector at once, so the slow file work below runs on a private
    // copy without the lock.
    drawn.swap(m_drawn);
  }
  // Once, after the frame: the folder is looked through for the oldest files.
  KeepUnderBudget();
  // When nothing was drawn from or into the folder, the earlier list stays as it is.
  if (m_start.empty() || drawn.empty()) return;
  std::string text;
  // The list has one job to a line, so a path with a line break is left out. The search covers
  // only the jobs before this one; ending at job itself means it has not been seen yet.
  for (auto job = drawn.begin(); job != drawn.end(); ++job)
    // A raster asked for twice (made, then taken again) is read once.
    if (job->file.find('\n') == std::string::npos && std::find(drawn.begin(), job, *job) == job)
      text += std::to_string(job->svg) + ' ' + std::to_string(job->rasterWidth) + ' ' +
              std::to_string(job->exactWidth) + ' ' + std::to_string(job->exactHeight) + ' ' + job->file + '\n';
  std::error_code ec;
  fs::create_directories(m_folder, ec);
  const std::string listFile = FileFor(m_start, kListSuffix);
  const std::string part = listFile + "." + std::to_string(::getpid()) + ".part";
  {
    std::ofstream out(part, std::ios::trunc);
    out << text;
    // Flushing brings write errors out before the rename, and also fails when the file could not
    // be opened. The old list then remains.
    if (!out.flush()) {
      out.close();
      fs::remove(part, ec);
      return;
    }
  }
  fs::rename(part, listFile, ec);
  if (ec) fs::remove(part, ec);
}

// Adds up the rasters and lists in the folder, then deletes from the oldest on until the total
// fits. Part files and foreign files are neither counted nor removed. A folder that does not exist
// ends the loop at once.
void RasterFolder::KeepUnderBudget() const {
  std::vector<std::tuple<fs::file_time_type, uintmax_t, fs::path>> files;
  uintmax_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(m_folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != kSuffix && it->path().extension() != kListSuffix) continue;
    std::error_code statError;
    const uintmax_t size = it->file_size(statError);
    const fs::file_time_type written = it->last_write_time(statError);
    if (statError) continue;
    files.emplace_back(written, size, it->path());
    total += size;
  }
  // Tuples compare by write time first, with size and path settling ties. Reading a raster does
  // not renew that time, so age counts from when it was made, not from its last use.
  std::sort(files.begin(), files.end());
  for (const auto& [written, size, path] : files) {
    // With a budget of 32 MiB and files of 20, 10 and 8 MiB from oldest to newest, the first goes
    // and 18 MiB remain.
    if (total <= m_budget) break;
    fs::remove(path, ec);
    total -= size;
  }
}

}  // namespace eng
