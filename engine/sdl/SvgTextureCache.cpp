#include "engine/sdl/SvgTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdl/TextureGeneration.h"
#include "engine/resources/Resources.h"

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

}  // namespace

PixelRect OpaqueCore(SDL_Texture* texture) {
  const auto* core = texture ? static_cast<const PixelRect*>(SDL_GetTextureUserData(texture)) : nullptr;
  return core ? *core : PixelRect{};
}

bool IsOpaque(SDL_Texture* texture) {
  int w = 0, h = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
  PixelRect core = OpaqueCore(texture);
  return core.w == w && core.h == h;
}

int TextureSizeBucket(int pixels) {
  if (pixels <= 4) return 4;
  unsigned octave = std::bit_floor(static_cast<unsigned>(pixels));
  int step = static_cast<int>(octave / 4);
  return (pixels + step - 1) / step * step;
}

SvgTextureCache::SvgTextureCache(SDL_Renderer* renderer, const Resources& resources, size_t budgetBytes)
    : m_renderer(renderer), m_resources(resources), m_budget(budgetBytes) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    if (info.max_texture_width > 0) m_maxEdge = std::min(m_maxEdge, info.max_texture_width);
    if (info.max_texture_height > 0) m_maxEdge = std::min(m_maxEdge, info.max_texture_height);
  }
}

SvgTextureCache::~SvgTextureCache() { Clear(); }

void SvgTextureCache::Clear() {
  for (auto& entry : m_lru) DestroyTexture(entry.texture);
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
  SDL_Texture* texture = Load(picture, imagePath, rasterWidth, stretch ? pixelWidth : 0, stretch ? pixelHeight : 0, opaqueCore);
  if (!texture) return nullptr;
  if (picture.svg && !stretch && !proportionsKnown &&
      SvgRasterWidth(picture, pixelWidth, pixelHeight, !steady) != rasterWidth) {
    // The first raster measured the picture; its proportions need another width.
    DestroyTexture(texture);
    return Get(imagePath, pixelWidth, pixelHeight);
  }
  return Insert(std::move(key), texture, opaqueCore);
}

SDL_Texture* SvgTextureCache::Load(Picture& picture, const std::string& imagePath, int rasterWidth, int exactWidth,
                                   int exactHeight, PixelRect& opaqueCore) {
  ++m_loads;
  SDL_Surface* loaded = nullptr;
  if (SDL_RWops* file = SDL_RWFromFile(picture.file.c_str(), "rb")) {
    // Only a document that looks like SVG goes to the rasteriser: its loader leaks a little
    // on a file it cannot parse.
    if (!picture.svg)
      loaded = IMG_Load_RW(file, 0);
    else if (IMG_isSVG(file))
      loaded = IMG_LoadSizedSVG_RW(file, rasterWidth, 0);
    else
      SDL_SetError("not an SVG document");
    SDL_RWclose(file);
  }
  SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (converted && exactWidth > 0 && exactHeight > 0 && (converted->w != exactWidth || converted->h != exactHeight)) {
    // Stretched once here rather than scaled in every frame it is drawn.
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, exactWidth, exactHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (stretched && SDL_SoftStretchLinear(converted, nullptr, stretched, nullptr) == 0) {
      SDL_FreeSurface(converted);
      converted = stretched;
    } else {
      SDL_FreeSurface(stretched);
    }
  }
  SDL_Texture* texture = converted ? SDL_CreateTextureFromSurface(m_renderer, converted) : nullptr;
  if (converted) opaqueCore = FindOpaqueCore(*converted);
  if (loaded && picture.svg) picture.aspect = static_cast<float>(loaded->w) / static_cast<float>(std::max(loaded->h, 1));
  SDL_FreeSurface(converted);
  SDL_FreeSurface(loaded);
  if (!texture) {
    // A broken file stays broken: report it once and treat the picture as missing.
    Log("Picture '" + imagePath + "' could not be read from " + picture.file + ": " + SDL_GetError());
    picture.file.clear();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* SvgTextureCache::Insert(std::string key, SDL_Texture* texture, PixelRect opaqueCore) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  Entry entry{std::move(key), texture, static_cast<size_t>(w) * static_cast<size_t>(h) * 4, m_frame, opaqueCore};
  m_bytes += entry.bytes;
  m_lru.push_front(std::move(entry));
  m_byKey[m_lru.front().key] = m_lru.begin();
  // The entry's place in the list does not move, so the texture can point at what it knows.
  SDL_SetTextureUserData(texture, &m_lru.front().opaqueCore);
  EvictOverBudget();
  return texture;
}

void SvgTextureCache::Drop(const std::string& key) {
  auto it = m_byKey.find(key);
  if (it == m_byKey.end() || it->second->lastFrame == m_frame) return;
  DestroyTexture(it->second->texture);
  m_bytes -= it->second->bytes;
  m_lru.erase(it->second);
  m_byKey.erase(it);
}

void SvgTextureCache::EvictOverBudget() {
  // Textures drawn in the current frame stay, even over budget: dropping them would only
  // rasterise them again a moment later.
  while (m_bytes > m_budget && !m_lru.empty() && m_lru.back().lastFrame != m_frame) {
    Entry& victim = m_lru.back();
    DestroyTexture(victim.texture);
    m_bytes -= victim.bytes;
    m_byKey.erase(victim.key);
    m_lru.pop_back();
  }
}

}  // namespace eng
