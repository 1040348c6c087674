// The player's data folder, after the XDG base-directory rules.
#include "engine/prefs/DataDir.h"

#include <cstdlib>
#include <filesystem>

namespace eng {

namespace {
constexpr const char* kFolderName = "lumen-knot";
constexpr const char* kPreferenceFileName = "preferences.sqlite3";

/// The variable's value when it is an absolute path (the XDG rules ignore relative ones).
const char* AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}
}  // namespace

std::string DefaultDataDir() {
  namespace fs = std::filesystem;
  if (const char* dataHome = AbsoluteFromEnv("XDG_DATA_HOME")) return (fs::path(dataHome) / kFolderName).string();
  if (const char* home = AbsoluteFromEnv("HOME")) return (fs::path(home) / ".local" / "share" / kFolderName).string();
  return kFolderName;
}

std::string DataDir(const std::string& chosen) { return chosen.empty() ? DefaultDataDir() : chosen; }

std::string PreferenceFilePath(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / kPreferenceFileName).string();
}

std::string LevelsDirPath(const std::string& dataDir) { return (std::filesystem::path(dataDir) / "levels").string(); }

}  // namespace eng
