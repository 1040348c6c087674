// Where the game keeps the player's files (the preference store, the player's own levels, the kept rasters).
#pragma once

#include <string>
#include <string_view>

namespace eng {

/// $XDG_DATA_HOME/<folderName> when that variable holds an absolute path, otherwise
/// $HOME/.local/share/<folderName>, otherwise <folderName> in the working folder. The game names
/// its folder.
std::string DefaultDataDir(std::string_view folderName);
/// The folder the player chose (--data-dir), or the default one when the choice is empty.
std::string DataDir(const std::string& chosen, std::string_view folderName);
/// The preference store's file inside a data folder.
std::string PreferenceFilePath(const std::string& dataDir);
/// The folder of the player's own levels (the level editor's files) inside a data folder.
std::string LevelsDirPath(const std::string& dataDir);
/// The folder of the pictures' rasters kept from one start to the next inside a data folder.
std::string RasterFolderPath(const std::string& dataDir);

}  // namespace eng
