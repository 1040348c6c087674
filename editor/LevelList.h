// The levels the editor can load: the player's own (from the levels folder) and the shipped ones,
// in the order a designer looks for them, and the part of them a typed text picks out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lk {

struct LevelListEntry {
  std::string name;
  bool players = false;  ///< the player's own file (a shipped name then means the player's copy)
  bool operator==(const LevelListEntry&) const = default;
};

/// The player's levels first, by name, then the shipped ones not hidden by a copy of the player's,
/// in play order (a_1, b_1, 1_1, 1_2, 2_1 ...). Only files whose names can be typed are listed.
std::vector<LevelListEntry> ListLevels(const std::string& playersFolder, const std::string& shippedFolder,
                                       int maxChars);

/// The entries whose names hold the text (letters of either case alike), in list order.
std::vector<LevelListEntry> FilterLevels(const std::vector<LevelListEntry>& entries, std::string_view text);

}  // namespace lk
