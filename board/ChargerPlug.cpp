// The charger's plug and the crackling line from where its drag began.
#include "board/ChargerPlug.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"

namespace lk {

void ChargerPlug::SetPlug(eng::GameObject& plug) {
  m_plug = plug.Self();
  // The line is optional; without it the plug is still dragged, just with nothing behind it.
  eng::LineRenderer* line = plug.GetComponentInChildren<eng::LineRenderer>();
  m_line = line ? line->RefTo<eng::LineRenderer>() : eng::Ref<eng::LineRenderer>();
}

void ChargerPlug::Pick(eng::Vec3 at) {
  if (m_plug) m_plug->SetActive(true);
  m_start = {at.x, at.y, Z};
  if (!m_line) return;
  // Cutting back to one point drops the line left from the previous drag.
  m_line->SetPositionCount(1);
  m_line->SetPosition(0, m_start);
}

void ChargerPlug::Follow(eng::Vec3 to, eng::Random& jitter) {
  eng::Vec3 p = to;
  p.z = Z;
  if (m_plug) m_plug->SetPosition(p);
  if (!m_line) return;
  const eng::Vec3 start = m_start;
  float d = std::hypot(p.x - start.x, p.y - start.y);
  // Longer drags get more inner points: 3 at distance 5, 9 at 8 and 15 from 12 on, plus the two
  // fixed ends.
  int n = d <= 6 ? 3 : (d < 12 ? 9 : 15);
  m_line->SetPositionCount(n + 2);
  m_line->SetPosition(0, start);
  for (int k = 1; k <= n; ++k) {
    // Dividing by n + 2 leaves a longer last stretch: with n = 3 the points lie at 0.2, 0.4 and
    // 0.6, then the plug at 1.
    float t = static_cast<float>(k) / static_cast<float>(n + 2);
    float x, y, z;
    do {  // a point inside a sphere of radius 0.25, drawn anew every frame: the line crackles
      x = jitter.Range(-1.0f, 1.0f);
      y = jitter.Range(-1.0f, 1.0f);
      z = jitter.Range(-1.0f, 1.0f);
    } while (x * x + y * y + z * z > 1);
    eng::Vec3 q = start + (p - start) * t;
    m_line->SetPosition(k, {q.x + 0.25f * x, q.y + 0.25f * y, Z});
  }
  m_line->SetPosition(n + 1, p);
}

void ChargerPlug::Drop() {
  // The line was found under the plug, so it hides too.
  if (m_plug) m_plug->SetActive(false);
}

void ChargerPlug::SetLineLayer(std::string_view layer) {
  if (m_line) m_line->SetLayer(layer);
}

}  // namespace lk
