// A battery on the board's edge: its lane of cells, its direction, its volts (taps left), and its
// appearance when the level starts (a cut-out fade, then the volt icons filling in).
#pragma once

#include <vector>

#include "board/Rules.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lk {

class Battery : public eng::Component {
 public:
  static constexpr int MAX_VOLTS = lk::MAX_VOLTS;
  struct BatteryParams {
    float angle;
    int left, right, top, bottom, dir, volts;
  };

  void Configure(const nlohmann::json& fields) override;
  void Awake() override;

  void SetParams(BatteryParams param);
  void SpawnBattery();
  void DestroyBattery();
  /// The flash of an accepted tap.
  void FlashBatteryMain();
  /// Spends (delta -1) volts; the last one kills the battery.
  void UpdateVolts(int delta);
  void FlashBatteryDead();
  /// Starts a recharge to six volts; false for an endless, full or already recharging battery.
  bool TryChargingBattery();
  void TryBlink() const;
  void TryAnimDead() { SetAnimTrigger("death"); }
  void TryAnimIdle() { SetAnimTrigger("idle"); }
  bool IsProp() const { return m_color == 3; }

  bool m_batteryCharging = false;
  int m_color = 1;
  int m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
  int m_dir = 0;
  int m_volts = -1;
  eng::Ref<eng::GameObject> m_startFX_GO;
  eng::Ref<eng::GameObject> m_voltsGO;
  eng::Ref<eng::GameObject> m_glowFX_GO;
  bool m_charging = false;
  std::vector<eng::Ref<eng::GameObject>> m_listVolts;

 private:
  eng::Routine FadeInCutoutBattery();
  eng::Routine CreateVolts();
  eng::Routine FlashBattery();
  eng::Routine RechargeBattery();
  void SetIconLit(int index, bool lit);
  void SetAnimTrigger(const char* trigger);
  void DestroyStartFX();
};

}  // namespace lk
