// One of the two characters on the board: red (colour 1) or blue. It owns its cell and its
// place on the string, carries out every move it is given (an eased one-cell move, a bump in
// place), lights the cells of its path, blinks, and wears the look chosen in the store.
#pragma once

#include <string>
#include <vector>

#include "board/Rules.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace lk {

class BoardForPieces;
class SegmentLine;

class Charge : public eng::Component {
 public:
  struct RowColParams {
    int row;
    int col;
    bool lerp;
  };

  /// A ride through several points: the conductor's cell (mid) and the final cell, with the scene
  /// points passed on the way.
  struct MultiRowColParams {
    int mid_row, mid_col, row, col;
    std::vector<eng::Vec3> listPos;
  };

  static constexpr float FINAL_ALPHA = 0.59f;
  static constexpr float MAX_CELL_ALPHA = 0.6f;
  static constexpr float SHRINK_SCALE = 0.7f;

  void Configure(const nlohmann::json& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  /// Puts the charge on a cell: at once without lerp (level loading, restores), else an eased move.
  void SetRowColParams(RowColParams param);
  /// The half-cell step of a semiconductor passage.
  void MoveBy(eng::Vec2 delta);
  void SetMultiRowColParamsTranslator(MultiRowColParams param);
  void SetMultiRowColParamsBender(MultiRowColParams param);
  /// The bump: the charge rocks in place and stays on its cell.
  void AttemptMoveToPosition();
  void SetAnchor(eng::GameObject* anchor) { m_anchorGO = anchor ? anchor->Self() : eng::Ref<eng::GameObject>(); }

  void TriggerSad() { SetTrigger("sad"); }
  void TriggerSad2() { SetTrigger("sad_2"); }
  void TriggerSpin() { SetTrigger("spin"); }
  void TriggerShrink() { SetTrigger("shrink"); }
  void TriggerExcited();
  /// The end-of-level spin into the bulb after a win.
  void GameEndTrigger();
  void DestroyGlowFX();
  bool IsAnimationTransition() const;
  bool IsPlayingSpecialAnim() const;
  void ScaleDownCharge();
  void ScaleUpCharge();

  // The path highlight of a move.
  void ShowCells();
  void HideCells();
  void BrightenCells(float lerp);

  // The red charge's segment of the string.
  void SetLines();
  void SetLineSpeed(float speed, bool fast);
  void DestroyLinesDelayed(float delay);
  void DestroyLines();
  void MoveLineBreakFX();

  int m_color = 1;
  int m_row = 0;
  int m_col = 0;
  int m_targetRow = 0;
  int m_targetCol = 0;
  bool m_moving = false;
  bool m_inConduction = false;
  bool m_bInSemiconduction = false;
  bool m_chargeInPushPull = false;
  int m_semiconductionDir = 0;
  // A semiconductor passage: signed half-cell steps to cover and covered, the scene offset of one
  // step, and the exit cell (x = row, y = column).
  int m_deltasToCover = 0;
  int m_deltasCovered = 0;
  eng::Vec2 m_deltaDistance{0, 0};
  eng::Vec2 m_targetCell{0, 0};
  eng::Ref<eng::GameObject> m_anchorGO;
  eng::Ref<BoardForPieces> m_gameScript;
  eng::Ref<eng::Animator> m_anim;
  eng::Ref<eng::SpriteRenderer> m_eyeRenderer;
  std::string m_eyeBlink;
  bool m_eyeBlinking = false;
  float m_lastEyeBlinkTImestamp = 0;
  float m_lastExcitedTimestamp = -100;
  eng::Ref<eng::SpriteRenderer> m_hairRenderer;
  eng::Ref<eng::SpriteRenderer> m_specsRenderer;
  eng::Ref<eng::SpriteRenderer> m_neckRenderer;
  eng::Ref<eng::GameObject> m_redLine_GO;
  std::vector<eng::Ref<SegmentLine>> m_chargeLineScript;
  bool m_vibrating = false;
  eng::Ref<eng::GameObject> m_spawnFX_GO;
  eng::Ref<eng::GameObject> m_glowFx_GO;
  int m_dir = 1;
  const std::string m_strSpin = "anim_charge_spin";
  const std::string m_strExcited = "anim_charge_excited";

 private:
  eng::Routine MoveToPosition(eng::Vec3 target);
  eng::Routine BumpInPlace();
  eng::Routine MoveToDeltaPosition(eng::Vec3 target);
  /// Both conductor rides; the translator checks the string before its first leg, and the cell
  /// change happens on the conductor's cell (after leg 1 of a translator, leg 2 of a bender).
  eng::Routine RideThrough(MultiRowColParams param, float legSeconds, bool translator);
  eng::Routine ScaleTo(float from, float to, float perSecond);
  eng::Routine GameEndAnim();
  eng::Routine BlinkEye();
  void EndOfMove();
  /// Trigger and tilt sign of a move in the current push direction (tilt 0 along columns).
  void StartMoveAnimation(bool checkConduction, float& tilt);
  void SetImages();
  void CheckStretch();
  void SetTrigger(const char* trigger);
  std::string m_eyeOpen;
  eng::Vec3 m_moveStart;
};

}  // namespace lk
