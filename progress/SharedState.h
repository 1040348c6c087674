// What one scene hands to the next (what is being played, the level list's scroll, one-shot
// flags): one object per engine, kept by the engine, never stored and never shared between engines.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace lk {

struct SharedState {
  /// The level file the game scene plays ("12_1", "a_1", or an editor file name).
  std::string m_strLevelToPlay = "1_1";
  /// The level being played (0 the tutorial, -1 the editor's test play), its location and objective.
  int32_t m_currentLocation = 0;
  int32_t m_currentLevel = 0;
  int32_t m_currentObjective = 0;
  /// The next level starts in hint mode (the hint button, or the command line's --hint-mode).
  bool m_startWithHints = false;
  bool m_justUnlockedObjectives = false;
  eng::Vec3 m_contentSliderLevelPos{27, 2436, 0};
  /// The progress keeper in charge exists (a later one removes itself).
  bool bObjectExists = false;
  bool bFromGame = false;
  bool m_achievementDone = false;
  bool m_spinCollected = false;
  /// Consecutive collectables alternate between checking every 4th and every 3rd frame, so that
  /// their checks spread over the frames; the alternation runs on across levels.
  bool m_collectableFrequencyAlternator = false;
};

/// The engine's shared state.
inline SharedState& Shared(eng::Engine& engine) { return engine.Shared<SharedState>(); }

}  // namespace lk
