/*
 * Plays the body's wobble as a single sine wave over its scale.
 */
#include "pieces/SemiconductorBody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

namespace lk {

void SemiconductorBody::Configure(const nlohmann::json& fields) { m_type = fields.value("m_type", m_type); }

void SemiconductorBody::WobbleBody() { StartRoutine("WobbleBody", Wobble()); }

eng::Routine SemiconductorBody::Wobble() {
  constexpr float total = 1.0f;
  float t = 0, speed = 1;
  while (t < total) {
    float dt = DeltaTime();
    t += speed * dt;
    // Past three quarters the pace drops by 0.5 per second, never below 0.7.
    if (t > 0.75f * total) speed = std::max(speed - 0.5f * dt, 0.7f);
    float wave = std::sin(2 * std::numbers::pi_v<float> * t);
    gameObject().SetLocalScale(eng::Vec2{1 - 0.15f * wave, 1 + 0.2f * wave});
    co_await eng::NextFrame();
  }
  // The last step overshoots the end of the wave, so the scale is set back exactly.
  gameObject().SetLocalScale(1.0f);
}

}  // namespace lk
