// The player's data folder, after the XDG base-directory rules.
#include "engine/prefs/DataDir.h"

#include <cstdlib>
#include <filesystem>

namespace eng {

namespace {
constexpr const char* kPreferenceFileName = "preferences.sqlite3";

/// The variable's value when it is an absolute path (the XDG rules ignore relative ones).
const char* AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}
}  // namespace

std::string DefaultDataDir(std::string_view folderName) {
  namespace fs = std::filesystem;
  if (const char* dataHome = AbsoluteFromEnv("XDG_DATA_HOME")) return (fs::path(dataHome) / folderName).string();
  if (const char* home = AbsoluteFromEnv("HOME")) return (fs::path(home) / ".local" / "share" / folderName).string();
  return std::string(folderName);
}

std::string DataDir(const std::string& chosen, std::string_view folderName) {
  return chosen.empty() ? DefaultDataDir(folderName) : chosen;
}

std::string PreferenceFilePath(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / kPreferenceFileName).string();
}

std::string LevelsDirPath(const std::string& dataDir) { return (std::filesystem::path(dataDir) / "levels").string(); }

std::string RasterFolderPath(const std::string& dataDir) {
  return (std::filesystem::path(dataDir) / "rasters").string();
}

}  // namespace eng
