// One battery tap on the solver's board: which charges move and how (a push, a bump, a conductor
// ride, a half-cell step through a semiconductor, a like field's push), what the string does on
// the way (unhooking, picking up, breaking), what catches a charge, which stars are picked up,
// and whether the couple is united at the bulb. Where the game's result hangs on timing (a swinging
// field, a patrol, a star grazed in a fast ride), the tap reports Uncertain instead of guessing.
#pragma once

#include <cstdint>

#include "solver/BoardState.h"

namespace lk::solver {

enum class TapOutcome : uint8_t {
  Moved,      ///< the board is at rest again and play goes on
  Won,        ///< the couple is united at the bulb (the stars picked up are in the state)
  Lost,       ///< a charge was caught or the string broke
  Uncertain,  ///< what happens depends on the player's timing
  Ignored,    ///< the battery takes no tap (a prop, or no volts left)
};

enum class LossCause : uint8_t { None, String, Insulator, LoneCharge };

/// What happened during a tap, for the report of the mechanics a solution uses.
enum TapEvent : uint32_t {
  kEventBump = 1u << 0,
  kEventUnhook = 1u << 1,
  kEventPickUp = 1u << 2,
  kEventConductorSingle = 1u << 3,
  kEventTranslator = 1u << 4,
  kEventBender = 1u << 5,
  kEventConductorBlocked = 1u << 6,
  kEventSemiconductorStep = 1u << 7,
  kEventSemiconductorBlocked = 1u << 8,
  kEventFieldPush = 1u << 9,
  kEventCageOpen = 1u << 10,
  kEventStar = 1u << 11,
  kEventSpentVolt = 1u << 12,
};

struct TapResult {
  TapOutcome outcome = TapOutcome::Ignored;
  LossCause cause = LossCause::None;
  int chargeLost = 0;         ///< 1 red, 2 blue
  const char* why = nullptr;  ///< for Uncertain: what the model cannot tell
  uint32_t events = 0;        ///< TapEvent bits
};

/// Plays one tap on battery slot `slot`; the state becomes the board after it (when Moved or Won).
TapResult ApplyTap(const LevelModel& model, BoardState& state, int slot);

/// The couple stands united at the bulb: both charges on its cell, the string through the bulb
/// node alone.
bool United(const LevelModel& model, const BoardState& state);

/// Both ends of the string are within the breaking length (the check of a board at rest).
bool StringHolds(const LevelModel& model, const BoardState& state);

}  // namespace lk::solver
