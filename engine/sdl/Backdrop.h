// The still back of the picture. In software drawing most of a frame's time goes to large
// pictures at the back (the room, the board) that do not change from one frame to the next.
// The backdrop keeps the longest run of draws from the back that has stayed the same for a
// while, composed once into a texture of the target's size; a frame then starts with one
// plain copy of it instead of drawing each of them again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/sdl/SpriteDraw.h"
#include "engine/sdl/TextureGenerations.h"

namespace eng {

class Backdrop {
 public:
  /// Frames a draw must stay the same before the backdrop takes it in.
  static constexpr uint32_t kStillFrames = 20;

  /// Its texture is destroyed through the renderer's book of generations, which outlives it.
  explicit Backdrop(TextureGenerations& generations) : m_generations(generations) {}
  ~Backdrop() { Release(); }
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  /// Notes this frame's draws, back to front, and returns how many from the back have stayed
  /// the same for kStillFrames (lines and particles are never still).
  size_t Settle(const std::vector<SpriteDraw>& draws);

  /// Makes the texture hold the first `count` draws over the colour `clear` on a target of
  /// w × h, drawing them with `draw` unless it already does. False when no texture can be
  /// made (the renderer cannot draw into textures): then draw everything directly.
  bool Prepare(SDL_Renderer* renderer, int w, int h, SDL_Color clear, size_t count,
               const std::vector<SpriteDraw>& draws, const std::function<void(const SpriteDraw&)>& draw);

  /// The first draw not taken in yet will be after more frames in which it stays the same.
  bool Growing() const;
  SDL_Texture* Texture() const { return m_texture; }
  /// How many times the backdrop was composed (for tests and measurements).
  uint64_t Compositions() const { return m_compositions; }

  /// Destroys the texture; its renderer must still exist.
  void Release();

 private:
  std::vector<SpriteDraw> m_last;      ///< the previous frame's draws
  std::vector<uint32_t> m_stillFor;    ///< frames each of them has stayed the same
  std::vector<SpriteDraw> m_composed;  ///< what the texture holds
  TextureGenerations& m_generations;
  SDL_Renderer* m_renderer = nullptr;
  SDL_Texture* m_texture = nullptr;
  int m_width = 0, m_height = 0;
  Uint32 m_format = 0;  ///< the texture's pixel format
  SDL_Color m_clear{};
  bool m_unusable = false;
  uint64_t m_compositions = 0;
};

}  // namespace eng
