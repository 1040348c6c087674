#include "engine/sdl/SvgTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/PictureRaster.h"
#include "engine/sdl/SoftwareCopy.h"
#include "engine/sdl/TextureGenerations.h"

namespace eng {

int TextureSizeBucket(int pixels) {
  if (pixels <= 4) return 4;
  unsigned octave = std::bit_floor(static_cast<unsigned>(pixels));
  int step = static_cast<int>(octave / 4);
  return (pixels + step - 1) / step * step;
}

SvgTextureCache::SvgTextureCache(SDL_Renderer* renderer, TextureGenerations& generations, const Resources& resources,
                                 size_t budgetBytes)
    : m_renderer(renderer), m_generations(generations), m_resources(resources), m_budget(budgetBytes) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    if (info.max_texture_width > 0) m_maxEdge = std::min(m_maxEdge, info.max_texture_width);
    if (info.max_texture_height > 0) m_maxEdge = std::min(m_maxEdge, info.max_texture_height);
  }
}

SvgTextureCache::~SvgTextureCache() {
  DropPrepared();
  Clear();
}

void SvgTextureCache::Clear() {
  for (auto& entry : m_lru) m_generations.Destroy(entry.texture);
  m_lru.clear();
  for (auto& [path, picture] : m_pictures) picture.rasters.clear();
  m_bytes = 0;
}

SvgTextureCache::Picture& SvgTextureCache::Lookup(const std::string& imagePath) {
  // Two places for each string address (Fibonacci hashing picks the pair), the latest first.
  const auto address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&imagePath));
  Asked* pair = &m_asked[(address * 0x9E3779B97F4A7C15ull >> (64 - kAskedPairBits)) * 2];
  for (int i = 0; i < 2; ++i)
    if (pair[i].path == &imagePath && *pair[i].key == imagePath) return *pair[i].picture;
  auto it = m_pictures.find(imagePath);
  if (it == m_pictures.end()) {
    Picture picture;
    picture.file = m_resources.FileFor(imagePath);
    picture.svg = picture.file.ends_with(".svg");
    if (picture.file.empty()) Log("Picture '" + imagePath + "' does not exist");
    it = m_pictures.emplace(imagePath, std::move(picture)).first;
  }
  pair[1] = pair[0];
  pair[0] = {&imagePath, &it->first, &it->second};
  return it->second;
}

int SvgTextureCache::SvgRasterWidth(const Picture& picture, int pixelWidth, int pixelHeight, bool bucketed) const {
  int w = std::max(pixelWidth, 1);
  int h = std::max(pixelHeight, 1);
  // Until the picture's own proportions are known, assume it has the drawn ones.
  float aspect = picture.aspect > 0 ? picture.aspect : static_cast<float>(w) / static_cast<float>(h);
  // The raster keeps the picture's proportions, so it must be wide enough to be tall enough too.
  int needed = std::max(w, static_cast<int>(std::ceil(static_cast<float>(h) * aspect)));
  int widest = std::max(1, std::min(m_maxEdge, static_cast<int>(static_cast<float>(m_maxEdge) * aspect)));
  return std::min(bucketed ? TextureSizeBucket(needed) : needed, widest);
}

void SvgTextureCache::BeginFrame() {
  DropPrepared();  // what the last frame did not ask for after all
  ++m_frame;
}

bool SvgTextureCache::Steadying() const {
  for (const auto& [path, picture] : m_pictures)
    for (const Streak& streak : picture.streaks)
      if (streak.last == m_frame && m_frame - streak.since < kSteadyFrames) return true;
  return false;
}

bool SvgTextureCache::NoteSteadyRequest(Picture& picture, int w, int h) {
  // A streak not continued in the last frame is over (sizes of an animation go by the dozen).
  std::erase_if(picture.streaks, [&](const Streak& s) { return s.last + 1 < m_frame; });
  auto it = std::find_if(picture.streaks.begin(), picture.streaks.end(),
                         [&](const Streak& s) { return s.w == w && s.h == h; });
  if (it == picture.streaks.end()) it = picture.streaks.insert(it, Streak{w, h, m_frame, m_frame});
  it->last = m_frame;
  return m_frame - it->since >= kSteadyFrames;
}

uint64_t SvgTextureCache::SteadySince(const Picture& picture, int w, int h) const {
  for (const Streak& s : picture.streaks)
    if (s.w == w && s.h == h && s.last + 1 >= m_frame) return s.since;
  return m_frame;
}

std::list<SvgTextureCache::Entry>::iterator SvgTextureCache::Cached(const Picture& picture, const RasterKey& key) {
  for (auto entry : picture.rasters)
    if (entry->key == key) return entry;
  return m_lru.end();
}

SDL_Texture* SvgTextureCache::Find(const Picture& picture, const RasterKey& key) {
  auto entry = Cached(picture, key);
  if (entry == m_lru.end()) return nullptr;
  entry->lastFrame = m_frame;
  m_lru.splice(m_lru.begin(), m_lru, entry);
  return entry->texture;
}

SDL_Texture* SvgTextureCache::Get(const std::string& imagePath, int pixelWidth, int pixelHeight) {
  Picture& picture = Lookup(imagePath);
  if (picture.file.empty()) return nullptr;
  int rasterWidth = 0;  // a PNG has one raster, its own
  bool steady = false;
  RasterKey key;
  if (picture.svg) {
    // A size drawn for a while gets a raster of exactly that size (stretched when the picture
    // is drawn in other proportions than its own), which draws without scaling; a size that
    // keeps changing (an animation) shares the raster of its bucket.
    const RasterKey exactKey{RasterKey::Exact, pixelWidth, pixelHeight};
    if (SDL_Texture* exact = Find(picture, exactKey)) return exact;
    steady = NoteSteadyRequest(picture, pixelWidth, pixelHeight);
    rasterWidth = SvgRasterWidth(picture, pixelWidth, pixelHeight, !steady);
    key = steady ? exactKey : RasterKey{RasterKey::Bucket, rasterWidth, 0};
  }
  if (SDL_Texture* cached = Find(picture, key)) return cached;
  // The picture has settled at its exact size: the shared raster of its bucket is not needed
  // any more unless something else drew it this frame (large pictures would be held twice).
  if (steady) Drop(picture, {RasterKey::Bucket, SvgRasterWidth(picture, pixelWidth, pixelHeight, true), 0});
  bool proportionsKnown = picture.aspect > 0;
  PixelRect opaqueCore;
  const bool stretch = steady && pixelWidth <= m_maxEdge && pixelHeight <= m_maxEdge;
  SDL_Texture* texture =
      Load(picture, imagePath, rasterWidth, stretch ? pixelWidth : 0, stretch ? pixelHeight : 0, opaqueCore);
  if (!texture) return nullptr;
  if (picture.svg && !stretch && !proportionsKnown &&
      SvgRasterWidth(picture, pixelWidth, pixelHeight, !steady) != rasterWidth) {
    // The first raster measured the picture; its proportions need another width.
    m_generations.Destroy(texture);
    return Get(imagePath, pixelWidth, pixelHeight);
  }
  return Insert(picture, key, texture, opaqueCore);
}

void SvgTextureCache::Prepare(const std::vector<std::pair<std::string, std::pair<int, int>>>& wanted) {
  // The rasters Get would make this frame, worked out as Get does without noting anything.
  std::vector<RasterJob> jobs;
  std::vector<RasterJob> retries;  // at the width a picture's own proportions turn out to need
  std::vector<std::pair<int, std::pair<int, int>>> retrySizes;
  for (const auto& [imagePath, size] : wanted) {
    Picture& picture = Lookup(imagePath);
    if (picture.file.empty()) continue;
    RasterJob job{{}, picture.svg, 0, 0, 0};  // its file is copied only for a raster to be made
    bool measure = false;                     // the picture's proportions are not known yet
    std::pair<int, int> measureAt{};
    if (picture.svg) {
      auto [w, h] = size;
      const RasterKey exactKey{RasterKey::Exact, w, h};
      if (Cached(picture, exactKey) != m_lru.end()) continue;
      bool steady = m_frame - SteadySince(picture, w, h) >= kSteadyFrames;
      job.rasterWidth = SvgRasterWidth(picture, w, h, !steady);
      if (Cached(picture, steady ? exactKey : RasterKey{RasterKey::Bucket, job.rasterWidth, 0}) != m_lru.end())
        continue;
      if (steady && w <= m_maxEdge && h <= m_maxEdge) {
        job.exactWidth = w;
        job.exactHeight = h;
      } else if (picture.aspect <= 0) {
        measure = true;
        measureAt = {w, h};
      }
    } else if (Cached(picture, RasterKey{}) != m_lru.end()) {
      continue;
    }
    job.file = picture.file;
    auto same = std::find(jobs.begin(), jobs.end(), job);
    if (same == jobs.end()) same = jobs.insert(jobs.end(), job);
    if (measure) retrySizes.push_back({static_cast<int>(same - jobs.begin()), measureAt});
  }
  if (jobs.size() < 2) return;  // one picture is rasterised as well when it is asked for
  std::vector<Raster> rasters = RasteriseAll(jobs, m_kept);
  for (auto& [index, size] : retrySizes) {
    const Raster& first = rasters[static_cast<size_t>(index)];
    if (first.loadedHeight <= 0) continue;
    Picture measured;
    measured.aspect = static_cast<float>(first.loadedWidth) / static_cast<float>(first.loadedHeight);
    RasterJob retry = jobs[static_cast<size_t>(index)];
    retry.rasterWidth = SvgRasterWidth(measured, size.first, size.second, true);
    if (retry.rasterWidth != jobs[static_cast<size_t>(index)].rasterWidth &&
        std::find(retries.begin(), retries.end(), retry) == retries.end())
      retries.push_back(retry);
  }
  std::vector<Raster> retried = RasteriseAll(retries, m_kept);
  jobs.insert(jobs.end(), retries.begin(), retries.end());
  rasters.insert(rasters.end(), retried.begin(), retried.end());
  for (size_t i = 0; i < jobs.size(); ++i) m_prepared.push_back({jobs[i], rasters[i]});
}

SDL_Texture* SvgTextureCache::Load(Picture& picture, const std::string& imagePath, int rasterWidth, int exactWidth,
                                   int exactHeight, PixelRect& opaqueCore) {
  ++m_loads;
  RasterJob job{picture.file, picture.svg, picture.svg ? rasterWidth : 0, exactWidth, exactHeight};
  auto prepared = std::find_if(m_prepared.begin(), m_prepared.end(), [&](const auto& p) { return p.first == job; });
  Raster raster;
  if (prepared != m_prepared.end()) {
    raster = prepared->second;
    m_prepared.erase(prepared);
  } else {
    raster = RasterisePicture(job, m_kept);
  }
  SDL_Texture* texture = raster.surface ? ReadableTexture(m_renderer, raster.surface) : nullptr;
  opaqueCore = raster.opaqueCore;
  if (raster.loadedHeight > 0 && picture.svg)
    picture.aspect = static_cast<float>(raster.loadedWidth) / static_cast<float>(raster.loadedHeight);
  std::string why = texture ? "" : raster.surface ? SDL_GetError() : raster.error;
  SDL_FreeSurface(raster.surface);
  if (!texture) {
    // A broken file stays broken: report it once and treat the picture as missing.
    Log("Picture '" + imagePath + "' could not be read from " + picture.file + ": " + why);
    picture.file.clear();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void SvgTextureCache::DropPrepared() {
  for (auto& [job, raster] : m_prepared) SDL_FreeSurface(raster.surface);
  m_prepared.clear();
}

SDL_Texture* SvgTextureCache::Insert(Picture& picture, const RasterKey& key, SDL_Texture* texture,
                                     PixelRect opaqueCore) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  Entry entry{&picture, key, texture, static_cast<size_t>(w) * static_cast<size_t>(h) * 4, m_frame, {opaqueCore, {}}};
  m_bytes += entry.bytes;
  m_lru.push_front(std::move(entry));
  picture.rasters.push_back(m_lru.begin());
  // The entry's place in the list does not move, so the texture can point at what it knows.
  SDL_SetTextureUserData(texture, &m_lru.front().facts);
  EvictOverBudget();
  return texture;
}

void SvgTextureCache::Drop(const Picture& picture, const RasterKey& key) {
  auto entry = Cached(picture, key);
  if (entry != m_lru.end() && entry->lastFrame != m_frame) Erase(entry);
}

void SvgTextureCache::Erase(std::list<Entry>::iterator entry) {
  m_generations.Destroy(entry->texture);
  m_bytes -= entry->bytes;
  std::erase(entry->picture->rasters, entry);
  m_lru.erase(entry);
}

void SvgTextureCache::EvictOverBudget() {
  // Textures drawn in the current frame stay, even over budget: dropping them would only
  // rasterise them again a moment later.
  while (m_bytes > m_budget && !m_lru.empty() && m_lru.back().lastFrame != m_frame) Erase(std::prev(m_lru.end()));
}

}  // namespace eng
