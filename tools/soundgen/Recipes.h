// Every clip the game plays, one function each, grouped by the file that makes them.
// Each returns the raw mix; the catalogue finishes and names them.
#pragma once

#include "tools/soundgen/Track.h"

namespace soundgen::recipes {

// UiSounds.cpp: buttons, curtain, popups, the countdown.
Track BtnClick();
Track BtnSpinClick();
Track CurtainSlide();
Track PopupWindow();
Track TimerTick();
Track TimeUp();

// BoardSounds.cpp: batteries, string, transport, lone charges, cages, explosion, hint flight.
Track BatteryTap();
Track BatteryDie();
Track BatteryRevive();
Track BatteryChargerLoop();
Track CableBreak();
Track CableLoop();
Track ConductorTeleport();
Track SemiconductorSuction();
Track NodeDisconnect();
Track LoneChargeAttract();
Track LoneChargeRepel();
Track CageOpen();
Track ChargeExplode();
Track PsychoMovement();

// RewardSounds.cpp: collectables, the win, the scoreboard's coins and trophy, unlocks, the wheel.
Track CollectableStar();
Track CollectableCoin();
Track CollectableMemento();
Track CollectableVoltage();
Track StarEntry();
Track CoinReward();
Track GameWon();
Track WinTrophy();
Track LevelUnlock();
Track LocationUnlock();
Track SpinWheel();
Track SpinWheelEntry();
Track SpinWheelCoin();
Track SpinWheelVoltage();
Track SpinWheelNoReward();

// CharacterVoices.cpp: the two charges and the insulators.
Track ChargeVoice(bool male, int variant);  // variant 1..3
Track InsulatorKill();
Track InsulatorSurprise();
Track InsulatorAngry();
Track InsulatorLaugh();

// MenuMusic.cpp, GameMusic.cpp: the two music loops.
Track MenuMusic();
Track GameMusic();

}  // namespace soundgen::recipes
