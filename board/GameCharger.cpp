// The battery charger's rules: dragged from its button in the HUD onto a dead or weak battery (the
// plug and its line are board/ChargerPlug.h); a successful recharge costs one charger.
#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "pieces/Battery.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

// Runs the charger's drag as a play state of its own: the button's click enters CHARGING and picks
// up the plug, HandleCharger moves the plug with the first touch, and the end of that touch tries
// the battery under it before StopCharger returns to PLAYING. Positions are those of the first
// touch in world space, or the origin when there is no touch or no camera.
eng::Vec3 Game::GetWorldPos() const {
  eng::Input& in = input();
  eng::Camera* camera = engine().MainCamera();
  if (in.TouchCount() == 0 || !camera) return {0, 0, 0};
  return camera->ScreenToWorld(in.GetTouch(0).position);
}

void Game::OnChargerBtnClick() {
  if ((m_menuIngameScript && m_menuIngameScript->m_gamePaused) || m_play.State() == GameState::CHARGING ||
      m_play.HintsMode())
    return;
  m_play.SetState(GameState::CHARGING);
  m_chargerPlug.Pick(GetWorldPos());
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayChargerLooping();
}

void Game::HandleCharger() {
  eng::Input& in = input();
  // The drag ends with the touch whether or not a battery was under it, so CHARGING cannot outlast
  // the finger's lift here.
  if (in.TouchCount() > 0 && in.GetTouch(0).phase == eng::TouchPhase::Ended) {
    eng::Vec3 p = GetWorldPos();
    if (eng::Collider2D* hit = eng::Physics2D::OverlapPoint(scene(), {p.x, p.y}))
      CheckChargeBattery(&hit->gameObject());
    StopCharger();
    return;
  }
  m_chargerPlug.Follow(GetWorldPos(), engine().GetVisualRandom());
}

void Game::CheckChargeBattery(eng::GameObject* batteryGO) {
  if (!batteryGO || batteryGO->Name().find("battery") == std::string::npos) return;
  Battery* battery = batteryGO->GetComponent<Battery>();
  if (!battery || !battery->TryChargingBattery()) return;
  // The battery has already accepted the charge at this point. Without a progress store nothing is
  // deducted; otherwise a count of 3 is stored, saved and shown as 2.
  if (!m_gameProgressScript) return;
  int chargers = m_gameProgressScript->GetBatteryCharger() - 1;
  m_gameProgressScript->SetBatteryCharger(chargers);
  prefs().Save();
  UpdateChargerDisplay(chargers);
}

void Game::StopCharger() {
  m_play.SetState(GameState::PLAYING);
  m_chargerPlug.Drop();
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->StopChargerLooping();
}

}  // namespace lk
