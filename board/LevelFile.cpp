#include "board/LevelFile.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace lk {

namespace {

enum class FieldKind { Int, Float };

struct RecordShape {
  std::vector<FieldKind> fields;
  /// Indices of the (row, col) pair of the piece's own cell, checked against the board.
  int cellField = -1;
};

const std::map<std::string_view, RecordShape>& Shapes() {
  using F = FieldKind;
  auto ints = [](int n) { return std::vector<FieldKind>(n, F::Int); };
  static const std::map<std::string_view, RecordShape> shapes = {
      {"GRID_TYPE", {ints(1)}},
      {"CHARGE", {ints(3), 1}},
      {"BULB", {ints(2), 0}},
      {"NODE", {ints(6), 0}},
      {"EMPTY_NODE", {ints(6), 0}},
      {"BLOCKER_2", {ints(4), 0}},
      {"BLOCKER_4", {ints(2), 0}},
      {"COLLECTABLE_COLORED", {ints(4), 0}},
      {"BUTTON_CAGE", {ints(5), 0}},
      {"CAGE_ONLY", {ints(3), 0}},
      {"LONE_CHARGE_STATIC", {{F::Int, F::Int, F::Int, F::Float}, 0}},
      {"LONE_CHARGE_VARY_FIELD", {{F::Int, F::Int, F::Int, F::Float, F::Float}, 0}},
      {"INSULATOR_STATIC", {ints(2), 0}},
      {"INSULATOR_TWO_POINT", {{F::Int, F::Int, F::Int, F::Int, F::Float, F::Float}, 0}},
      {"CONDUCTOR_SINGLE", {ints(2), 0}},
      {"CONDUCTOR_BLOCKER", {ints(4), 0}},
      {"CONDUCTOR_TRANSLATOR", {ints(5), 0}},
      {"CONDUCTOR_BENDER", {ints(7), 0}},
      {"CONDUCTOR_FACE", {{F::Float, F::Float, F::Float}}},
      {"SEMICONDUCTOR_SINGLE", {ints(2), 0}},
      {"SEMICONDUCTOR_BLOCKER", {ints(2), 0}},
      {"SEMICONDUCTOR_TRANSLATOR", {ints(5), 0}},
      {"SEMICONDUCTOR_BODY", {{F::Float, F::Float, F::Float, F::Int}}},
  };
  return shapes;
}

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<int> ParseInt(std::string_view field) {
  field = Trim(field);
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

/// A field as a message quotes it: trimmed, cut short when long, control characters shown as '?'
/// (a level file is outside input and the message goes to a terminal).
std::string Quoted(std::string_view field) {
  constexpr size_t kLongest = 24;
  field = Trim(field);
  std::string shown(field.substr(0, kLongest));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  if (field.size() > kLongest) shown += "...";
  return "'" + shown + "'";
}

/// "CHARGE field 2 'x' is not a whole number": which field of which record, and what it holds.
std::string NotANumber(std::string_view keyword, size_t index, std::string_view field, bool whole) {
  return std::string(keyword) + " field " + std::to_string(index) + " " + Quoted(field) +
         (whole ? " is not a whole number" : " is not a number");
}

std::optional<double> ParseFloat(std::string_view field) {
  field = Trim(field);
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::general);
  if (field.empty() || ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = s.find(separator, start);
    parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

class Checker {
 public:
  Checker(LevelFile& file, const std::string& name) : m_file(file), m_name(name) {}
  bool Fail(int line, const std::string& what) {
    if (m_file.error.empty())
      m_file.error = m_name + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what;
    return false;
  }

 private:
  LevelFile& m_file;
  const std::string& m_name;
};

bool ReadIntArray(const std::vector<std::string_view>& fields, int count, int line, const char* keyword,
                  std::vector<int>& out, Checker& check) {
  if (static_cast<int>(fields.size()) - 1 < count)
    return check.Fail(line, std::string(keyword) + " needs " + std::to_string(count) + " values, found " +
                                std::to_string(fields.size() - 1));
  out.clear();
  for (int i = 1; i <= count; ++i) {
    auto v = ParseInt(fields[i]);
    if (!v) return check.Fail(line, NotANumber(keyword, i, fields[i], true));
    out.push_back(*v);
  }
  return true;
}

}  // namespace

int RecordFieldCount(std::string_view keyword) {
  auto it = Shapes().find(keyword);
  return it == Shapes().end() ? -1 : static_cast<int>(it->second.fields.size());
}

LevelFile ParseLevelFile(std::string_view text, const std::string& name) {
  LevelFile file;
  Checker check(file, name);
  int chargeCount = 0;
  bool hasBulb = false;
  int lineNumber = 0;
  for (std::string_view line : Split(text, '\n')) {
    ++lineNumber;
    std::vector<std::string_view> fields = Split(line, ',');
    // The editor ends records with "," (and CR LF): that empty last field is not a value.
    if (fields.size() > 1 && Trim(fields.back()).empty()) fields.pop_back();
    // The keyword is compared exactly, but a line end of CR LF must not hide the last keyword.
    std::string_view keyword = fields[0];
    if (fields.size() == 1 && !keyword.empty() && keyword.back() == '\r') keyword.remove_suffix(1);

    if (keyword == "BATTERY_COLORS" || keyword == "BATTERY_VOLTS") {
      if (file.gridType == -1) return check.Fail(lineNumber, std::string(keyword) + " comes before GRID_TYPE"), file;
      bool colors = keyword == "BATTERY_COLORS";
      if (!ReadIntArray(fields, file.batteryCount, lineNumber, colors ? "BATTERY_COLORS" : "BATTERY_VOLTS",
                        colors ? file.batteryColors : file.batteryVolts, check))
        return file;
      for (int v : colors ? file.batteryColors : file.batteryVolts) {
        if (colors && (v < 1 || v > 3))
          return check.Fail(lineNumber, "battery colour " + std::to_string(v) + " is not 1, 2 or 3"), file;
        if (!colors && (v < -1 || v > 6))
          return check.Fail(lineNumber, "battery volts " + std::to_string(v) + " are outside -1 to 6"), file;
      }
      continue;
    }
    if (keyword == "HINTS") {
      if (file.gridType == -1) return check.Fail(lineNumber, "HINTS comes before GRID_TYPE"), file;
      file.hints.clear();
      file.hasHints = true;
      for (size_t i = 1; i < fields.size(); ++i) {
        if (fields[i] == "HINTS") continue;
        auto v = ParseInt(fields[i]);
        if (!v) return check.Fail(lineNumber, NotANumber("HINTS", i, fields[i], true)), file;
        file.hints.push_back(*v);
      }
      if (file.hints.size() % 2 != 0) return check.Fail(lineNumber, "HINTS must hold pairs of battery and taps"), file;
      for (size_t i = 0; i < file.hints.size(); i += 2)
        if (file.hints[i] < 0 || file.hints[i] >= file.batteryCount || file.hints[i + 1] < 0)
          return check.Fail(lineNumber, "HINTS names battery " + std::to_string(file.hints[i]) + ", which does not exist"),
                 file;
      continue;
    }
    auto shape = Shapes().find(keyword);
    if (shape == Shapes().end()) {
      // Not a record: skipped, as older and newer files rely on. A typo would otherwise only show
      // later as an error about whatever the record was meant to give, so it is named here.
      if (!Trim(line).empty())
        file.warnings.push_back(name + ":" + std::to_string(lineNumber) + ": unknown keyword " + Quoted(keyword) +
                                ", line skipped");
      continue;
    }

    LevelRecord record;
    record.keyword = std::string(keyword);
    record.line = lineNumber;
    const auto& kinds = shape->second.fields;
    if (fields.size() - 1 < kinds.size())
      return check.Fail(lineNumber, record.keyword + " needs " + std::to_string(kinds.size()) + " values, found " +
                                        std::to_string(fields.size() - 1)),
             file;
    for (size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i] == FieldKind::Int) {
        auto v = ParseInt(fields[i + 1]);
        if (!v) return check.Fail(lineNumber, NotANumber(record.keyword, i + 1, fields[i + 1], true)), file;
        record.values.push_back(*v);
      } else {
        auto v = ParseFloat(fields[i + 1]);
        if (!v) return check.Fail(lineNumber, NotANumber(record.keyword, i + 1, fields[i + 1], false)), file;
        record.values.push_back(*v);
      }
    }

    if (record.keyword == "GRID_TYPE") {
      if (file.gridType != -1) return check.Fail(lineNumber, "a second GRID_TYPE record"), file;
      if (!file.records.empty()) return check.Fail(lineNumber, "GRID_TYPE must come first"), file;
      file.gridType = record.Int(0);
      file.batteryCount = file.gridType == 1 ? 8 : 10;
    } else {
      if (file.gridType == -1) return check.Fail(lineNumber, record.keyword + " comes before GRID_TYPE"), file;
      int rows = file.gridType == 1 ? 6 : 9;
      if (int c = shape->second.cellField; c >= 0) {
        int row = record.Int(c), col = record.Int(c + 1);
        if (row < 1 || row > rows || col < 1 || col > 6)
          return check.Fail(lineNumber, record.keyword + " cell (" + std::to_string(row) + ", " + std::to_string(col) +
                                            ") is outside the " + std::to_string(rows) + " x 6 board"),
                 file;
      }
    }
    if (record.keyword == "CHARGE") {
      if (++chargeCount > 2) return check.Fail(lineNumber, "more than two CHARGE records"), file;
      bool red = record.Int(0) == 1;
      if (chargeCount == 1 && !red) return check.Fail(lineNumber, "the first CHARGE must be the red one (colour 1)"), file;
      if (chargeCount == 2 && red) return check.Fail(lineNumber, "the second CHARGE must be the blue one"), file;
    }
    if (record.keyword == "BULB") {
      if (hasBulb) return check.Fail(lineNumber, "a second BULB record"), file;
      hasBulb = true;
    }
    if (record.keyword == "NODE" && !hasBulb) return check.Fail(lineNumber, "NODE comes before BULB"), file;
    if (record.keyword == "SEMICONDUCTOR_BODY" && (record.Int(3) < 0 || record.Int(3) > 2))
      return check.Fail(lineNumber, "SEMICONDUCTOR_BODY type must be 0, 1 or 2"), file;
    file.records.push_back(std::move(record));
  }
  if (file.gridType == -1) return check.Fail(0, "no GRID_TYPE record"), file;
  if (chargeCount != 2) return check.Fail(0, "a level needs a red and a blue CHARGE record"), file;
  if (!hasBulb) return check.Fail(0, "no BULB record"), file;
  if (file.batteryColors.empty()) return check.Fail(0, "no BATTERY_COLORS record"), file;
  if (file.batteryVolts.empty()) return check.Fail(0, "no BATTERY_VOLTS record"), file;
  return file;
}

}  // namespace lk
