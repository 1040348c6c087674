/*
 * Holds the table that pairs each clip's name with its kind, level offset and render function, and
 * turns one entry into a finished track. Catalogue() hands out the table, and MakeClip() takes a
 * single entry from it, calls its render function and passes the raw track to the finishing step
 * for its kind. Entries share no state, so clips can be made in any order.
 */
#include "tools/soundgen/Catalogue.h"

#include "tools/soundgen/Finish.h"
#include "tools/soundgen/Recipes.h"

namespace soundgen {

using namespace recipes;
using K = ClipKind;

const std::vector<ClipRecipe>& Catalogue() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference and the entries in it. The voice entries use lambdas because render takes no
  // arguments; having no captures, they convert to the plain function pointer.
  static const std::vector<ClipRecipe> kClips = {
      // Interface
      {"btn_click", K::Effect, -5, BtnClick},
      {"btn_spin_click", K::Effect, -3, BtnSpinClick},
      {"curtain_slide", K::Effect, -4, CurtainSlide},
      {"popup_window", K::Effect, -3, PopupWindow},
      {"timer_tick", K::Effect, -7, TimerTick},
      {"time_up", K::Effect, -1, TimeUp},
      // Board
      {"battery_tap", K::Effect, -1, BatteryTap},
      {"battery_die", K::Effect, -2, BatteryDie},
      {"battery_revive", K::Effect, -1, BatteryRevive},
      {"battery_charger_loop", K::Loop, 0, BatteryChargerLoop},
      {"cable_break", K::Effect, 0, CableBreak},
      {"cable_loop", K::Loop, 0, CableLoop},
      {"conductor_teleport", K::Effect, -2, ConductorTeleport},
      {"semiconductor_suction", K::Effect, -5, SemiconductorSuction},
      {"node_disconnect", K::Effect, -3, NodeDisconnect},
      {"lone_charge_attract", K::Effect, -2, LoneChargeAttract},
      {"lone_charge_repel", K::Effect, -2, LoneChargeRepel},
      {"cage_open", K::Effect, -2, CageOpen},
      {"charge_explode", K::Effect, 0, ChargeExplode},
      {"psycho_movement", K::Effect, -4, PsychoMovement},
      // Rewards
      {"collectable_star", K::Effect, -1, CollectableStar},
      {"collectable_coin", K::Effect, -2, CollectableCoin},
      {"collectable_memento", K::Effect, -1, CollectableMemento},
      {"collectable_voltage", K::Effect, -1, CollectableVoltage},
      {"collectable_star_entry", K::Effect, -4, StarEntry},
      {"coin_reward", K::Effect, -5, CoinReward},
      {"game_won", K::Effect, 0, GameWon},
      {"win_trophy", K::Effect, -1, WinTrophy},
      {"level_unlock", K::Effect, -2, LevelUnlock},
      {"location_unlock", K::Effect, -1, LocationUnlock},
      {"spin_wheel", K::Effect, -4, SpinWheel},
      {"spin_wheel_entry", K::Effect, -2, SpinWheelEntry},
      {"spin_wheel_coin", K::Effect, -2, SpinWheelCoin},
      {"spin_wheel_voltage", K::Effect, -1, SpinWheelVoltage},
      {"spin_wheel_no_reward", K::Effect, -3, SpinWheelNoReward},
      // Voices
      {"charge_voice_male_1", K::Effect, -2, [] { return ChargeVoice(true, 1); }},
      {"charge_voice_male_2", K::Effect, -2, [] { return ChargeVoice(true, 2); }},
      {"charge_voice_male_3", K::Effect, -2, [] { return ChargeVoice(true, 3); }},
      {"charge_voice_female_1", K::Effect, -2, [] { return ChargeVoice(false, 1); }},
      {"charge_voice_female_2", K::Effect, -2, [] { return ChargeVoice(false, 2); }},
      {"charge_voice_female_3", K::Effect, -2, [] { return ChargeVoice(false, 3); }},
      {"insulator_kill", K::Effect, 0, InsulatorKill},
      {"insulator_surprise", K::Effect, -1, InsulatorSurprise},
      {"insulator_angry", K::Effect, -1, InsulatorAngry},
      {"insulator_laugh", K::Effect, -1, InsulatorLaugh},
      // Music
      {"music_menu", K::Music, 0, MenuMusic},
      {"music_game", K::Music, 0, GameMusic},
  };
  return kClips;
}

Track MakeClip(const ClipRecipe& recipe) {
  Track track = recipe.render();
  // Works on a copy of the level, so the shared constants stay as they are. Only the loudness
  // target moves, not the peak ceiling: timer_tick aims at -13 - 7 = -20 dB. For an effect whose
  // gain is already held down by its peak, a small cut may change nothing.
  auto shifted = [&](Level level) {
    level.loudnessDb += recipe.levelDb;
    return level;
  };
  // Music is finished as a loop because the trimming and edge fades of FinishEffect would break
  // its seam. A new kind needs its own case, or its track is returned just as rendered.
  switch (recipe.kind) {
    case ClipKind::Effect: FinishEffect(track, shifted(kEffectLevel)); break;
    case ClipKind::Loop: FinishLoop(track, shifted(kLoopLevel)); break;
    case ClipKind::Music: FinishLoop(track, shifted(kMusicLevel)); break;
  }
  return track;
}

}  // namespace soundgen
