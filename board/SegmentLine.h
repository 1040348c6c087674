// One drawing of a segment of the string, from its owner (a charge or a node) to the owner's
// anchor. Its texture crawls along the line; while the segment is over-stretched it vibrates
// with a jittering middle point.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Engine;
class LineRenderer;
}  // namespace eng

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
  /// The drawn texture follows the scroll in steps this long (every frame while the line shakes).
  static constexpr float kScrollStepSeconds = 1.0f / 30.0f;
  float m_sinceScroll = kScrollStepSeconds;
  bool m_fast = false;
  eng::Ref<eng::LineRenderer> m_rend;
};

/// Hides a line before its fade-in: textured drawings turn white (the texture has the colour).
void StartFadedOut(eng::LineRenderer& line);

/// The drawn lines of a segment owner (on its object and below it), as handles.
std::vector<eng::Ref<SegmentLine>> LinesOf(const eng::GameObject& owner);

/// Every drawn line of a segment owner gets this scroll speed and vibration.
void SetLinesSpeed(const std::vector<eng::Ref<SegmentLine>>& lines, float speed, bool fast);

/// The stretch of an end segment of the string: it vibrates (faster lines, the cable loop) above
/// 8 units and calms down at 8 or less. Returns true when it breaks, above 10 units.
bool UpdateStretch(const eng::Engine& engine, float length, bool& vibrating,
                   const std::vector<eng::Ref<SegmentLine>>& lines);

/// The fade-in of a segment owner's lines at level start: hidden, then after 2 s up to 0.59.
eng::Routine FadeInLines(eng::GameObject& owner);

/// The break of a segment: the break effect runs from `from` to `to` for 0.8 s while the owner's
/// lines fade out; then destroyLines removes the drawings.
eng::Routine LineBreakEffect(eng::GameObject& owner, eng::Vec3 from, eng::Vec3 to, std::function<void()> destroyLines);

/// Adds a drawn segment under an owner when its template brings none.
SegmentLine* CreateSegmentLine(eng::GameObject& owner, const std::string& name, eng::Color color);

}  // namespace lk
