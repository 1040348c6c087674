#include "engine/sdl/SpriteFrames.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/sdl/DrawList.h"
#include "engine/sdl/PictureTurn.h"
#include "engine/sdl/SoftwareCopy.h"

namespace eng {

namespace {

/// A frame larger than this share of the budget is not kept: the copy is drawn turned or scaled each time.
constexpr size_t kLargestShare = 2;
/// Turned frames' textures are a little larger than their pixels, a whole number of these steps,
/// so that the poses of a sway (a pixel wider or narrower as it turns) fit one size.
constexpr int kTurnedStep = 16;

int RoundedUp(int n) { return (n + kTurnedStep - 1) / kTurnedStep * kTurnedStep; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

/// The pixels of a part of a texture as a surface, when the texture is a streaming one in software
/// (its pixels are its own, for as long as it lives); null otherwise.
SDL_Surface* PixelsOf(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& part, Uint32 format) {
  SDL_RendererInfo info;
  Uint32 own = 0;
  int access = 0;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE) ||
      SDL_QueryTexture(texture, &own, &access, nullptr, nullptr) != 0 || own != format ||
      access != SDL_TEXTUREACCESS_STREAMING || SDL_LockTexture(texture, &part, &pixels, &pitch) != 0)
    return nullptr;
  SDL_UnlockTexture(texture);
  return SDL_CreateRGBSurfaceWithFormatFrom(pixels, part.w, part.h, 32, pitch, format);
}

}  // namespace

bool SpriteFrames::Key::operator==(const Key& o) const {
  return texture == o.texture && generation == o.generation && SameRect(source, o.source) && w == o.w && h == o.h &&
         rotation == o.rotation && centre.x == o.centre.x && centre.y == o.centre.y && flip == o.flip;
}

bool SpriteFrames::MakePlain(SDL_Renderer* renderer, SpriteDraw& plan) {
  if (!plan.texture || plan.geometry || CopiesExactlyInPart(plan)) return false;
  // The renderer drops the fractions of a copy's place and size.
  const int x = static_cast<int>(plan.dest.x), y = static_cast<int>(plan.dest.y);
  const int w = static_cast<int>(plan.dest.w), h = static_cast<int>(plan.dest.h);
  if (w <= 0 || h <= 0) return false;
  const bool upright = std::abs(plan.rotation) < 0.01f && plan.flip == 0;  // as DrawSprite tells them apart
  if (upright && w == plan.source.w && h == plan.source.h) {
    // Drawn at its own size after all: a plain copy.
    plan.dest = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    plan.rotation = 0;
    plan.pixelForPixel = true;
    return true;
  }
  // A quarter turn moves every pixel without sampling: where it turns about moves the frame, its
  // pixels stay the same, so breathing halos turned a quarter share their frames at every centre.
  const bool quarter = !upright && std::remainder(plan.rotation, 90.0f) == 0;
  const Key key{plan.texture,
                m_generations.Of(plan.texture),
                plan.source,
                w,
                h,
                upright ? 0.0f : plan.rotation,
                upright || quarter ? SDL_FPoint{} : plan.centre,
                upright ? 0 : plan.flip};
  auto found = std::find_if(m_frames.begin(), m_frames.end(), [&](const Frame& f) { return f.key == key; });
  if (found == m_frames.end()) {
    if (!upright && !quarter) DropEarlierPoses(key);
    Frame frame;
    frame.key = key;
    if (!Make(renderer, plan, frame)) return false;
    int textureW = 0, textureH = 0;
    SDL_QueryTexture(frame.texture, nullptr, nullptr, &textureW, &textureH);
    frame.bytes = static_cast<size_t>(textureW) * static_cast<size_t>(textureH) * 4;
    m_bytes += frame.bytes;
    m_frames.push_back(std::move(frame));
    found = m_frames.end() - 1;
  }
  found->lastUsed = m_frame;
  const SDL_Rect place = quarter ? TurnedArea(w, h, -plan.rotation, plan.centre) : found->place;
  plan.texture = found->texture;
  plan.source = {0, 0, place.w, place.h};
  plan.dest = {static_cast<float>(x + place.x), static_cast<float>(y + place.y), static_cast<float>(place.w),
               static_cast<float>(place.h)};
  plan.centre = {};
  plan.rotation = 0;
  plan.flip = 0;
  plan.pixelForPixel = true;
  return true;
}

bool SpriteFrames::Make(SDL_Renderer* renderer, const SpriteDraw& plan, Frame& made) {
  SDL_Texture* texture = plan.texture;
  const Key& key = made.key;
  SDL_Rect& place = made.place;
  Uint32 format = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || SDL_BITSPERPIXEL(format) != 32)
    return false;
  const bool upright = key.rotation == 0 && key.flip == 0;
  place = upright ? SDL_Rect{0, 0, key.w, key.h} : TurnedArea(key.w, key.h, -key.rotation, plan.centre);
  if (static_cast<size_t>(place.w) * static_cast<size_t>(place.h) * 4 > kBudgetBytes / kLargestShare) return false;
  made.facts = std::make_unique<TextureFacts>();

  // The picture is copied as it is: no tint, no blending; the copy of the frame adds them.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureBlendMode(texture, &blend);
  SDL_GetTextureScaleMode(texture, &scale);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
  SDL_Texture* frame = nullptr;
  if (upright) {
    // Scaled as a scaled copy is, into a picture of the drawn size: where it can, straight into one
    // that our own copies can read (SoftwareCopy.h), else by the renderer.
    frame = ScaledReadableCopy(renderer, texture, key.source, key.w, key.h);
    if (!frame) {
      frame = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
      if (frame &&
          (SDL_SetRenderTarget(renderer, frame) != 0 || SDL_RenderCopy(renderer, texture, &key.source, nullptr) != 0)) {
        m_generations.Destroy(frame);
        frame = nullptr;
      }
    }
  } else {
    // Turned copies are scaled first, smoothly for quarter turns, else to the nearest pixel (DrawSprite).
    const bool quarter = std::remainder(key.rotation, 90.0f) == 0;
    SDL_SetTextureScaleMode(texture, quarter ? scale : SDL_ScaleModeNearest);
    SDL_Surface* pixels = ReadScaled(renderer, texture, format, key.source, key.w, key.h, !quarter);
    // In software a streaming texture's pixels are its own: the turn is written straight into them.
    frame = pixels ? TurnedTexture(renderer, format, place.w, place.h) : nullptr;
    void* locked = nullptr;
    int pitch = 0;
    const SDL_Rect written{0, 0, place.w, place.h};
    SDL_Surface* turned = frame && SDL_LockTexture(frame, &written, &locked, &pitch) == 0
                              ? SDL_CreateRGBSurfaceWithFormatFrom(locked, place.w, place.h, 32, pitch, format)
                              : nullptr;
    if (turned) {
      TurnPixels(*pixels, *turned, -key.rotation, plan.centre, key.flip & SDL_FLIP_HORIZONTAL,
                 key.flip & SDL_FLIP_VERTICAL);
      made.facts->visible = VisibleBands(*turned);  // the corners a turn leaves clear, at least
      SDL_FreeSurface(turned);
      SDL_UnlockTexture(frame);
    } else if (frame) {
      m_generations.Destroy(frame);
      frame = nullptr;
    }
  }
  SDL_SetRenderTarget(renderer, previousTarget);
  SDL_SetTextureScaleMode(texture, scale);
  SDL_SetTextureBlendMode(texture, blend);
  if (!frame) return false;
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_BLEND);
  SDL_SetTextureUserData(frame, made.facts.get());
  made.texture = frame;
  return true;
}

SDL_Surface* SpriteFrames::ReadScaled(SDL_Renderer* renderer, SDL_Texture* texture, Uint32 format, const SDL_Rect& part,
                                      int w, int h, bool smooth) {
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(texture, &mode);
  const uint64_t generation = m_generations.Of(texture);
  // One read-back is kept per smoothly turned picture: a picture turned into pose after pose (a
  // sway) is read once, one that breathes is read again at each new size. A quarter turn makes
  // one frame of a size (wherever it turns about): only the last such read-back is kept, for the
  // same picture turned the other way.
  auto same = std::find_if(m_sources.begin(), m_sources.end(), [&](const Source& s) {
    return s.texture == texture && SameRect(s.part, part) && s.mode == mode;
  });
  if (same != m_sources.end()) {
    if (same->generation == generation && same->pixels->w == w && same->pixels->h == h &&
        same->pixels->format->format == format) {
      same->lastUsed = m_frame;
      return same->pixels;
    }
    FreeSource(static_cast<size_t>(same - m_sources.begin()));
  }
  ++m_readBacks;
  Source read{texture, generation, part, mode, smooth, nullptr, nullptr, 0, m_frame};
  // A picture whose pixels can be read (a streaming texture in software) is not drawn to be read:
  // at its own size its own pixels serve, scaled they are stretched as the renderer stretches a
  // copy (ScaledReadableCopy). Anything else is drawn into a target and read back.
  if (w == part.w && h == part.h) {
    read.pixels = PixelsOf(renderer, texture, part, format);
  } else if ((read.scaled = ScaledReadableCopy(renderer, texture, part, w, h))) {
    read.pixels = PixelsOf(renderer, read.scaled, {0, 0, w, h}, format);
    read.bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (!read.pixels) m_generations.Destroy(read.scaled);
  }
  if (!read.pixels) {
    read.scaled = nullptr;
    read.pixels = ReadBack(renderer, texture, format, part, w, h);
    read.bytes = read.pixels ? static_cast<size_t>(read.pixels->pitch) * static_cast<size_t>(h) : 0;
  }
  if (!read.pixels) return nullptr;
  if (!smooth) {
    auto last = std::find_if(m_sources.begin(), m_sources.end(), [](const Source& s) { return !s.smooth; });
    if (last != m_sources.end()) FreeSource(static_cast<size_t>(last - m_sources.begin()));
  }
  m_sources.push_back(read);
  m_sourceBytes += read.bytes;
  return read.pixels;
}

SDL_Surface* SpriteFrames::ReadBack(SDL_Renderer* renderer, SDL_Texture* texture, Uint32 format, const SDL_Rect& part,
                                    int w, int h) {
  SDL_Texture* target = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!target) return nullptr;
  SDL_Surface* pixels = nullptr;
  if (SDL_SetRenderTarget(renderer, target) == 0 && SDL_RenderCopy(renderer, texture, &part, nullptr) == 0) {
    pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    if (pixels && SDL_RenderReadPixels(renderer, nullptr, format, pixels->pixels, pixels->pitch) != 0) {
      SDL_FreeSurface(pixels);
      pixels = nullptr;
    }
  }
  m_generations.Destroy(target);
  return pixels;
}

void SpriteFrames::FreeSource(size_t index) {
  m_sourceBytes -= m_sources[index].bytes;
  SDL_FreeSurface(m_sources[index].pixels);  // of a texture's pixels: leaves them be
  m_generations.Destroy(m_sources[index].scaled);
  m_sources.erase(m_sources.begin() + static_cast<std::ptrdiff_t>(index));
}

size_t SpriteFrames::BytesInUse() const { return m_bytes + m_sourceBytes; }

SDL_Texture* SpriteFrames::TurnedTexture(SDL_Renderer* renderer, Uint32 format, int w, int h) {
  w = RoundedUp(w);
  h = RoundedUp(h);
  auto spare = std::find_if(m_spares.begin(), m_spares.end(),
                            [&](const Spare& s) { return s.w == w && s.h == h && s.format == format; });
  if (spare == m_spares.end()) return SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  SDL_Texture* texture = spare->texture;
  m_spares.erase(spare);
  // The last frame's list may hold its old pose at this address: it must not be taken for this one.
  m_generations.Renew(texture);
  return texture;
}

void SpriteFrames::DestroySpares() {
  for (const Spare& spare : m_spares) m_generations.Destroy(spare.texture);
  m_spares.clear();
}

void SpriteFrames::EndFrame() {
  DestroySpares();
  EvictOverBudget();
  ++m_frame;
  for (size_t i = m_sources.size(); i-- > 0;)
    if (m_sources[i].lastUsed + kUnusedFrames < m_frame) FreeSource(i);
  for (size_t i = m_frames.size(); i-- > 0;)
    if (m_frames[i].lastUsed + kUnusedFrames < m_frame) Drop(i);
}

void SpriteFrames::Drop(size_t index) {
  m_generations.Destroy(m_frames[index].texture);
  m_bytes -= m_frames[index].bytes;
  m_frames.erase(m_frames.begin() + static_cast<std::ptrdiff_t>(index));
}

void SpriteFrames::DropEarlierPoses(const Key& key) {
  for (size_t i = m_frames.size(); i-- > 0;) {
    const Key& k = m_frames[i].key;
    const bool smooth = std::remainder(k.rotation, 90.0f) != 0;
    if (!smooth || k.texture != key.texture || k.generation != key.generation || !SameRect(k.source, key.source) ||
        m_frames[i].lastUsed == m_frame)
      continue;
    Frame& frame = m_frames[i];
    Spare spare{frame.texture, 0, 0, 0};
    SDL_QueryTexture(frame.texture, &spare.format, nullptr, &spare.w, &spare.h);
    SDL_SetTextureUserData(frame.texture, nullptr);  // its facts go with the frame
    m_spares.push_back(spare);
    m_bytes -= frame.bytes;
    m_frames.erase(m_frames.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void SpriteFrames::EvictOverBudget() {
  // Frames drawn this frame stay, even over budget: the next frame most likely draws them again.
  while (m_bytes > kBudgetBytes) {
    size_t oldest = m_frames.size();
    for (size_t i = 0; i < m_frames.size(); ++i)
      if (m_frames[i].lastUsed != m_frame &&
          (oldest == m_frames.size() || m_frames[i].lastUsed < m_frames[oldest].lastUsed))
        oldest = i;
    if (oldest == m_frames.size()) return;
    Drop(oldest);
  }
}

void SpriteFrames::Release() {
  DestroySpares();
  while (!m_sources.empty()) FreeSource(m_sources.size() - 1);
  for (Frame& frame : m_frames) m_generations.Destroy(frame.texture);
  m_frames.clear();
  m_bytes = 0;
}

}  // namespace eng
