// Parsing and sampling of animation controllers.
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace eng {

// Goes in a straight line between the two keys around t: with keys 10 at 1 s and 20 at 3 s, t =
// 1.5 gives u = 0.25 and the value 12.5. The keys must be sorted by time, which Parse sees to.
float AnimTrack::Sample(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Finds the first key later than t. The two returns above leave t strictly between the first and
  // last key, so both this key and the one before it exist.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimKey& k) { return v < k.time; });
  const AnimKey& b = *it;
  const AnimKey& a = *(it - 1);
  float span = b.time - a.time;
  float u = span > 0 ? (t - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * u;
}

// Sprites step instead of mixing: the last key at or before t wins, and before the first key its
// sprite is used already.
const std::string& AnimTrack::SampleSprite(float t) const {
  static const std::string kEmpty;
  if (keys.empty()) return kEmpty;
  const AnimKey* chosen = &keys.front();
  for (const auto& k : keys)
    if (k.time <= t) chosen = &k;
  return chosen->sprite;
}

// Null means the state does not animate the channel, and the animator then falls back to the rest
// value.
const AnimTrack* AnimState::TrackFor(int channel) const {
  for (const auto& t : tracks)
    if (t.channel == channel) return &t;
  return nullptr;
}

int AnimatorController::StateIndex(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {
// Throws on an unknown name, so a misspelt property stops the load instead of being ignored.
AnimProperty ParseProperty(const std::string& s) {
  static const std::map<std::string, AnimProperty> kNames = {
      {"position.x", AnimProperty::PositionX}, {"position.y", AnimProperty::PositionY},
      {"rotation", AnimProperty::Rotation},    {"scale", AnimProperty::Scale},
      {"scale.x", AnimProperty::ScaleX},       {"scale.y", AnimProperty::ScaleY},
      {"color.r", AnimProperty::ColorR},       {"color.g", AnimProperty::ColorG},
      {"color.b", AnimProperty::ColorB},       {"color.a", AnimProperty::ColorA},
      {"active", AnimProperty::Active},        {"sprite", AnimProperty::Sprite}};
  auto it = kNames.find(s);
  if (it == kNames.end()) throw std::runtime_error("unknown animated property \"" + s + "\"");
  return it->second;
}
}  // namespace

// Reads all states first, because "default", "next" and the transitions name states that must
// already have an index.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& doc) {
  auto c = std::make_shared<AnimatorController>();
  if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_object())
    throw std::runtime_error("an animation controller needs a \"states\" object");
  // States that animate the same property of the same path share one channel, which is what lets
  // the animator blend between them and keep a single rest value.
  auto channelFor = [&](const std::string& path, AnimProperty prop) {
    for (size_t i = 0; i < c->channels.size(); ++i)
      if (c->channels[i].path == path && c->channels[i].property == prop) return static_cast<int>(i);
    c->channels.push_back({path, prop});
    return static_cast<int>(c->channels.size() - 1);
  };
  for (auto& [name, js] : doc["states"].items()) {
    AnimState st;
    st.name = name;
    st.length = js.value("length", 1.0f);
    st.loop = js.value("loop", true);
    st.next = js.value("next", std::string());
    st.exitBlend = js.value("exit_blend", 0.0f);
    // A negative rate becomes 0, which means sampling in every frame.
    st.rate = std::max(0.0f, js.value("rate", 0.0f));
    for (auto& tj : js.value("tracks", nlohmann::json::array())) {
      AnimTrack tr;
      AnimProperty prop = ParseProperty(tj.at("property").get<std::string>());
      tr.channel = channelFor(tj.value("path", std::string()), prop);
      for (auto& kj : tj.at("keys")) {
        AnimKey k{kj.at(0).get<float>(), 0, {}};
        if (prop == AnimProperty::Sprite)
          k.sprite = kj.at(1).get<std::string>();
        else
          k.value = kj.at(1).get<float>();
        tr.keys.push_back(std::move(k));
      }
      // Keys may be written in any order. The stable sort keeps keys of equal time as written, so
      // such a pair makes a jump from the first value to the second.
      std::stable_sort(tr.keys.begin(), tr.keys.end(),
                       [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
      st.tracks.push_back(std::move(tr));
    }
    c->states.push_back(std::move(st));
  }
  // The JSON library keeps object keys sorted, so without "default" the state first by name is
  // taken, not the first written. An unknown default falls back to index 0.
  std::string def = doc.value("default", c->states.empty() ? std::string() : c->states.front().name);
  c->defaultState = std::max(0, c->StateIndex(def));
  for (auto& st : c->states)
    if (!st.next.empty() && c->StateIndex(st.next) < 0)
      throw std::runtime_error("state \"" + st.name + "\" goes to unknown state \"" + st.next + "\"");
  for (auto& tj : doc.value("transitions", nlohmann::json::array())) {
    AnimTransition t;
    std::string from = tj.value("from", std::string("*"));
    // Since -1 stands for any state, a failed lookup has to be rejected on the next line or it
    // would match everywhere.
    t.from = from == "*" ? -1 : c->StateIndex(from);
    if (from != "*" && t.from < 0) throw std::runtime_error("transition from unknown state \"" + from + "\"");
    t.trigger = tj.at("trigger").get<std::string>();
    std::string to = tj.at("to").get<std::string>();
    t.to = c->StateIndex(to);
    if (t.to < 0) throw std::runtime_error("transition to unknown state \"" + to + "\"");
    t.blend = tj.value("blend", 0.0f);
    c->transitions.push_back(std::move(t));
  }
  return c;
}

}  // namespace eng
