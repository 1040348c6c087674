// A level file read into records and checked, before anything is built from it. The text is one
// comma-separated record per line; a broken file yields one clear message naming the line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board/LevelRecords.h"

namespace lk {

struct LevelRecord {
  LevelPiece piece;
  int line = 0;  ///< 1-based line in the file
  std::string_view Keyword() const { return KeywordOf(piece); }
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

// Bounds of a level file, far above any real level: whatever a file holds, reading and building
// it takes little time and memory, and no sum over its records can overflow.
/// The largest level file (the biggest shipped one is under 1 KB).
inline constexpr size_t kMaxLevelFileBytes = 64 * 1024;
/// Records per cell of the board, on average (pieces, nodes and their art).
inline constexpr int kMaxRecordsPerCell = 4;
/// Taps in all of a level's hints.
inline constexpr int kMaxHintTaps = 1000;
/// Points of one collectable.
inline constexpr int kMaxCollectablePoints = 1000;

/// The most records (GRID_TYPE aside) a level on a board of this size may hold.
int MaxRecords(int rows, int cols);

/// Reads and checks a level's text; name is used in the message of a broken file.
LevelFile ParseLevelFile(std::string_view text, const std::string& name);

/// Reads the level file at path whole, refusing one above kMaxLevelFileBytes without reading it
/// all; on failure returns "" and sets error to one line that begins with name.
std::string ReadLevelFileText(const std::string& path, const std::string& name, std::string& error);

}  // namespace lk
