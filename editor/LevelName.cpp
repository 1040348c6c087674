/*
 * Checks level names and builds their paths; LevelFilePath checks nothing itself, so names must
 * pass LevelNameProblem first.
 */
#include "editor/LevelName.h"

#include <filesystem>

namespace lk {

namespace {
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
}  // namespace

std::string LevelNameProblem(std::string_view name, int maxChars) {
  // A lone "?" counts as nothing typed and gets the same message as an empty name.
  if (name.empty() || name == "?") return "Type a level name first";
  if (static_cast<int>(name.size()) > maxChars)
    return "A level name has at most " + std::to_string(maxChars) + " characters";
  for (char c : name)
    if (!IsNameChar(c)) return "A level name may only hold letters, digits, _ and -";
  return "";
}

std::string LevelFilePath(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder) / (name + ".txt")).string();
}

}  // namespace lk
