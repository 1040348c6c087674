// The menu characters' glides between page places and their answer to a tap.
#include "screens/ChargeMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "text_audio/AudioManagerMenu.h"

namespace lk {

// Moves a menu character between its stored places and plays its answer to a tap. The glide writes
// the position of the object itself, while the hop writes the pose of m_visual, so both can run at
// once. Both are routines that advance once per frame by DeltaTime.
void ChargeMenu::Awake() {
  if (!m_rect) m_rect = gameObject().GetRef<eng::RectTransform>();
}

eng::Vec2 ChargeMenu::Position() const { return gameObject().LocalPosition().xy(); }

// Keeps z, so a glide does not change the character's depth.
void ChargeMenu::SetPosition(eng::Vec2 targetPos) {
  eng::Vec3 p = gameObject().LocalPosition();
  gameObject().SetLocalPosition({targetPos.x, targetPos.y, p.z});
}

void ChargeMenu::StartMove(eng::Vec2 target) {
  if (Position() == target) return;  // nothing to glide: a still page stays still
  StartRoutine("MoveToPosition", MoveToPosition(target));
}

void ChargeMenu::MoveToMainPosition() {
  m_page = PAGE::MAIN;
  StartMove(m_mainPos);
}

void ChargeMenu::MoveToStorePosition() {
  m_page = PAGE::STORE;
  StartMove(m_storePos);
}

void ChargeMenu::MoveToLocationPosition() {
  m_page = PAGE::STORE;
  StartMove(m_locationPos);
}

eng::Routine ChargeMenu::MoveToPosition(eng::Vec2 targetPos) {
  const eng::Vec2 start = Position();
  float elapsed = 0;
  while (elapsed < MOVE_TIME) {
    // Capped so that the last step has u = 1 exactly and the glide ends on the target whatever the
    // frame rate.
    elapsed = std::min(elapsed + DeltaTime(), MOVE_TIME);
    const float u = elapsed / MOVE_TIME;
    // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time covers
    // half.
    const float s = u * u * (3 - 2 * u);
    SetPosition(start + (targetPos - start) * s);
    co_await eng::NextFrame();
  }
}

bool ChargeMenu::IsTapPlaying() const { return IsRoutineRunning("Tap"); }

eng::Routine ChargeMenu::Hop(bool wiggle) {
  eng::GameObject* visual = m_visual ? m_visual.get() : &gameObject();
  float elapsed = 0;
  while (elapsed < TAP_TIME) {
    elapsed = std::min(elapsed + DeltaTime(), TAP_TIME);
    const float u = elapsed / TAP_TIME;
    const float bump = std::sin(u * 3.14159265f);
    if (wiggle) {
      // Two full swings, fading to nothing as u reaches 1.
      visual->SetLocalRotation(12.0f * std::sin(u * 4 * 3.14159265f) * (1 - u));
    } else {
      visual->SetLocalPosition({0, 70.0f * bump, 0});
      visual->SetLocalScale(eng::Vec2{1.0f - 0.06f * bump, 1.0f + 0.08f * bump});
    }
    co_await eng::NextFrame();
  }
  // Resets the whole pose, including a tilt left by a wiggle that SetAnim cut short, which a hop
  // would not undo.
  visual->SetLocalPosition({0, 0, 0});
  visual->SetLocalRotation(0);
  visual->SetLocalScale(1.0f);
}

void ChargeMenu::SetAnim(const char* strAnim) {
  const std::string anim = strAnim;
  if (anim != "tap_1" && anim != "tap_2") return;
  // Stopped first, or two routines would write to the same visual.
  StopRoutine("Tap");
  StartRoutine("Tap", Hop(anim == "tap_2"));
}

void ChargeMenu::OnClickCharge(int chargeColor) {
  if (IsTapPlaying()) return;
  // The upper bound is exclusive, so 51 to 99 give the wiggle: 49 draws in 100.
  SetAnim(random().Range(0, 100) > 50 ? "tap_2" : "tap_1");
  if (AudioManagerMenu* sounds = AudioManagerMenu::Instance(engine())) sounds->PlayChargeVoice(chargeColor);
}

}  // namespace lk
