// One drawing of a segment of the string, from its owner (a charge or a node) to the owner's
// anchor. Its texture crawls along the line; while the segment is over-stretched it vibrates
// with a jittering middle point.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace eng {
class LineRenderer;
}

namespace lk {

class SegmentLine : public eng::Component {
 public:
  void Configure(const nlohmann::json& fields) override;
  void Awake() override;
  void Update() override;
  /// Three points and a jitter when fast, two points otherwise.
  void ChangeVibrationSpeed(bool fast) { m_fast = fast; }
  /// The anchor of the charge or node at the root of this drawing (null when unhooked).
  eng::GameObject* OwnerAnchor() const;
  eng::GameObject* Owner() const;

  float m_scrollSpeed = 0.38f;
  bool m_frontLine = true;
  float m_offset = 0;
  bool m_fast = false;
  eng::LineRenderer* m_rend = nullptr;
};

/// Hides a line before its fade-in: textured drawings turn white (the texture has the colour).
void StartFadedOut(eng::LineRenderer& line);

/// Adds a drawn segment under an owner when its template brings none.
SegmentLine* CreateSegmentLine(eng::GameObject& owner, const std::string& name, eng::Color color);

}  // namespace lk
