// ChargeMenu: one of the two characters standing on the menu pages. It glides between its places
// on the main page, the store and the location and settings pages, and answers a tap with a
// little hop and its voice.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace lk {

class ChargeMenu : public eng::Component {
 public:
  enum class PAGE { MAIN = 0, STORE = 1 };
  static constexpr float MOVE_TIME = 0.5f;
  /// The hop and the wiggle that answer a tap.
  static constexpr float TAP_TIME = 0.45f;

  eng::Ref<eng::RectTransform> m_rect;
  /// What the tap does; the part that hops ("visual"), so the glide and the hop do not fight.
  eng::Ref<eng::GameObject> m_visual;
  PAGE m_page = PAGE::MAIN;
  eng::Vec2 m_mainPos, m_storePos, m_locationPos;

  void Awake() override;
  void MoveToMainPosition();
  void MoveToStorePosition();
  void MoveToLocationPosition();
  void SetPosition(eng::Vec2 targetPos);
  /// Glides to the target in MOVE_TIME with an ease in and out; moves started while one runs
  /// run alongside it.
  eng::Routine MoveToPosition(eng::Vec2 targetPos);
  /// "tap_1" (a hop) or "tap_2" (a wiggle); anything else does nothing.
  void SetAnim(const char* strAnim);
  /// A tap: 1 the red character, 2 the blue one. Ignored while the last tap still plays.
  void OnClickCharge(int chargeColor);
  bool IsTapPlaying() const;

 private:
  void StartMove(eng::Vec2 target);
  eng::Vec2 Position() const;
  eng::Routine Hop(bool wiggle);
};

}  // namespace lk
