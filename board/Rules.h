// The rule constants of the board in one place: cell spacing, the distances at which pieces act,
// the string's limits and the durations of moves. The game and the solver's model both read
// them here, so the two cannot drift apart.
#pragma once

namespace lk {

/// Scene units between the centres of neighbouring cells.
inline constexpr float CELL_SPACING = 2.0f;

/// The board: 6 columns; 6 rows and 8 battery slots for grid type 1, else 9 rows and 10 slots.
inline constexpr int BOARD_COLUMNS = 6;
inline constexpr int MAX_BOARD_ROWS = 9;
inline constexpr int MAX_BATTERY_SLOTS = 10;
constexpr int BoardRows(int gridType) { return gridType == 1 ? 6 : MAX_BOARD_ROWS; }
constexpr int BatterySlots(int gridType) { return gridType == 1 ? 8 : MAX_BATTERY_SLOTS; }
/// A battery holds at most this many volts (-1: it never runs out).
inline constexpr int MAX_VOLTS = 6;

/// An insulator kills a charge closer than this to its centre, and turns angry within the second.
inline constexpr float INSULATOR_COLLISION_DIST = 1.96f;
inline constexpr float INSULATOR_ANGRY_DIST = 4.0f;
/// A charge picks up a collectable closer than this.
inline constexpr float COLLECTABLE_COLLISION_DIST = 0.8f;
/// A lone charge kills a charge that comes this close to its centre; the radius of its body.
inline constexpr float LONE_CHARGE_DEATH_DISTANCE = 0.2f;
inline constexpr float LONE_CHARGE_MAIN_RADIUS = 0.75f;

/// A segment of the string vibrates when longer than the first and breaks beyond the second.
inline constexpr float VIBRATION_BEGIN_LENGTH = 8.0f;
inline constexpr float VIBRATION_BREAK_LENGTH = 10.0f;

/// A charge's one-cell move or bump.
inline constexpr float CHARGE_MOVE_SECONDS = 0.3f;
/// A semiconductor's half-cell step.
inline constexpr float SEMI_STEP_SECONDS = 0.2f;
/// Each leg of a ride through a translator, and through a bender.
inline constexpr float TRANSLATOR_LEG_SECONDS = 0.22f;
inline constexpr float BENDER_LEG_SECONDS = 0.2f;
/// A level switches to play this long after its start.
inline constexpr float START_PLAY_SECONDS = 1.8f;
/// A tap refused only because a charge's animation is blending is kept this long and played then.
inline constexpr float KEPT_TAP_SECONDS = 0.3f;

/// The fixed step of headless play and of the solver's timing.
inline constexpr int FRAMES_PER_SECOND = 60;
/// The number of whole frames nearest to a duration.
constexpr int FramesOf(float seconds) { return static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5f); }

}  // namespace lk
