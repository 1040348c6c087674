// An animation controller as data: named states with keyframed tracks, and transitions fired
// by triggers. Read from JSON (see docs/templates.md) and shared by every animator that uses it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

enum class AnimProperty {
  PositionX,
  PositionY,
  Rotation,
  Scale,
  ScaleX,
  ScaleY,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Active,
  Sprite
};

struct AnimKey {
  float time;
  float value;
  std::string sprite;  ///< for the sprite property
};

struct AnimTrack {
  int channel = 0;  ///< index into the controller's channels
  std::vector<AnimKey> keys;
  /// The value at time t (held before the first and after the last key).
  float Sample(float t) const;
  const std::string& SampleSprite(float t) const;
};

struct AnimChannel {
  std::string path;
  AnimProperty property;
};

struct AnimState {
  std::string name;
  float length = 1;
  bool loop = true;
  std::string next;  ///< state to go to when a non-looping state ends ("" = stay)
  float exitBlend = 0;
  /// Times a second its tracks are sampled (slow ambient motion needs no more); 0: every frame.
  float rate = 0;
  std::vector<AnimTrack> tracks;
  const AnimTrack* TrackFor(int channel) const;
};

struct AnimTransition {
  int from = -1;  ///< -1 = from any state
  std::string trigger;
  int to = 0;
  float blend = 0;
};

struct AnimatorController {
  std::vector<AnimChannel> channels;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  int defaultState = 0;

  int StateIndex(const std::string& name) const;
  /// Parses a controller; throws std::runtime_error with a clear message when malformed.
  static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& doc);
};

}  // namespace eng
