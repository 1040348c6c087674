// Reading the level folders for the load list, and narrowing it to a typed text.
#include "editor/LevelList.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>
#include <tuple>

#include "editor/LevelName.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

/// The names of the level files of a folder that can be typed.
std::vector<std::string> NamesIn(const std::string& folder, int maxChars) {
  // An empty folder name gives an empty list before the file system is asked.
  std::vector<std::string> names;
  std::error_code ec;
  if (folder.empty()) return names;
  // Errors arrive in ec rather than as exceptions: a folder that cannot be opened gives an empty
  // list, and a failure while stepping ends the loop with the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    // Kept apart from ec, so that an entry whose type cannot be read is skipped without ending the
    // loop.
    std::error_code typeError;
    if (path.extension() != ".txt" || !it->is_regular_file(typeError)) continue;
    std::string name = path.stem().string();
    if (LevelNameProblem(name, maxChars).empty()) names.push_back(std::move(name));
  }
  return names;
}

/// Play order: the tutorial levels, then level number and objective, then anything else by name.
auto PlayOrder(const std::string& name) {
  int number = 0, variant = 0, used = 0;
  if (name.size() == 3 && name[1] == '_' && std::isalpha(static_cast<unsigned char>(name[0])))
    return std::tuple(0, 0, 0, name);
  // %n stores how many characters were read and is not counted in the result, so 2 means both
  // numbers were found. "10_2" gives (1, 10, 2) and sorts after "2_1" because numbers are
  // compared; "1_2x" leaves a character unread and falls through to the names.
  if (std::sscanf(name.c_str(), "%d_%d%n", &number, &variant, &used) == 2 && used == static_cast<int>(name.size()))
    return std::tuple(1, number, variant, std::string());
  return std::tuple(2, 0, 0, name);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values, hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::vector<LevelListEntry> ListLevels(const std::string& playersFolder, const std::string& shippedFolder,
                                       int maxChars) {
  std::vector<std::string> players = NamesIn(playersFolder, maxChars);
  std::vector<std::string> shipped = NamesIn(shippedFolder, maxChars);
  std::sort(players.begin(), players.end());
  std::sort(shipped.begin(), shipped.end(),
            [](const std::string& a, const std::string& b) { return PlayOrder(a) < PlayOrder(b); });
  // Copied before the loop below moves the strings out of players.
  const std::set<std::string> own(players.begin(), players.end());
  std::vector<LevelListEntry> entries;
  for (std::string& name : players) entries.push_back({std::move(name), true});
  for (std::string& name : shipped)
    if (!own.contains(name)) entries.push_back({std::move(name), false});
  return entries;
}

std::vector<LevelListEntry> FilterLevels(const std::vector<LevelListEntry>& entries, std::string_view text) {
  const std::string wanted = Lower(text);
  std::vector<LevelListEntry> found;
  // An empty text is found at position 0 of every name, so it keeps the whole list.
  for (const LevelListEntry& entry : entries)
    if (Lower(entry.name).find(wanted) != std::string::npos) found.push_back(entry);
  return found;
}

}  // namespace lk
