// Reading the table of texts: CSV records, the header, and a check of every cell.
#include "text_audio/StringTable.h"

#include "engine/resources/Resources.h"

namespace lk {

namespace {

/// One record of the file and the line it starts on.
struct Record {
  int line = 0;
  std::vector<std::string> cells;
};

/// Splits CSV text into records: cells separated by commas, records by line ends; a quoted cell
/// may hold commas, line ends and doubled quotes. A byte-order mark at the start is skipped.
std::vector<Record> ReadRecords(std::string_view csv, std::vector<std::string>& problems) {
  if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
  std::vector<Record> records;
  // A record starts with one empty cell, so cells.back() here and cells[0] in ParseStringTable
  // always exist.
  Record record{1, {""}};
  int line = 1;
  bool quoted = false, wasQuoted = false;
  auto endRecord = [&] {
    // A blank line leaves one empty unquoted cell and is dropped. A line holding just "" is kept,
    // and later reported as a row without a key.
    if (!(record.cells.size() == 1 && record.cells[0].empty() && !wasQuoted)) records.push_back(record);
    // The caller has already counted the line end, so the new record gets the number of the line
    // it starts on.
    record = {line, {""}};
    wasQuoted = false;
  };
  for (size_t i = 0; i < csv.size(); ++i) {
    char c = csv[i];
    if (quoted) {
      // Two quotes inside a quoted cell give one: "a ""b""" is read as a "b".
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
        record.cells.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        // Line breaks inside a cell are counted too, so that later records still report their true
        // line in the file.
        if (c == '\n') ++line;
        record.cells.back() += c;
      }
    } else if (c == '"' && record.cells.back().empty()) {
      // A quote opens a quoted cell only while the cell is empty. Further on it is an ordinary
      // character, so 5" stays 5".
      quoted = wasQuoted = true;
    } else if (c == ',') {
      record.cells.emplace_back();
    } else if (c == '\n' || c == '\r') {
      // A Windows line end is taken as one, otherwise each would count as two lines.
      if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
      ++line;
      endRecord();
    } else {
      record.cells.back() += c;
    }
  }
  if (quoted) problems.push_back("line " + std::to_string(record.line) + ": a quoted text is never closed");
  // Stores a last record that has no line end after it. If the file does end with one, the record
  // is blank and is dropped.
  endRecord();
  return records;
}

/// The two characters \n written in a cell stand for a line break.
std::string Unescape(const std::string& cell) {
  std::string out;
  for (size_t i = 0; i < cell.size(); ++i) {
    // Only a backslash followed by n is replaced; any other backslash is kept as written.
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += cell[i];
    }
  }
  return out;
}

bool HeaderIsRight(const std::vector<std::string>& cells) {
  // The size is checked first, at 2 + 7 = 9 cells, because the comparisons index into the cells.
  if (cells.size() != 2 + kLanguageCount || cells[0] != "key" || cells[1] != "where") return false;
  for (int l = 0; l < kLanguageCount; ++l)
    if (cells[2 + l] != kLanguageColumns[l]) return false;
  return true;
}

std::string ExpectedHeader() {
  std::string header = "key,where";
  for (const char* column : kLanguageColumns) header += std::string(",") + column;
  return header;
}

}  // namespace

std::optional<std::string_view> StringTable::Text(std::string_view key, int language) const {
  if (language < 0 || language >= kLanguageCount) return std::nullopt;
  auto it = texts.find(key);
  if (it == texts.end()) return std::nullopt;
  // The view points into the table's own string, so it must not outlive the table or that entry.
  return std::string_view(it->second[language]);
}

StringTable ParseStringTable(std::string_view csv) {
  StringTable table;
  std::vector<Record> records = ReadRecords(csv, table.problems);
  // With a wrong header the columns cannot be matched to languages, so no row is read and the
  // table stays without texts.
  if (records.empty() || !HeaderIsRight(records[0].cells)) {
    table.problems.push_back("line 1: the header must read " + ExpectedHeader());
    return table;
  }
  for (size_t r = 1; r < records.size(); ++r) {
    const Record& record = records[r];
    const std::string at = "line " + std::to_string(record.line) + ": ";
    const std::string& key = record.cells[0];
    // A faulty row is reported and skipped, and reading goes on, so one pass lists the problems of
    // the whole file. The key is checked first because the later messages name it.
    if (key.empty()) {
      table.problems.push_back(at + "a row without a key");
      continue;
    }
    // This must come before the loop below, which reads cells up to index 8.
    if (record.cells.size() != 2 + kLanguageCount) {
      table.problems.push_back(at + key + " has " + std::to_string(record.cells.size()) + " cells instead of " +
                               std::to_string(2 + kLanguageCount));
      continue;
    }
    // The first row of a key wins.
    if (table.texts.count(key)) {
      table.problems.push_back(at + key + " appears twice");
      continue;
    }
    std::array<std::string, kLanguageCount> texts;
    for (int l = 0; l < kLanguageCount; ++l) {
      texts[l] = Unescape(record.cells[2 + l]);
      // An empty text is reported but the row is still stored, so Text returns an empty string for
      // it, not nullopt.
      if (texts[l].empty()) table.problems.push_back(at + key + " has no " + kLanguageColumns[l] + " text");
    }
    table.keys.push_back(key);
    table.texts.emplace(key, std::move(texts));
  }
  return table;
}

StringTable LoadStringTable(const eng::Resources& resources) {
  std::optional<std::string> csv = resources.LoadText(kStringTableResource);
  if (!csv) {
    StringTable table;
    table.problems.push_back(std::string("the table of texts ") + kStringTableResource + " is missing from " +
                             resources.AssetsDir());
    return table;
  }
  return ParseStringTable(*csv);
}

}  // namespace lk
