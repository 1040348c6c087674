// One of the two characters on the board: red (colour 1) or blue. It owns its cell and its
// place on the string, and plays its character animations by trigger.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class Game;

class Charge : public eng::Component {
 public:
  struct RowColParams {
    int row;
    int col;
    bool lerp;
  };

  static constexpr float VIBRATION_BEGIN_LENGTH = 8.0f;
  static constexpr float VIBRATION_BREAK_LENGTH = 10.0f;

  void Configure(const nlohmann::json& fields) override;
  void Awake() override;

  /// Puts the charge on a cell: at once without lerp (level loading, restores).
  void SetRowColParams(RowColParams param);
  void SetAnchor(eng::GameObject* anchor) { m_anchorGO = anchor ? anchor->Self() : eng::Ref<eng::GameObject>(); }

  void TriggerSad() { SetTrigger("sad"); }
  void TriggerSad2() { SetTrigger("sad_2"); }
  void TriggerSpin() { SetTrigger("spin"); }
  void TriggerShrink() { SetTrigger("shrink"); }
  /// The end-of-level animation after a win.
  void GameEndTrigger() { SetTrigger("game_end"); }
  void DestroyGlowFX();
  bool IsAnimationTransition() const;

  int m_color = 1;
  int m_row = 0;
  int m_col = 0;
  int m_targetRow = 0;
  int m_targetCol = 0;
  bool m_moving = false;
  bool m_inConduction = false;
  bool m_bInSemiconduction = false;
  bool m_chargeInPushPull = false;
  eng::Ref<eng::GameObject> m_anchorGO;
  Game* m_gameScript = nullptr;
  eng::Ref<eng::GameObject> m_glowFx_GO;

 private:
  void SetTrigger(const char* trigger);
};

}  // namespace lk
