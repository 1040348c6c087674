// The window loop's pace: each frame gets its share of a second, and the frames in which nothing
// would change are slept through until an event comes or something is due (engine/core/FrameRest.h).
#pragma once

#include <cstdint>

namespace eng {

class Engine;
class SceneRenderer;
class SvgTextureCache;

/// The drawing will change the picture by itself in the next frames if nothing else does: the
/// backdrop takes in more of the still back, or a picture gets its raster of exactly its size.
/// Those frames are not slept through, so the picture goes through the same changes as it does
/// at 60 frames a second.
bool PictureSettling(const SceneRenderer& renderer, const SvgTextureCache* textures);

class FramePacer {
 public:
  /// longest: the longest frame time the game is told of (after a stall it slows down instead).
  FramePacer(Engine& engine, float longest);
  /// Waits after a frame (drew: it changed the picture) until the next one is due; returns the
  /// next frame's time.
  float Wait(bool drew);
  /// The time until now does not count (a hidden window): the next frame counts from here.
  void Restart();

 private:
  Engine& m_engine;
  float m_longest;
  double m_ticksPerSecond;
  uint64_t m_previous;  ///< when the last frame began, in the performance counter's ticks
};

}  // namespace eng
