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
  m_byKey.clear();
  m_bytes = 0;
}

SvgTextureCache::Picture& SvgTextureCache::Lookup(const std::string& imagePath) {
  auto it = m_pictures.find(imagePath);
  if (it != m_pictures.end()) return it->second;
  Picture picture;
  picture.file = m_resources.FileFor(imagePath);
  picture.svg = picture.file.ends_with(".svg");
  if (picture.file.empty()) Log("Picture '" + imagePath + "' does not exist");
  return m_pictures.emplace(imagePath, std::move(picture)).first->second;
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
  std::erase_if(m_streaks, [&](const auto& entry) { return entry.second.last + 1 < m_frame; });
}

bool SvgTextureCache::NoteSteadyRequest(const std::string& key) {
  auto [it, added] = m_streaks.try_emplace(key, Streak{m_frame, m_frame});
  Streak& streak = it->second;
  if (!added && streak.last + 1 < m_frame) streak.since = m_frame;
  streak.last = m_frame;
  return m_frame - streak.since >= kSteadyFrames;
}

SDL_Texture* SvgTextureCache::Find(const std::string& key) {
  auto it = m_byKey.find(key);
  if (it == m_byKey.end()) return nullptr;
  it->second->lastFrame = m_frame;
  m_lru.splice(m_lru.begin(), m_lru, it->second);
  return it->second->texture;
}

SDL_Texture* SvgTextureCache::Get(const std::string& imagePath, int pixelWidth, int pixelHeight) {
  Picture& picture = Lookup(imagePath);
  if (picture.file.empty()) return nullptr;
  int rasterWidth = 0;  // a PNG has one raster, its own
  bool steady = false;
  std::string key;
  if (picture.svg) {
    // A size drawn for a while gets a raster of exactly that size (stretched when the picture
    // is drawn in other proportions than its own), which draws without scaling; a size that
    // keeps changing (an animation) shares the raster of its bucket.
    std::string exactKey = imagePath + '@' + std::to_string(pixelWidth) + 'x' + std::to_string(pixelHeight);
    if (SDL_Texture* exact = Find(exactKey)) return exact;
    steady = NoteSteadyRequest(exactKey);
    rasterWidth = SvgRasterWidth(picture, pixelWidth, pixelHeight, !steady);
    key = steady ? std::move(exactKey) : imagePath + '@' + std::to_string(rasterWidth);
  } else {
    key = imagePath + "@0";
  }
  if (SDL_Texture* cached = Find(key)) return cached;
  // The picture has settled at its exact size: the shared raster of its bucket is not needed
  // any more unless something else drew it this frame (large pictures would be held twice).
  if (steady) Drop(imagePath + '@' + std::to_string(SvgRasterWidth(picture, pixelWidth, pixelHeight, true)));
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
  return Insert(std::move(key), texture, opaqueCore);
}

void SvgTextureCache::Prepare(const std::vector<std::pair<std::string, std::pair<int, int>>>& wanted) {
  // The rasters Get would make this frame, worked out as Get does without noting anything.
  std::vector<RasterJob> jobs;
  std::vector<RasterJob> retries;  // at the width a picture's own proportions turn out to need
  std::vector<std::pair<int, std::pair<int, int>>> retrySizes;
  for (const auto& [imagePath, size] : wanted) {
    Picture& picture = Lookup(imagePath);
    if (picture.file.empty()) continue;
    RasterJob job{picture.file, picture.svg, 0, 0, 0};
    bool measure = false;  // the picture's proportions are not known yet
    std::pair<int, int> measureAt{};
    if (picture.svg) {
      auto [w, h] = size;
      std::string exactKey = imagePath + '@' + std::to_string(w) + 'x' + std::to_string(h);
      if (m_byKey.count(exactKey)) continue;
      auto streak = m_streaks.find(exactKey);
      uint64_t since = streak != m_streaks.end() && streak->second.last + 1 >= m_frame ? streak->second.since : m_frame;
      bool steady = m_frame - since >= kSteadyFrames;
      job.rasterWidth = SvgRasterWidth(picture, w, h, !steady);
      if (m_byKey.count(steady ? exactKey : imagePath + '@' + std::to_string(job.rasterWidth))) continue;
      if (steady && w <= m_maxEdge && h <= m_maxEdge) {
        job.exactWidth = w;
        job.exactHeight = h;
      } else if (picture.aspect <= 0) {
        measure = true;
        measureAt = {w, h};
      }
    } else if (m_byKey.count(imagePath + "@0")) {
      continue;
    }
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

SDL_Texture* SvgTextureCache::Insert(std::string key, SDL_Texture* texture, PixelRect opaqueCore) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  Entry entry{std::move(key), texture, static_cast<size_t>(w) * static_cast<size_t>(h) * 4, m_frame, {opaqueCore, {}}};
  m_bytes += entry.bytes;
  m_lru.push_front(std::move(entry));
  m_byKey[m_lru.front().key] = m_lru.begin();
  // The entry's place in the list does not move, so the texture can point at what it knows.
  SDL_SetTextureUserData(texture, &m_lru.front().facts);
  EvictOverBudget();
  return texture;
}

void SvgTextureCache::Drop(const std::string& key) {
  auto it = m_byKey.find(key);
  if (it == m_byKey.end() || it->second->lastFrame == m_frame) return;
  m_generations.Destroy(it->second->texture);
  m_bytes -= it->second->bytes;
  m_lru.erase(it->second);
  m_byKey.erase(it);
}

void SvgTextureCache::EvictOverBudget() {
  // Textures drawn in the current frame stay, even over budget: dropping them would only
  // rasterise them again a moment later.
  while (m_bytes > m_budget && !m_lru.empty() && m_lru.back().lastFrame != m_frame) {
    Entry& victim = m_lru.back();
    m_generations.Destroy(victim.texture);
    m_bytes -= victim.bytes;
    m_byKey.erase(victim.key);
    m_lru.pop_back();
  }
}

}  // namespace eng
