// Finds the shipped data from where the running program lives.
#include "engine/resources/ShippedData.h"

namespace fs = std::filesystem;

namespace eng {

namespace {

bool HoldsLevels(const fs::path& assetsDir) {
  std::error_code ec;
  return fs::is_regular_file(assetsDir / "levels" / "1_1.txt", ec);
}

fs::path RunningProgramDir() {
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : program.parent_path();
}

}  // namespace

ShippedData FindShippedData(const fs::path& programDir) {
  // Installed: <prefix>/bin/lumenknot and <prefix>/share/lumen-knot hold everything, sounds too.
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
