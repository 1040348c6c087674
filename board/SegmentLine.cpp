#include "board/SegmentLine.h"

#include <nlohmann/json.hpp>

#include "board/Charge.h"
#include "board/Node.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"

namespace lk {

void SegmentLine::Configure(const nlohmann::json& fields) {
  m_scrollSpeed = fields.value("m_scrollSpeed", m_scrollSpeed);
  m_frontLine = fields.value("m_frontLine", m_frontLine);
}

void SegmentLine::Awake() { m_rend = gameObject().GetComponent<eng::LineRenderer>(); }

eng::GameObject* SegmentLine::Owner() const {
  for (eng::GameObject* o = &gameObject(); o; o = o->Parent())
    if (o->GetComponent<Charge>() || o->GetComponent<Node>()) return o;
  return nullptr;
}

eng::GameObject* SegmentLine::OwnerAnchor() const {
  eng::GameObject* owner = Owner();
  if (!owner) return nullptr;
  if (auto* charge = owner->GetComponent<Charge>()) return charge->m_anchorGO.get();
  return owner->GetComponent<Node>()->m_anchorGO.get();
}

void SegmentLine::Update() {
  if (!m_rend) return;
  m_offset += m_scrollSpeed * DeltaTime();
  m_rend->textureOffset = m_offset;
  eng::GameObject* anchor = OwnerAnchor();
  eng::GameObject* owner = Owner();
  if (!anchor || !owner) return;
  eng::Vec3 from = owner->Position(), to = anchor->Position();
  if (!m_frontLine) std::swap(from, to);
  m_rend->worldSpace = true;
  if (!m_fast) {
    m_rend->SetPositionCount(2);
    m_rend->SetPosition(0, from);
    m_rend->SetPosition(1, to);
    return;
  }
  // A random point inside a circle of radius 0.2 around the middle, drawn anew every frame.
  eng::Random& r = engine().GetVisualRandom();
  float x, y;
  do {
    x = r.Range(-1.0f, 1.0f);
    y = r.Range(-1.0f, 1.0f);
  } while (x * x + y * y > 1);
  eng::Vec3 mid = (from + to) * 0.5f;
  m_rend->SetPositionCount(3);
  m_rend->SetPosition(0, from);
  m_rend->SetPosition(1, {mid.x + 0.2f * x, mid.y + 0.2f * y, -0.5f});
  m_rend->SetPosition(2, to);
}

void StartFadedOut(eng::LineRenderer& line) {
  if (!line.image.empty()) line.color = {1, 1, 1, 0};
  line.color.a = 0;
}

SegmentLine* CreateSegmentLine(eng::GameObject& owner, const std::string& name, eng::Color color) {
  eng::GameObject* object = owner.GetScene().CreateObject(name, &owner);
  auto* line = object->AddComponent<eng::LineRenderer>();
  line->width = 0.22f;
  line->color = color;
  line->SetLayer("String");
  line->tile = 1.0f;
  return object->AddComponent<SegmentLine>();
}

}  // namespace lk
