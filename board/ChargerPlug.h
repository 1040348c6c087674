// The battery charger's plug, a part of the board: dragged from the HUD's charger button with a
// crackling line behind it back to where the drag began. The board decides when a drag starts and
// ends and what it charges; this part owns the plug, its line and the drag's start.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class LineRenderer;
class Random;
}  // namespace eng

namespace lk {

class ChargerPlug {
 public:
  /// The plug's object, with the line that follows its drag (the scene builds them).
  void SetPlug(eng::GameObject& plug);
  /// The drag starts at this scene point: the plug shows, its line starts there.
  void Pick(eng::Vec3 at);
  /// The plug follows the finger to this point; the line crackles anew every frame (jitter).
  void Follow(eng::Vec3 to, eng::Random& jitter);
  /// The drag ends: the plug hides.
  void Drop();
  /// The drawing layer of the line (the board puts it over the interface).
  void SetLineLayer(std::string_view layer);

 private:
  eng::Ref<eng::GameObject> m_plug;
  eng::Ref<eng::LineRenderer> m_line;
  eng::Vec3 m_start{0, 0, 0};
  static constexpr float Z = -5;
};

}  // namespace lk
