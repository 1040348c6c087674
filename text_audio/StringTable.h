// The translators' table of texts (assets/text/strings.csv): one row per key, one column per
// language, UTF-8. It is read whole and checked whole, so a missing or empty text is reported by
// key and language instead of showing up as a blank on some screen.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Resources;
}

namespace lk {

inline constexpr int kLanguageCount = 7;
/// The language columns, in language order; they are also the localised pictures' folder names.
inline constexpr std::array<const char*, kLanguageCount> kLanguageColumns = {
    "English", "German", "French", "Spanish", "Russian", "Japanese", "Chinese_Simplified"};
/// Where the table lives among the resources.
inline constexpr const char* kStringTableResource = "Text/strings.csv";

struct StringTable {
  /// The texts of each key, by language number.
  std::map<std::string, std::array<std::string, kLanguageCount>, std::less<>> texts;
  /// Keys in the order of the file.
  std::vector<std::string> keys;
  /// What is wrong with the file, one line each ("line 12: m_strReset has no German text").
  std::vector<std::string> problems;

  /// The text of a key in a language; nullopt when the key or the language is unknown.
  std::optional<std::string_view> Text(std::string_view key, int language) const;
};

/// Reads the table from CSV text (RFC 4180 quoting; "\n" written in a cell is a line break; a
/// first column header "key", then a "where" column for translators, then the seven languages).
/// Every row must name a key once and give a non-empty text in every language.
StringTable ParseStringTable(std::string_view csv);

/// The game's table from its resources; a missing file is one problem.
StringTable LoadStringTable(const eng::Resources& resources);

}  // namespace lk
