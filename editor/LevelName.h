// The name typed for saving or loading a level becomes a file name, so it is checked first: only
// letters, digits, "_" and "-", at most eight of them. Such a name can only name a file directly
// inside the levels folder.
#pragma once

#include <string>
#include <string_view>

namespace lk {

/// What is wrong with a typed level name, or "" when it can be used.
std::string LevelNameProblem(std::string_view name, int maxChars);

/// The level file of a checked name inside a folder ("<folder>/<name>.txt").
std::string LevelFilePath(const std::string& folder, const std::string& name);

}  // namespace lk
