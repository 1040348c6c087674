// Turned, mirrored and scaled copies of pictures, made once and kept while they are drawn. In
// software a turned or scaled copy costs several plain ones, and it is paid again wherever the
// picture is drawn (each part of the screen drawn again); a sprite that swayed or breathed into
// a pose it then holds for a few frames (ambient motion) is copied from its frame instead, upright
// and pixel for pixel, which also lets it be cut to any part like a plain copy. A frame holds
// exactly the pixels SDL's software renderer would put down for the turned or scaled copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sdl/SpriteDraw.h"
#include "engine/sdl/TextureFacts.h"
#include "engine/sdl/TextureGenerations.h"

namespace eng {

class SpriteFrames {
 public:
  /// Frames not drawn for this many frames go.
  static constexpr uint64_t kUnusedFrames = 240;
  /// Past this many bytes the frames drawn longest ago go first.
  static constexpr size_t kBudgetBytes = 8u << 20;

  /// Its frames are destroyed through the renderer's book of generations, which outlives it.
  explicit SpriteFrames(TextureGenerations& generations) : m_generations(generations) {}
  ~SpriteFrames() { Release(); }
  SpriteFrames(const SpriteFrames&) = delete;
  SpriteFrames& operator=(const SpriteFrames&) = delete;

  /// Makes a scaled, turned or mirrored copy a plain copy of its frame (made now if needed).
  /// False, leaving the plan as it is, when it is a plain copy already or no frame can be made.
  bool MakePlain(SDL_Renderer* renderer, SpriteDraw& plan);
  /// A frame has been drawn: frames left unused long enough go, and over budget those drawn longest ago.
  void EndFrame();
  /// Destroys every frame; their renderer must still exist.
  void Release();
  size_t BytesInUse() const;
  size_t Count() const { return m_frames.size(); }
  /// How many times a picture was read back from its texture to be turned so far.
  uint64_t ReadBacks() const { return m_readBacks; }

 private:
  /// What a frame's pixels depend on: the picture, the part of it drawn, the drawn size, the turn
  /// and its centre, the mirrors (scaled upright copies keep no turn or centre, quarter turns no centre).
  struct Key {
    const SDL_Texture* texture;
    uint64_t generation;
    SDL_Rect source;
    int w, h;
    float rotation;
    SDL_FPoint centre;
    int flip;
    bool operator==(const Key& o) const;
  };
  struct Frame {
    Key key{};
    SDL_Texture* texture = nullptr;
    SDL_Rect place{};  ///< where its pixels go, relative to the copy's whole-pixel corner
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    std::unique_ptr<TextureFacts> facts;  ///< the texture's user data
  };

  /// Makes the frame's texture, place and facts; false when it cannot be made.
  bool Make(SDL_Renderer* renderer, const SpriteDraw& plan, Frame& frame);
  /// The picture's part at w × h, as the renderer scales a copy before turning it (scaled with
  /// the texture's scale mode); kept while the same picture is turned again and again at that size
  /// (smoothly; for quarter turns only the last).
  SDL_Surface* ReadScaled(SDL_Renderer* renderer, SDL_Texture* texture, Uint32 format, const SDL_Rect& part, int w,
                          int h, bool smooth);
  /// The picture's part drawn scaled into a target by the renderer, and read back.
  SDL_Surface* ReadBack(SDL_Renderer* renderer, SDL_Texture* texture, Uint32 format, const SDL_Rect& part, int w,
                        int h);
  void FreeSource(size_t index);
  void Drop(size_t index);
  /// A smooth turn is seldom met again (a sway passes through pose after pose): before a new pose
  /// of a picture is made, its earlier smoothly turned poses not drawn this frame go, so that they
  /// do not crowd out frames that come back (breathing sizes, quarter turns).
  /// Their textures are kept as spares for the new pose.
  void DropEarlierPoses(const Key& key);
  /// A streaming texture for a turned frame of w × h pixels: a spare of the same size (rounded
  /// up), its pixels to be written anew, or a new one.
  SDL_Texture* TurnedTexture(SDL_Renderer* renderer, Uint32 format, int w, int h);
  void DestroySpares();
  void EvictOverBudget();

  /// A picture read back to be turned, at one size.
  struct Source {
    const SDL_Texture* texture = nullptr;
    uint64_t generation = 0;
    SDL_Rect part{};
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    bool smooth = false;  ///< read for a smooth turn, else for a quarter turn
    SDL_Surface* pixels = nullptr;
    SDL_Texture* scaled = nullptr;  ///< the texture holding the pixels when they were stretched into one
    size_t bytes = 0;               ///< memory of its own (none when the pixels are the picture's)
    uint64_t lastUsed = 0;
  };
  TextureGenerations& m_generations;
  std::vector<Source> m_sources;
  size_t m_sourceBytes = 0;
  uint64_t m_readBacks = 0;
  std::vector<Frame> m_frames;
  /// Textures of poses replaced in this frame: a sway's next pose is the same size or nearly,
  /// and is written into its last pose's memory instead of into fresh memory (a light's pose is
  /// about 0.8 MB at 540 × 960, 3 MB at 1080 × 1920).
  struct Spare {
    SDL_Texture* texture;
    Uint32 format;
    int w;
    int h;
  };
  std::vector<Spare> m_spares;
  size_t m_bytes = 0;
  uint64_t m_frame = 0;
};

}  // namespace eng
