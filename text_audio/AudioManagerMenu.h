// The menu scene's sound manager: every sound of the menu goes through its named operations, so
// the clips and the sound and music switches live in one place. One-shot effects share one
// source; the spin wheel and the menu music each have their own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
class Engine;
}  // namespace eng

namespace lk {

class AudioManagerMenu : public eng::Component {
 public:
  static constexpr int TOTAL_MALE_CHARGE_VOICE = 3;
  static constexpr int TOTAL_FEMALE_CHARGE_VOICE = 3;
  /// Music volume lost per second while it fades out (the menu's fade takes a second).
  static constexpr float MUSIC_FADE_SPEED = 1.0f;

  eng::Ref<eng::AudioSource> m_audioSource;
  eng::Ref<eng::AudioSource> m_audioSourceSpinWheel;
  eng::Ref<eng::AudioSource> m_musicSource;

  std::string m_btnClick = "Sounds/btn_click";
  std::string m_spinWheel = "Sounds/spin_wheel";
  std::string m_btnSpinClick = "Sounds/btn_spin_click";
  std::string m_curtainSlide = "Sounds/curtain_slide";
  std::string m_popupWindow = "Sounds/popup_window";
  std::string m_collectableMemento = "Sounds/collectable_memento";
  std::array<std::string, TOTAL_MALE_CHARGE_VOICE> m_maleChargeVoice{
      "Sounds/charge_voice_male_1", "Sounds/charge_voice_male_2", "Sounds/charge_voice_male_3"};
  std::array<std::string, TOTAL_FEMALE_CHARGE_VOICE> m_femaleChargeVoice{
      "Sounds/charge_voice_female_1", "Sounds/charge_voice_female_2", "Sounds/charge_voice_female_3"};
  std::string m_levelUnlock = "Sounds/level_unlock";
  std::string m_locationUnlock = "Sounds/location_unlock";
  std::string m_spinWheelCoin = "Sounds/spin_wheel_coin";
  std::string m_spinWheelVoltage = "Sounds/spin_wheel_voltage";
  std::string m_spinWheelEntry = "Sounds/spin_wheel_entry";
  std::string m_spinWheelNoReward = "Sounds/spin_wheel_no_reward";

  /// The manager of the engine's menu scene, or null (no menu scene runs, or it is gone).
  static AudioManagerMenu* Instance(const eng::Engine& engine);

  void Awake() override;

  void PlayBtnClick() { PlayOneShot(m_btnClick); }
  void PlaySpinBtnClick() { PlayOneShot(m_btnSpinClick); }
  void PlayCurtainSlide() { PlayOneShot(m_curtainSlide); }
  void PlayPopupWindow() { PlayOneShot(m_popupWindow); }
  void PlayMemento() { PlayOneShot(m_collectableMemento); }
  void PlayLevelUnlock() { PlayOneShot(m_levelUnlock); }
  void PlayLocationUnlock() { PlayOneShot(m_locationUnlock); }
  void PlaySpinwheelCoin() { PlayOneShot(m_spinWheelCoin); }
  void PlaySpinwheelVoltage() { PlayOneShot(m_spinWheelVoltage); }
  void PlaySpinwheelEntry() { PlayOneShot(m_spinWheelEntry); }
  void PlaySpinwheelNoReward() { PlayOneShot(m_spinWheelNoReward); }
  /// One of the three voices of the blue charge (colour 2) or of the red one (any other), at once.
  void PlayChargeVoice(int chargeColor);
  /// The wheel's clicking, once, on its own source.
  void PlaySpinWheel();
  void SetSpinWheelVolume(float vol);

  /// Starts the menu music loop (at full volume).
  void PlayMusic();
  /// Fades the music out over a second (a routine).
  void FadeOutMusic();
  /// Activates (status not 0) or deactivates the effect and spin-wheel sources.
  void SetSfxPlayerStatus(int status);
  /// Activates (status not 0) or deactivates the music source.
  void SetMusicPlayerStatus(int status);

  /// The clips that sounded, oldest first (tests and scripts read what the player heard).
  const std::vector<std::string>& PlayedClips() const { return m_playedClips; }

 private:
  void PlayOneShot(const std::string& clip);
  void Remember(const std::string& clip);

  std::vector<std::string> m_playedClips;
};

}  // namespace lk
