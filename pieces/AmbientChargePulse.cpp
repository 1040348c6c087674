/*
 * Moves one sprite from a charge to the bulb's node, looking up the string one segment at a time,
 * so changes to the string are picked up at the next junction. Start arms a timer that re-arms
 * itself, each firing starts the MovePulse routine, and that routine asks GetNextGO for the
 * element after the one it has reached. m_pulseMoving turns away a new run while one is under way.
 * The end of the level, noticed in GetNextGO or in the frame loop, destroys the whole object and
 * with it the timer's purpose.
 */
#include "pieces/AmbientChargePulse.h"

#include <cmath>

#include "board/BoardForPieces.h"
#include "board/Charge.h"
#include "board/Node.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/RandomInSphere.h"
#include "progress/GameProgress.h"

namespace lk {

void Pulsar2::Start() {
  // An object whose m_bArrow does not suit the level removes itself: at level 5 only arrows stay,
  // at level 6 only plain pulses.
  const bool arrowLevel = Shared(engine()).m_currentLevel <= LAST_ARROW_LEVEL;
  if (arrowLevel != m_bArrow) {
    scene().Destroy(&gameObject());
    return;
  }
  m_renderer = gameObject().GetRef<eng::SpriteRenderer>();
  Show(false);
  Invoke("InvokePulse", 3.0f, [this] { RepeatPulse(); });
}

void Pulsar2::RepeatPulse() {
  InvokePulse();
  Invoke("InvokePulse", m_pulseDelay, [this] { RepeatPulse(); });
}

void Pulsar2::InvokePulse() { StartRoutine("MovePulse", MovePulse()); }

// A board that is gone counts as over too.
bool Pulsar2::LevelOver() const {
  return !m_gameScript || m_gameScript->Play().State() == GameState::WON ||
         m_gameScript->Play().State() == GameState::LOST;
}

void Pulsar2::DestroySelf() {
  m_pulseMoving = false;
  scene().Destroy(&gameObject());
}

void Pulsar2::Show(bool shown) {
  if (m_renderer) m_renderer->SetEnabled(shown);
}

void Pulsar2::Face(const eng::GameObject& from, const eng::GameObject& to) {
  eng::Vec3 d = to.Position() - from.Position();
  gameObject().SetRotation(std::atan2(d.y, d.x) * 180.0f / eng::kPi);
}

// Can destroy the pulse itself, so a caller must test IsAlive() before going on; null alone may
// also just mean that the string ends here.
eng::GameObject* Pulsar2::GetNextGO(const eng::GameObject* currentGO) {
  if (LevelOver()) {
    DestroySelf();
    return nullptr;
  }
  if (!currentGO) return nullptr;
  if (m_color == 1) {
    // Forwards along the anchors, from the red charge towards the blue one.
    if (const Charge* charge = currentGO->GetComponent<Charge>()) return charge->m_anchorGO.get();
    if (const Node* node = currentGO->GetComponent<Node>()) return node->m_anchorGO.get();
    return nullptr;
  }
  // Backwards from the blue charge: the node that points at the current element.
  if (m_gameScript)
    for (const auto& node : m_gameScript->Pieces().Nodes())
      if (node && node->m_anchorGO.get() == currentGO) return &node->gameObject();
  return nullptr;
}

eng::Routine Pulsar2::MovePulse() {
  if (m_pulseMoving || !m_gameScript) co_return;
  const size_t chargeIndex = m_color == 1 ? 0 : 1;
  if (chargeIndex >= m_gameScript->Pieces().ChargeObjects().size()) co_return;
  Show(true);
  eng::Ref<eng::GameObject> current = m_gameScript->Pieces().ChargeObjects()[chargeIndex];
  const eng::Ref<eng::GameObject> end = m_gameScript->Pieces().BulbNodeObject();
  eng::GameObject* nextGO = GetNextGO(current.get());
  if (!IsAlive()) co_return;
  eng::Ref<eng::GameObject> next = nextGO ? nextGO->Self() : eng::Ref<eng::GameObject>();
  m_pulseMoving = true;
  if (current && next) Face(*current, *next);
  bool firstSegment = true;
  eng::Random& random = engine().GetVisualRandom();
  for (;;) {
    if (!current || !next || current == end) break;
    // Only the first segment can be hidden, when the charge lies less than 0.1 from its neighbour;
    // the next segment shows the sprite again.
    if (firstSegment) Show(eng::Distance(current->Position().xy(), next->Position().xy()) >= 0.1f);
    firstSegment = false;
    for (float elapsed = 0; elapsed < SEGMENT_SECONDS; elapsed += DeltaTime()) {
      if (LevelOver()) {
        DestroySelf();
        co_return;
      }
      if (!current || !next) break;
      eng::Vec3 jitter{0, 0, 0};
      if (!m_bArrow) jitter = RandomInsideUnitSphere(random) * 0.05f;
      const float t = elapsed / SEGMENT_SECONDS;
      const eng::Vec3 a = current->Position(), b = next->Position();
      gameObject().SetPosition({eng::Lerp(a.x, b.x, t) + jitter.x, eng::Lerp(a.y, b.y, t) + jitter.y, a.z});
      co_await eng::NextFrame();
    }
    current = next;
    if (!current || current == end) break;
    nextGO = GetNextGO(current.get());
    if (!IsAlive()) co_return;
    if (!nextGO) break;
    next = nextGO->Self();
    Show(true);
    Face(*current, *next);
  }
  // Each break leads here, since a flag left set would turn away all later runs.
  Show(false);
  m_pulseMoving = false;
}

}  // namespace lk
