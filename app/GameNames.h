// The game's own names that it hands to the engine: the window's title, the folder of the
// player's data (under the XDG data folder) and the mark in its preference store's file header.
#pragma once

#include <cstdint>

namespace lk {

inline constexpr const char* GAME_TITLE = "Lumen Knot";
inline constexpr const char* DATA_FOLDER_NAME = "lumen-knot";
/// "LKPR": the store opens only a file that carries it, so another program's database is never
/// read as progress. Every player's store carries it: it never changes.
inline constexpr int32_t STORE_MARK = 0x4C4B5052;

}  // namespace lk
