// Lone charges: fixed, unpartnered red or blue charges, each inside a round field. A player charge
// of the other colour that comes into the field is pulled onto the lone charge and dies there; one
// of the same colour is pushed a cell away (along the board edge when straight away would leave
// the board). A varying lone charge's field slowly grows and shrinks between two strengths.
#pragma once

#include "board/Rules.h"
#include "engine/core/Ref.h"
#include "pieces/BoardPiece.h"

namespace eng {
class ParticleSystem;
}

namespace lk {

class Charge;

enum class LoneChargeType { STATIC = 0, STATIC_VARYING_FIELD = 1 };

class LoneChargeBase : public BoardPiece {
 public:
  /// The body's radius, added to the field's reach (scene units).
  static constexpr float CHARGE_MAIN_RADIUS = LONE_CHARGE_MAIN_RADIUS;
  /// A charge this close to the centre has reached the lone charge.
  static constexpr float DEATH_DISTANCE = LONE_CHARGE_DEATH_DISTANCE;

  LoneChargeBase(BoardForPieces& game, LoneChargeType type, int row, int col, int color, float fieldStrength);
  ~LoneChargeBase() override;
  LoneChargeType Kind() const { return static_cast<LoneChargeType>(m_type); }

  virtual void Update() {}
  /// Places the body and the field ring on the lone charge's cell.
  void SetPositions();
  /// The ring's particles start at this field strength's size.
  void SetFieldScale(float scale);
  /// Kills a charge that has reached the centre, pulls or pushes one inside the field.
  void CheckCollisionWithCharges();
  void CheckPushPullCharge(const Charge& charge);
  static float GetSign(float number);
  /// How far the field reaches from the centre (scene units).
  float FieldReach() const { return 2 * m_fieldStrength + CHARGE_MAIN_RADIUS; }
  /// True when a player charge of this colour code is of the lone charge's colour.
  bool IsSameColour(int chargeColor) const { return (m_color == 1) == (chargeColor == 1); }
  /// Destroys the ring and the body and takes the lone charge out of the controller's list (deleting it).
  void DestroyLoneCharge();

  /// Size of the ring picture per unit of field strength.
  const float m_fieldScaleFactor = 4.4f;
  /// 1 red; any other value blue.
  int m_color;
  float m_fieldStrength;
  eng::Ref<eng::GameObject> m_fieldGO;
  float m_maxRows = 0, m_maxCols = 0;
  eng::Ref<eng::ParticleSystem> m_particleSystem;

 protected:
  bool IsCheckFrame(int frequency) const;
};

class LoneChargeStatic : public LoneChargeBase {
 public:
  static constexpr int COLLISION_CHECK_FREQUENCY = 3;
  LoneChargeStatic(BoardForPieces& game, int row, int col, int color, float fieldStrength);
  void Update() override;
};

class LoneChargeVaryField : public LoneChargeBase {
 public:
  static constexpr int COLLISION_CHECK_FREQUENCY = 4;
  /// Field strength gained or lost per second of the swing (cells).
  static constexpr float SWING_SPEED = 0.1f;

  LoneChargeVaryField(BoardForPieces& game, int row, int col, int color, float fieldStrengthStart,
                      float fieldStrengthTarget);
  void Update() override;
  /// Advances the swing by one frame and resizes the ring.
  void VaryFieldStrength();

  float m_fieldStrengthStart, m_fieldStrengthTarget;
  float m_fieldPingPong = 0;
};

}  // namespace lk
