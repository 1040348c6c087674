// Sleeping through still frames: the length of a rest and the game time it covers.
#include "engine/core/FrameRest.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

double FrameSeconds(const Engine& engine) { return 1.0 / std::max(engine.GetClock().TargetFrameRate(), 1); }

double RestAfterFrame(const Engine& engine, bool drew) {
  if (drew) return 0;
  const double frameSeconds = FrameSeconds(engine);
  // The next frame begins a frame's share after this one: a rest this long brings it to the time
  // something is due, which that frame then sees as due.
  const double rest = engine.StillUntil() - engine.GetClock().Time() - frameSeconds;
  if (rest < frameSeconds) return 0;
  return std::min(rest, kLongestRest);
}

float EndRest(Engine& engine, double rest, double away, float longest) {
  const double passed = std::clamp(away - FrameSeconds(engine), 0.0, rest);
  engine.PassStillTime(passed);
  return static_cast<float>(std::min(away - passed, static_cast<double>(longest)));
}

}  // namespace eng
