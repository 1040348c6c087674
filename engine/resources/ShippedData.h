// Where the game's shipped data (levels, art, templates, animations, sounds) is found: beside the
// program in a build tree, under the install prefix once installed. No environment variable.
#pragma once

#include <filesystem>
#include <string>

namespace eng {

struct ShippedData {
  std::string assetsDir;     ///< levels/, prefabs/, sprites/, animations/ ...
  std::string generatedDir;  ///< sounds/ (made at build time)
  bool installed = false;    ///< found under an install prefix rather than in the build tree
  bool found = false;        ///< the shipped levels are there
};

/// The data for a program in programDir: "<programDir>/<relative data folder>" when that holds the
/// shipped levels (an installed program), otherwise the build tree's own folders.
ShippedData FindShippedData(const std::filesystem::path& programDir);
/// The data of the running program (looked up once).
const ShippedData& ProgramData();

}  // namespace eng
