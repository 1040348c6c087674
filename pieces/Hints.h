// The hint player (scene object "Hints"): in hint mode a character flies to the battery that the
// level's solution taps next, and only that battery takes taps. The level's hint list holds pairs
// (battery index, tap count) in playing order; the character stays over a battery while taps of
// its pair remain, then moves on to the next pair, and disappears after the last tap.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lk {

class BoardForPieces;

class Hints : public eng::Component {
 public:
  /// Degrees per second of the character's pulse.
  static constexpr float HINTS_CHAR_BLINK_SPEED = 500;

  void Awake() override;

  /// The level's hint list and grid type, from the level file.
  void SetHints(int gridType, std::vector<int> listHints);
  /// Shows the character (made on first use), pulses it and sends it to the first battery.
  void StartHintMode();
  /// True for the battery expected next (the character pulses); any other tap is to be ignored.
  bool CheckTapExpectedBattery(const eng::GameObject* batteryTappedGO);
  /// After an accepted tap: the character flies to where the next tap belongs.
  void MoveHintsCharToNextPosition();
  /// The position of the battery of the next tap; moves on to the next pair when this one is done.
  eng::Vec3 GetNextPos();
  /// Takes the next pair of the list; after the last one the character is hidden.
  void SetNextBatteryParameters();
  void CreateHintsChar();

  eng::Vec3 m_charHintCreatePos{-5, 11, 0};
  std::vector<int> m_listHints;
  int m_gridType = -1;
  eng::Ref<eng::GameObject> m_charHintGO;
  eng::Ref<BoardForPieces> m_gameScript;
  eng::Ref<eng::GameObject> m_currentBatteryGO;
  int m_currentBatteryIndex = 0;
  int m_currentTapsTotal = 0;
  int m_currentTapsRemaining = 0;
  int m_listPosition = 0;

 private:
  /// A flight of 0.35 s on a randomly bent curve, after a pause of 0.5 s.
  eng::Routine MoveHintsChar(eng::Vec3 targetPos);
  /// One pulse: the character shrinks to 0.7, swells to 1.3 and returns to its size (0.72 s).
  eng::Routine AnimateHintsChar();
  /// The tutorial hand pulses every 3 s until the level is won.
  eng::Routine BlinkHand();
  void StartPulse();
  /// Makes a template at a position, or a bare object of that name when there is no art.
  eng::GameObject* CreateAt(const std::string& templatePath, eng::Vec3 position, float rotation = 0);
};

}  // namespace lk
