// The program's arguments: a command and its flags, read once and checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lk {

struct Options {
  enum class Command { Play, Shot, Sim, Script };
  Command command = Command::Play;
  /// The level to open ("12_1", "a_1" or a path to a .txt file); empty = the game's own start.
  std::string level;
  std::string dataDir;
  /// The player's own levels (the editor's files), looked in before the shipped ones; empty = the
  /// "levels" folder of the data folder.
  std::string levelsDir;
  /// Open the level editor instead of a level (a --level given is loaded into it).
  bool editor = false;
  uint64_t seed = 0;  ///< 0 = a fresh seed from the clock
  bool seedGiven = false;
  int windowWidth = 540;
  int windowHeight = 960;
  bool windowGiven = false;  ///< --window was given: its size wins over the one kept from the last run
  bool fullscreen = false;
  /// The window's renderer: "" = the one that fits the machine, "software" or "gpu".
  std::string renderer;
  /// Say at start which renderer draws the window.
  bool verbose = false;
  int lang = -1;
  /// The objective to play (1 general, 2 coloured, 3 timer); 0 = the one the level's file implies.
  int objective = 0;
  /// For a level given as a path: the shipped level it plays as ("12_2"); empty = level 1.
  std::string as;
  // sim
  std::string taps;
  bool json = false;
  bool hintMode = false;
  /// The outside services: "desktop" (the real ones of this machine) or "test" (grant at once).
  std::string services = "desktop";
  // script
  std::string scriptFile;
  // shot (and script: the folder of its pictures)
  std::string out;
  int frames = 150;
  int shotWidth = 1080;
  int shotHeight = 1920;
  /// Text keys to draw over the shot in real text widgets (a proofreading sheet); empty = none.
  std::vector<std::string> texts;
};

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;  ///< one line when the arguments are wrong
  bool help = false;
  bool version = false;  ///< --version: print the version and stop
};

ParsedOptions ParseOptions(int argc, char** argv);
/// The usage text printed by --help.
const char* UsageText();
/// A level name is letters, digits, "_" and "-"; anything else must be a path to a .txt file.
bool IsLevelName(const std::string& level);

}  // namespace lk
