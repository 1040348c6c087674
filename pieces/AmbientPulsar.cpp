/*
 * Keeps a chain of pulses going: a timer starts the MovePulse routine, which carries the sprite
 * over one segment and then schedules the next timer. Each way out of that routine has to call
 * InvokeNextPulse, or the pulses stop for good. The board's node list decides both the length of
 * the pause and the segment.
 */
#include "pieces/AmbientPulsar.h"

#include "board/BoardForPieces.h"
#include "board/Node.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/RandomInSphere.h"

namespace lk {

void Pulsar::Start() {
  m_renderer = gameObject().GetRef<eng::SpriteRenderer>();
  Show(false);
  InvokeNextPulse(0);
}

void Pulsar::InvokeNextPulse(float forceDelay) {
  float delay = forceDelay;
  if (forceDelay == 0) {
    const size_t n = m_gameScript ? m_gameScript->Pieces().Nodes().size() : 0;
    // Five nodes give a pause of 1 to 4 seconds, ten give 0.8 to 2.5 and eleven give 0.4 to 1.
    // Without a board the count is 0, which falls in the slowest group.
    if (n < 6) {
      m_delayMin = 1.0f, m_delayMax = 4.0f;
    } else if (n <= 10) {
      m_delayMin = 0.8f, m_delayMax = 2.5f;
    } else {
      m_delayMin = 0.4f, m_delayMax = 1.0f;
    }
    delay = engine().GetVisualRandom().Range(m_delayMin, m_delayMax);
  }
  Invoke("InvokePulse", delay, [this] { InvokePulse(); });
}

void Pulsar::InvokePulse() { StartRoutine("MovePulse", MovePulse()); }

void Pulsar::Show(bool shown) {
  if (m_renderer) m_renderer->SetEnabled(shown);
}

eng::Routine Pulsar::MovePulse() {
  Show(true);
  eng::Random& random = engine().GetVisualRandom();
  const Node* node = nullptr;
  if (m_gameScript && !m_gameScript->Pieces().Nodes().empty()) {
    const auto nodes = m_gameScript->Pieces().Nodes();
    node = nodes[random.Range(0, static_cast<int>(nodes.size()))];
  }
  const bool forwards = random.Range(0, 100) > 50;
  if (!node || !node->m_anchorGO) {
    // That node is off the string: try again soon.
    Show(false);
    InvokeNextPulse(0.3f);
    co_return;
  }
  eng::Ref<eng::GameObject> from = forwards ? node->gameObject().Self() : node->m_anchorGO;
  eng::Ref<eng::GameObject> to = forwards ? node->m_anchorGO : node->gameObject().Self();
  for (float elapsed = 0; elapsed < PULSE_SECONDS; elapsed += DeltaTime()) {
    // Losing either end cuts the run short, but the next pulse is still scheduled below.
    if (!from || !to) break;
    const float t = elapsed / PULSE_SECONDS;
    const eng::Vec3 jitter = RandomInsideUnitSphere(random) * 0.1f;
    const eng::Vec3 a = from->Position(), b = to->Position();
    gameObject().SetPosition({eng::Lerp(a.x, b.x, t) + jitter.x, eng::Lerp(a.y, b.y, t) + jitter.y, a.z});
    // Alpha rises to 0.5 half way and falls again: 0.25 at 0.2 seconds and 0.25 at 0.6 seconds.
    if (m_renderer) m_renderer->SetAlpha(t <= 0.5f ? t : 1 - t);
    co_await eng::NextFrame();
  }
  Show(false);
  InvokeNextPulse(0);
}

}  // namespace lk
