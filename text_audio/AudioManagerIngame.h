// The game scene's sound manager: every sound of the level is played through its named
// operations, so that clips and the rules against overlapping voices live in one place.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace lk {

class AudioManagerIngame : public eng::Component {
 public:
  static AudioManagerIngame* Instance;
  void Awake() override { Instance = this; }
  void OnDestroy() override;

  void StopLoopingAudioSources();
  void PlayGameWon() { PlayOneShot("Sounds/game_won"); }
  void PlayTimeUp() { PlayOneShot("Sounds/time_up"); }
  void PlayTimerTick() { PlayOneShot("Sounds/timer_tick"); }
  void PlayBtnClick() { PlayOneShot("Sounds/btn_click"); }
  /// Plays the explosion after a delay (a routine, so a scene change cancels it).
  void PlayChargeExplode(float delay);

 private:
  void PlayOneShot(const char* clip);
  eng::Routine ChargeExplodeAfter(float delay);
  int m_loopingVoice = 0;
};

}  // namespace lk
