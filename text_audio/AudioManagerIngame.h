// The game scene's sound manager: every sound of the level is played through its named
// operations, so that the clips, the sound and music switches and the rules that keep voices
// from talking over each other live in one place.
//
// One-shot effects share one source (they overlap freely); the charger loop, the loop of an
// over-stretched string and the music each have their own. Switching effects off deactivates the
// effect and loop sources, so every later play is silent until they are switched on again.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
class Engine;
}  // namespace eng

namespace lk {

class AudioManagerIngame : public eng::Component {
 public:
  static constexpr int TOTAL_MALE_CHARGE_VOICE = 3;
  static constexpr int TOTAL_FEMALE_CHARGE_VOICE = 3;
  /// Seconds a started voice counts as playing (for both the charges and the insulators).
  static constexpr float VOICE_PLAYING_TIME = 2.0f;
  /// A charge speaks again only after a random pause in this range (seconds).
  static constexpr float CHARGE_VOICE_PAUSE_MIN = 4.0f;
  static constexpr float CHARGE_VOICE_PAUSE_MAX = 6.0f;
  /// Insulators do not growl during the first seconds of a level.
  static constexpr float INSULATOR_ANGRY_QUIET_TIME = 3.0f;
  /// Music volume lost per second while it fades out.
  static constexpr float MUSIC_FADE_SPEED = 1.4f;
  /// How many of the last clips that sounded are remembered.
  static constexpr std::size_t PLAYED_CLIPS_KEPT = 32;

  // Sources: child objects of the manager, made at creation.
  eng::Ref<eng::AudioSource> m_audioSource;
  eng::Ref<eng::AudioSource> m_audioSourceLooping_Charger;
  eng::Ref<eng::AudioSource> m_audioSourceLooping_Cable;
  eng::Ref<eng::AudioSource> m_musicSource;

  // Clips, by resource path.
  std::array<std::string, TOTAL_MALE_CHARGE_VOICE> m_maleChargeVoice{
      "Sounds/charge_voice_male_1", "Sounds/charge_voice_male_2", "Sounds/charge_voice_male_3"};
  std::array<std::string, TOTAL_FEMALE_CHARGE_VOICE> m_femaleChargeVoice{
      "Sounds/charge_voice_female_1", "Sounds/charge_voice_female_2", "Sounds/charge_voice_female_3"};
  std::string m_chargeExplode = "Sounds/charge_explode";
  std::string m_batteryDie = "Sounds/battery_die";
  std::string m_batteryRevive = "Sounds/battery_revive";
  std::string m_batteryTap = "Sounds/battery_tap";
  std::string m_batteryChargerLooping = "Sounds/battery_charger_loop";
  std::string m_insualtorKill = "Sounds/insulator_kill";
  std::string m_insualtorSurprise = "Sounds/insulator_surprise";
  std::string m_insualtorAngry = "Sounds/insulator_angry";
  std::string m_insulatorLaugh = "Sounds/insulator_laugh";
  std::string m_cableBreak = "Sounds/cable_break";
  std::string m_conductorTeleport = "Sounds/conductor_teleport";
  std::string m_semiconductorSuction = "Sounds/semiconductor_suction";
  std::string m_collectableStar = "Sounds/collectable_star";
  std::string m_collectableCoin = "Sounds/collectable_coin";
  std::string m_collectableMemento = "Sounds/collectable_memento";
  std::string m_collectableVoltage = "Sounds/collectable_voltage";
  std::string m_collectableStarEntry = "Sounds/collectable_star_entry";
  std::string m_gameWon = "Sounds/game_won";
  std::string m_winTrophy = "Sounds/win_trophy";
  std::string m_nodeDisconnect = "Sounds/node_disconnect";
  std::string m_loneChargeAttract = "Sounds/lone_charge_attract";
  std::string m_loneChargeRepel = "Sounds/lone_charge_repel";
  std::string m_coinReward = "Sounds/coin_reward";
  std::string m_cageOpen = "Sounds/cage_open";
  std::string m_btnClick = "Sounds/btn_click";
  std::string m_curtainSlide = "Sounds/curtain_slide";
  std::string m_psychoMovement = "Sounds/psycho_movement";
  std::string m_timeUp = "Sounds/time_up";
  std::string m_timerTick = "Sounds/timer_tick";

  /// The manager of the running game scene (the one created last), or null.
  static AudioManagerIngame* Instance(const eng::Engine& engine);

  /// Earliest game time for the next charge voice.
  float m_nextChargeVoiceStamp = 0;
  /// Game time of creation.
  float m_startTimestamp = 0;
  /// An insulator voice started less than VOICE_PLAYING_TIME ago.
  bool m_insulatorVoicePlaying = false;
  /// A charge voice started less than VOICE_PLAYING_TIME ago.
  bool m_chargeVoicePlaying = false;

  void Awake() override;
  /// Applies the stored sound and music switches.
  void Start() override;

  // One-shot effects.
  void PlayBtnClick() { PlayOneShot(m_btnClick); }
  void PlayBatteryTap() { PlayOneShot(m_batteryTap); }
  void PlayBatteryDie() { PlayOneShot(m_batteryDie); }
  void PlayBatteryRevive() { PlayOneShot(m_batteryRevive); }
  void PlayInsulatorKill() { PlayOneShot(m_insualtorKill); }
  void PlayInsulatorLaugh() { PlayOneShot(m_insulatorLaugh); }
  void PlayCableBreak() { PlayOneShot(m_cableBreak); }
  void PlayConductorTeleport() { PlayOneShot(m_conductorTeleport); }
  void PlaySemiconductorSuction() { PlayOneShot(m_semiconductorSuction); }
  void PlayStarEntry() { PlayOneShot(m_collectableStarEntry); }
  void PlayGameWon() { PlayOneShot(m_gameWon); }
  void PlayNodeDisconnect() { PlayOneShot(m_nodeDisconnect); }
  void PlayLoneChargeAttract() { PlayOneShot(m_loneChargeAttract); }
  void PlayLoneChargeRepel() { PlayOneShot(m_loneChargeRepel); }
  void PlayCoinReward() { PlayOneShot(m_coinReward); }
  void PlayTrophyWin() { PlayOneShot(m_winTrophy); }
  void PlayCageOpen() { PlayOneShot(m_cageOpen); }
  void PlayCurtainSlide() { PlayOneShot(m_curtainSlide); }
  void PlayPsychoMovement() { PlayOneShot(m_psychoMovement); }
  void PlayTimerTick() { PlayOneShot(m_timerTick); }
  void PlayTimeUp() { PlayOneShot(m_timeUp); }
  /// 1 star, 2 coin, 3 memento, 4 volts; any other type plays nothing.
  void PlayCollectable(int type);

  // Voices.
  /// The blue charge's voice for colour 2, the red one's for any other; at most once every 4 to
  /// 6 s, and never while a charge or an insulator voice is playing.
  void PlayChargeVoice(int chargeColor);
  void EnableChargeVoice() { m_chargeVoicePlaying = false; }
  void EnableInsulatorVoice() { m_insulatorVoicePlaying = false; }
  /// Not while a voice is playing.
  void PlayInsulatorSurprise();
  /// Not while a voice is playing, nor in the first seconds of the level.
  void PlayInsulatorAngry();
  /// Calls PlayInsulatorLaugh by name after delay seconds.
  void PlayInsulatorLaughDelayed(float delay);
  /// Plays the explosion after delay seconds (a routine, so a scene change cancels it).
  void PlayChargeExplode(float delay);

  // Loops and music.
  void PlayChargerLooping();
  void StopChargerLooping();
  void PlayCableLooping();
  void StopCableLooping();
  /// Deactivates both loop sources (the level is over).
  void StopLoopingAudioSources();
  void PlayMusic();
  /// Fades the music source out over about 0.7 s (a routine).
  void FadeOutMusic();
  /// Activates (status not 0) or deactivates the effect source and both loop sources.
  void SetSfxPlayerStatus(int status);
  /// Activates (status not 0) or deactivates the music source.
  void SetMusicPlayerStatus(int status);
  /// Reads "sfx_status" and "music_status": effects off when 0; music started when on, else off.
  void ApplyStoredSwitches();

  /// The last clips that sounded, that is that the engine gave a voice (at most
  /// PLAYED_CLIPS_KEPT, oldest first).
  const std::deque<std::string>& PlayedClips() const { return m_playedClips; }
  /// How many clips have sounded since creation.
  std::size_t PlayCount() const { return m_playCount; }

 private:
  eng::Ref<eng::AudioSource> CreateSource(const char* name, const std::string& clip, bool loop);
  void PlayOneShot(const std::string& clip);
  /// Starts a loop source unless it is already running.
  void StartLoop(eng::AudioSource* source);
  void Remember(const std::string& clip);
  /// Voices of the insulators: gated like the charge voice, without its pause.
  void PlayInsulatorVoice(const std::string& clip);
  float Now() const { return static_cast<float>(Time()); }
  eng::Routine ChargeExplodeAfter(float delay);
  eng::Routine FadeOutMusicRoutine();

  std::deque<std::string> m_playedClips;
  std::size_t m_playCount = 0;
};

}  // namespace lk
