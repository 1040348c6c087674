// Where the game keeps the player's files (the preference store, the player's own levels).
#pragma once

#include <string>

namespace eng {

/// $XDG_DATA_HOME/lumen-knot when that variable holds an absolute path, otherwise
/// $HOME/.local/share/lumen-knot, otherwise "lumen-knot" in the working folder.
std::string DefaultDataDir();
/// The folder the player chose (--data-dir), or the default one when the choice is empty.
std::string DataDir(const std::string& chosen);
/// The preference store's file inside a data folder.
std::string PreferenceFilePath(const std::string& dataDir);
/// The folder of the player's own levels (the level editor's files) inside a data folder.
std::string LevelsDirPath(const std::string& dataDir);

}  // namespace eng
