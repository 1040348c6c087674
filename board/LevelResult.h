// What an attempt at a level has earned and how it ended: points and stars collected, the timed
// level's countdown, the collectables counted, and for a loss the charge that died, the enemy that
// caught it and whether the continue offer holds the loss. The board owns it; the HUD, the sim,
// the tests and the pieces read it through Result().
#pragma once

#include <utility>

#include "engine/core/Ref.h"

namespace lk {

class InsulatorBase;

/// What ended a lost level (the scoreboard names it).
enum class ScoreBoard_Enemy { TIMER = 0, STRING = 1, INSULATOR = 2, LONE_CHARGE = 3 };

class LevelResult {
 public:
  /// Points of the collectables picked up in this attempt.
  int Points() const { return m_points; }
  void AddPoints(int points) { m_points += points; }
  int StarsCollected() const { return m_starsCollected; }
  void CountStar() { ++m_starsCollected; }
  /// Counts one more collectable of this level and gives its number (from 1, in creation order).
  int CountCollectable() { return ++m_collectablesMade; }

  /// Seconds left on a timed level's countdown, and its total.
  int TimeLeft() const { return m_timeLeft; }
  int TimeTotal() const { return m_timeTotal; }
  void StartCountdown(int seconds) { m_timeTotal = m_timeLeft = seconds; }
  void CountSecond() { --m_timeLeft; }

  /// The charge that died (1 red, 2 blue, -1 none or the timer) and what caught it.
  int ChargeDied() const { return m_chargeDied; }
  ScoreBoard_Enemy Enemy() const { return m_enemy; }
  void SetLoss(int charge, ScoreBoard_Enemy enemy) {
    m_chargeDied = charge;
    m_enemy = enemy;
  }
  /// An insulator caught both charges at once: both explode.
  bool BothChargesExplode() const { return m_bothChargesExplode; }
  void SetBothChargesExplode() { m_bothChargesExplode = true; }
  /// The insulator that caught a charge (null otherwise, or once it is gone).
  InsulatorBase* InsulatorKiller() const;
  void SetInsulatorKiller(eng::Ref<InsulatorBase> insulator) { m_insulatorKiller = std::move(insulator); }

  /// The offer to continue after watching a video is on screen: the loss waits for its answer.
  bool ContinueOfferShown() const { return m_continueOfferShown; }
  void SetContinueOfferShown(bool shown) { m_continueOfferShown = shown; }

 private:
  int m_points = 0;
  int m_starsCollected = 0;
  int m_collectablesMade = 0;
  int m_timeLeft = 0;
  int m_timeTotal = 0;
  int m_chargeDied = -1;
  ScoreBoard_Enemy m_enemy = ScoreBoard_Enemy::TIMER;
  bool m_bothChargesExplode = false;
  eng::Ref<InsulatorBase> m_insulatorKiller;
  bool m_continueOfferShown = false;
};

}  // namespace lk
