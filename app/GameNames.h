// The game's own names that it hands to the engine: the window's title and the folder of the
// player's data (under the XDG data folder).
#pragma once

namespace lk {

inline constexpr const char* GAME_TITLE = "Lumen Knot";
inline constexpr const char* DATA_FOLDER_NAME = "lumen-knot";

}  // namespace lk
