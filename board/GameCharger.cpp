// The battery charger: dragged from its button in the HUD onto a dead or weak battery, with a
// crackling line behind the plug; a successful recharge costs one charger.
#include <cmath>

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "pieces/Battery.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

eng::Vec3 Game::GetWorldPos() const {
  eng::Input& in = input();
  eng::Camera* camera = engine().MainCamera();
  if (in.TouchCount() == 0 || !camera) return {0, 0, 0};
  return camera->ScreenToWorld(in.GetTouch(0).position);
}

void Game::SetChargerPlug(eng::GameObject& plug) {
  m_charger_GO = plug.Self();
  m_chargerLine = plug.GetComponentInChildren<eng::LineRenderer>();
}

void Game::OnChargerBtnClick() {
  if ((m_menuIngameScript && m_menuIngameScript->m_gamePaused) || m_play.State() == GameState::CHARGING ||
      m_play.HintsMode())
    return;
  m_play.SetState(GameState::CHARGING);
  if (m_charger_GO) m_charger_GO->SetActive(true);
  eng::Vec3 p = GetWorldPos();
  m_chargerBtnPos = {p.x, p.y, m_chargerZ};
  if (m_chargerLine) {
    m_chargerLine->SetPositionCount(1);
    m_chargerLine->SetPosition(0, m_chargerBtnPos);
  }
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayChargerLooping();
}

void Game::HandleCharger() {
  eng::Input& in = input();
  if (in.TouchCount() > 0 && in.GetTouch(0).phase == eng::TouchPhase::Ended) {
    eng::Vec3 p = GetWorldPos();
    if (eng::Collider2D* hit = eng::Physics2D::OverlapPoint(scene(), {p.x, p.y}))
      CheckChargeBattery(&hit->gameObject());
    StopCharger();
    return;
  }
  eng::Vec3 p = GetWorldPos();
  p.z = m_chargerZ;
  if (m_charger_GO) m_charger_GO->SetPosition(p);
  if (!m_chargerLine) return;
  eng::Vec3 start = m_chargerBtnPos;
  float d = std::hypot(p.x - start.x, p.y - start.y);
  int n = d <= 6 ? 3 : (d < 12 ? 9 : 15);
  m_chargerLine->SetPositionCount(n + 2);
  m_chargerLine->SetPosition(0, start);
  eng::Random& jitter = engine().GetVisualRandom();
  for (int k = 1; k <= n; ++k) {
    float t = static_cast<float>(k) / static_cast<float>(n + 2);
    float x, y, z;
    do {  // a point inside a sphere of radius 0.25, drawn anew every frame: the line crackles
      x = jitter.Range(-1.0f, 1.0f);
      y = jitter.Range(-1.0f, 1.0f);
      z = jitter.Range(-1.0f, 1.0f);
    } while (x * x + y * y + z * z > 1);
    eng::Vec3 q = start + (p - start) * t;
    m_chargerLine->SetPosition(k, {q.x + 0.25f * x, q.y + 0.25f * y, m_chargerZ});
  }
  m_chargerLine->SetPosition(n + 1, p);
}

void Game::CheckChargeBattery(eng::GameObject* batteryGO) {
  if (!batteryGO || batteryGO->Name().find("battery") == std::string::npos) return;
  Battery* battery = batteryGO->GetComponent<Battery>();
  if (!battery || !battery->TryChargingBattery()) return;
  if (!m_gameProgressScript) return;
  int chargers = m_gameProgressScript->GetBatteryCharger() - 1;
  m_gameProgressScript->SetBatteryCharger(chargers);
  prefs().Save();
  UpdateChargerDisplay(chargers);
}

void Game::StopCharger() {
  m_play.SetState(GameState::PLAYING);
  if (m_charger_GO) m_charger_GO->SetActive(false);
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->StopChargerLooping();
}

}  // namespace lk
