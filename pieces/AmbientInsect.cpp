/*
 * Runs one endless routine that waits with the picture hidden, glides it in along a straight line,
 * lets it rest and glides it out, drawing new random places and times each round. The picture can
 * vanish during any wait, so m_insectGO is read again after each one, and the routine ends if it
 * is empty.
 */
#include "pieces/AmbientInsect.h"

#include <algorithm>
#include <cmath>

#include "board/BoardForPieces.h"
#include "engine/core/Engine.h"

namespace lk {

void Insect::Start() {
  m_baseTargetY = m_gameScript && m_gameScript->Grid().Type() == 2 ? 11.5f : 9.0f;
  StartRoutine("Fly", Fly());
}

// atan2 measures from +x while the head points along +y, hence the 90 taken off: straight up gives
// 90 - 90 = 0.
float Insect::HeadingTowards(eng::Vec3 from, eng::Vec3 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / eng::kPi - 90.0f;
}

eng::Routine Insect::Fly() {
  eng::Random& random = engine().GetVisualRandom();
  for (;;) {
    if (m_insectGO) m_insectGO->SetActive(false);
    co_await eng::WaitSeconds(8.0f + random.Range(0.0f, 15.0f));
    eng::GameObject* insect = m_insectGO.get();
    if (!insect) co_return;
    insect->SetActive(true);

    const float side = random.Range(0, 100) < 51 ? 1.0f : -1.0f;  // from the top or from the bottom
    const eng::Vec3 start{random.Range(-10.0f, 10.0f), side * (13 + random.Range(0.0f, 2.0f)), 0};
    // The same side serves start, landing and departure, so the insect leaves by the edge it came
    // from.
    const eng::Vec3 landing{random.Range(-7.0f, 7.0f), side * (m_baseTargetY + random.Range(0.0f, 1.0f)), 0};
    insect->SetPosition(start);
    insect->SetRotation(HeadingTowards(start, landing));
    const float flight = 4.0f + random.Range(0.0f, 5.0f);
    for (float elapsed = 0;; elapsed += DeltaTime()) {
      // Capped at 1 and tested only after the move, so the last step lands exactly on the target.
      const float t = std::min(elapsed, flight) / flight;
      insect->SetPosition(eng::Lerp(start, landing, t));
      if (t >= 1) break;
      co_await eng::NextFrame();
      if (!(insect = m_insectGO.get())) co_return;
    }

    co_await eng::WaitSeconds(4.0f + random.Range(0.0f, 5.0f));
    if (!(insect = m_insectGO.get())) co_return;

    const eng::Vec3 rest = insect->Position();
    const eng::Vec3 away{random.Range(-10.0f, 10.0f), side * (13 + random.Range(0.0f, 2.0f)), 0};
    const float heading = HeadingTowards(rest, away);
    for (float elapsed = 0;; elapsed += DeltaTime()) {
      const float t = std::min(elapsed, flight) / flight;
      insect->SetPosition(eng::Lerp(rest, away, t));
      // Turn the short way round, no faster than TURN_SPEED.
      float turn = std::remainder(heading - insect->Rotation(), 360.0f);
      // With a heading of 170 and a rotation of -170, remainder turns 340 into -20; a frame of
      // 0.02 seconds then allows 6 degrees of it.
      const float most = TURN_SPEED * DeltaTime();
      insect->SetRotation(insect->Rotation() + std::clamp(turn, -most, most));
      if (t >= 1) break;
      co_await eng::NextFrame();
      if (!(insect = m_insectGO.get())) co_return;
    }
  }
}

}  // namespace lk
