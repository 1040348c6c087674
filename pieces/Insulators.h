// Insulators: the board's enemies. Each one watches the two charges: a charge that comes within
// the controller's collision distance is caught (the level is lost and the insulator laughs); one
// that comes near makes it angry, and it growls now and then while a charge stays near; when the
// charges leave it is surprised and calms down. A static insulator keeps its cell; a two-point
// insulator patrols between its cell and a target cell, resting at each end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "pieces/BoardPiece.h"
#include "pieces/InsulatorExpressions.h"

namespace eng {
class Animator;
}

namespace lk {

enum class InsulatorType { STATIC = 0, TWO_POINT = 1 };

class InsulatorBase : public BoardPiece {
 public:
  /// Seconds before the first growl once angry, and between growls after that (each plus a
  /// random part of up to the same again).
  static constexpr float FIRST_GROWL_DELAY = 1.5f;
  static constexpr float GROWL_DELAY = 4.0f;
  /// An angry insulator stays angry this far beyond the anger distance.
  static constexpr float ANGER_HYSTERESIS = 0.3f;

  InsulatorBase(BoardForPieces& game, InsulatorType type, int row, int col, const std::string& templatePath);
  InsulatorType Kind() const { return static_cast<InsulatorType>(m_type); }

  /// The per-frame check while the level is played.
  virtual void Update() {}
  /// Catches a charge that is too close, or changes the mood by the charges' distances.
  void CheckDistanceWithCharges();
  /// The triumph over the caught charge (1 red, 2 blue); marks both charges as exploding when the
  /// other one is caught as well.
  void KillPlayer(int charge);
  /// A look only (its animator plays), so the insulator creator may call it through the const view.
  void TriggerIntroAnim() const;
  /// Destroys the picture and takes the insulator out of the controller's list (deleting it).
  void DestroyInsulator();
  bool IsAngry() const { return m_animType == 1; }

  eng::Ref<eng::Animator> m_anim;
  /// 0 calm, 1 angry.
  int m_animType = 0;
  float m_angerDetectTImestamp = 0;
  float m_baseDelayAnger = FIRST_GROWL_DELAY;

 protected:
  float Now() const;
  /// True on the frames this insulator checks (the frame counter is a multiple of the frequency).
  bool IsCheckFrame(int frequency) const;

 private:
  void SetTrigger(const char* trigger) const;
  void BecomeAngry();
  void CalmDown();
  void TryGrowl();
  /// Creates the named expression effect on the insulator with the current language's picture;
  /// a short-lived one goes away after two seconds.
  void ShowExpression(const InsulatorExpression& expression, bool shortLived);
};

class InsulatorStatic : public InsulatorBase {
 public:
  static constexpr int COLLISION_CHECK_FREQUENCY = 3;
  InsulatorStatic(BoardForPieces& game, int row, int col);
  void Update() override;
};

class InsulatorTwoPoint : public InsulatorBase {
 public:
  static constexpr int COLLISION_CHECK_FREQUENCY = 1;
  /// Seconds after its creation during which the insulator neither moves nor catches.
  static constexpr float START_DELAY = 1.0f;
  enum class STATE { MOVING = 0, WAITING = 1 };

  InsulatorTwoPoint(BoardForPieces& game, int row, int col, int targetRow, int targetCol, float speed, float waitTime);
  ~InsulatorTwoPoint() override;
  void Update() override;
  /// The current leg: from where the insulator is to the next point of the path.
  void SetLerpPoints();

  int m_targetRow, m_targetCol;
  STATE m_state = STATE::MOVING;
  float m_lerp = 0;
  eng::Vec3 m_startPoint;
  eng::Vec3 m_targetPoint;
  std::vector<eng::Vec3> m_listPath;
  /// Leg progress per second: a leg takes 1 / speed seconds, whatever its length.
  float m_speed;
  float m_waitedTime = 0;
  float m_totalWaitTime;
  int m_inPointNumber = 0;
  float m_startTime = 0;
  /// The dotted lane drawn between the two ends of the patrol.
  eng::Ref<eng::GameObject> m_laneGO;

 private:
  void Patrol();
  void CreateLane();
};

}  // namespace lk
