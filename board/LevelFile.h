// A level file read into records and checked, before anything is built from it. The text is one
// comma-separated record per line; a broken file yields one clear message naming the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lk {

struct LevelRecord {
  std::string keyword;
  std::vector<double> values;  ///< the numeric fields after the keyword, as many as the record reads
  int line = 0;                ///< 1-based line in the file
  int Int(size_t i) const { return static_cast<int>(values[i]); }
  float Float(size_t i) const { return static_cast<float>(values[i]); }
};

struct LevelFile {
  int gridType = -1;
  /// Battery slots: 8 on the small board, 10 on the tall one.
  int batteryCount = 0;
  std::vector<int> batteryColors;
  std::vector<int> batteryVolts;
  std::vector<int> hints;
  bool hasHints = false;
  /// Every record that builds something, in file order (GRID_TYPE included; the battery
  /// arrays and HINTS are kept in the fields above).
  std::vector<LevelRecord> records;
  /// Empty when the file is sound; otherwise "<name>:<line>: <what is wrong>".
  std::string error;
  /// Lines read but not understood (an unknown keyword), one message each in the same form;
  /// they do not stop the level from loading.
  std::vector<std::string> warnings;
};

/// Reads and checks a level's text; name is used in the message of a broken file.
LevelFile ParseLevelFile(std::string_view text, const std::string& name);

/// The number of fields after the keyword that a record reads (-1 for an unknown keyword).
int RecordFieldCount(std::string_view keyword);

}  // namespace lk
