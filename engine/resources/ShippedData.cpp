// Finds the shipped data from where the running program lives.
#include "engine/resources/ShippedData.h"

namespace fs = std::filesystem;

namespace eng {

namespace {

/// Whether the folder of level resources ("Levels/...") holds a level file: the engine knows no
/// level by name.
bool HoldsLevels(const fs::path& assetsDir) {
  std::error_code ec;
  for (fs::directory_iterator it(assetsDir / "levels", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".txt" && it->is_regular_file(ec)) return true;
  return false;
}

fs::path RunningProgramDir() {
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : program.parent_path();
}

}  // namespace

ShippedData FindShippedData(const fs::path& programDir) {
  // Installed: <prefix>/bin/<program> and the data folder the build names under <prefix>/share hold
  // everything, sounds too.
  if (!programDir.empty()) {
    fs::path installed = (programDir / LK_INSTALLED_DATA_FROM_BIN).lexically_normal();
    if (HoldsLevels(installed)) return {installed.string(), installed.string(), true, true};
  }
  // A build tree: the sources' assets and the build's generated files.
  return {LK_ASSETS_DIR, LK_GENERATED_DIR, false, HoldsLevels(LK_ASSETS_DIR)};
}

const ShippedData& ProgramData() {
  static const ShippedData data = FindShippedData(RunningProgramDir());
  return data;
}

}  // namespace eng
