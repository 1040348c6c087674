/*
 * Reads a level's text into a LevelFile and refuses it at the first thing that breaks a rule.
 * ReadLevelFileText fetches the text up to a size limit; ParseLevelFile goes through it line by
 * line, reading the battery and hint lines itself and the other records through the table of
 * formats. GRID_TYPE must come before the other records, because the board size and the battery
 * count that check them come from it. A failure leaves its message in the file's error and
 * whatever was read before it in place, so callers must look at the error before using the result.
 */
#include "board/LevelFile.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "board/Rules.h"

namespace lk {

namespace {

// The result is a view into the same text, so it lasts only as long as that text does.
std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The whole field has to be one number: " 7" with a carriage return behind it gives 7, while
// "7.5", "12x", an empty field and a number too large for an int give nothing.
std::optional<int> ParseInt(std::string_view field) {
  field = Trim(field);
  // std::from_chars does not accept a leading plus sign, so it is taken off first.
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The test of the end pointer is what refuses trailing characters; from_chars alone would read
  // "12x" as 12 and report success.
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
  // A field of 30 characters is shown as its first 24 and three dots.
  if (field.size() > kLongest) shown += "...";
  return "'" + shown + "'";
}

/// "CHARGE field 2 'x' is not a whole number": which field of which record, and what it holds.
std::string NotANumber(std::string_view keyword, size_t index, std::string_view field, bool whole) {
  return std::string(keyword) + " field " + std::to_string(index) + " " + Quoted(field) +
         (whole ? " is not a whole number" : " is not a number");
}

/// A finite number as the game keeps it (a float): beyond the float range it would become
/// infinity, which is refused like "inf".
std::optional<double> ParseFloat(std::string_view field) {
  field = Trim(field);
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  double value = 0;
  // The general format takes both 1.5 and 1e3. It also reads "inf" and "nan" as numbers, which is
  // why the result must be tested for being finite.
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::general);
  if (field.empty() || ec != std::errc() || end != field.data() + field.size() || !std::isfinite(value) ||
      std::fabs(value) > std::numeric_limits<float>::max())
    return std::nullopt;
  return value;
}

/// A finite number too large for a float (1e39), which ParseFloat refuses.
bool BeyondFloatRange(std::string_view field) {
  field = Trim(field);
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value, std::chars_format::general);
  // A value such as 1e39 still fits a double and is finite, while 1e400 does not fit and comes
  // back as out of range; both count here. The end test keeps out fields with other characters
  // behind the number.
  return (ec == std::errc::result_out_of_range || (ec == std::errc() && std::isfinite(value))) &&
         end == field.data() + field.size();
}

// Empty parts are kept, so "a,,b" gives three parts and an empty text gives one. The result
// therefore has at least one part, which is what lets callers read fields[0] and subtract 1 from
// the size. The parts are views into the text passed in.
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

// Collects the error of one parse. It holds references to the file and the name, so both must
// outlive it.
class Checker {
 public:
  Checker(LevelFile& file, const std::string& name) : m_file(file), m_name(name) {}
  bool Fail(int line, const std::string& what) {
    if (m_file.error.empty()) m_file.error = m_name + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what;
    return false;
  }

 private:
  LevelFile& m_file;
  const std::string& m_name;
};

bool ReadIntArray(const std::vector<std::string_view>& fields, int count, int line, const char* keyword,
                  std::vector<int>& out, Checker& check) {
  // The keyword is fields[0], so the values are one fewer than the fields. Values beyond the count
  // are ignored.
  if (static_cast<int>(fields.size()) - 1 < count)
    return check.Fail(line, std::string(keyword) + " needs " + std::to_string(count) + " values, found " +
                                std::to_string(fields.size() - 1));
  // Clearing first means that a repeated line replaces the earlier values instead of adding to
  // them.
  out.clear();
  for (int i = 1; i <= count; ++i) {
    auto v = ParseInt(fields[i]);
    if (!v) return check.Fail(line, NotANumber(keyword, i, fields[i], true));
    out.push_back(*v);
  }
  return true;
}

/// Reads the fields of one record of the table's kind format into record.piece; false (with the
/// message) when a field is missing or is not a number of its type.
template <class Format>
bool ReadRecord(const Format& format, const std::vector<std::string_view>& fields, int line, LevelRecord& record,
                Checker& check) {
  const std::string keyword(format.keyword);
  // The number of fields is known at compile time from the table's tuple, so a kind that gains a
  // field there is checked for it here at once.
  constexpr size_t count = std::tuple_size_v<decltype(format.fields)>;
  if (fields.size() - 1 < count)
    return check.Fail(
        line, keyword + " needs " + std::to_string(count) + " values, found " + std::to_string(fields.size() - 1));
  typename Format::Record read{};
  bool ok = true;
  ForEachField(read, [&](size_t i, auto& value) {
    // ForEachField has no way to stop early, so after a bad field the remaining calls do nothing
    // and the message stays with the first one.
    if (!ok) return;
    // The index counts from 0 without the keyword, so value i sits in fields[i + 1].
    const std::string_view field = fields[i + 1];
    // The member's own type picks the parser: an int member refuses "2.0", while the other members
    // accept it.
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
      auto v = ParseInt(field);
      if (v)
        value = *v;
      else
        ok = check.Fail(line, NotANumber(keyword, i + 1, field, true));
    } else {
      auto v = ParseFloat(field);
      if (v)
        value = static_cast<float>(*v);
      else if (BeyondFloatRange(field))
        ok = check.Fail(line, keyword + " field " + std::to_string(i + 1) + " " + Quoted(field) +
                                  " is beyond the range of the game's numbers");
      else
        ok = check.Fail(line, NotANumber(keyword, i + 1, field, false));
    }
  });
  // The record is stored even when a field failed, so the return value decides whether it may be
  // used.
  record.piece = read;
  return ok;
}

/// The 1-based place of a member among a record's fields.
template <class Format, class Member>
int FieldNumber(const Format& format, Member member) {
  // The result is 0 when the member is not among the fields.
  int number = 0, index = 0;
  std::apply(
      [&](auto... field) {
        auto match = [&](auto f) {
          // Counted before the type is compared, so fields of other types also take up a number.
          ++index;
          // Pointers to members of different types cannot be compared, so this test has to be made
          // at compile time.
          if constexpr (std::is_same_v<decltype(f), Member>)
            if (number == 0 && f == member) number = index;
        };
        (match(field), ...);
      },
      format.fields);
  return number;
}

/// What is wrong with the cells of a piece on a board of rows x cols, or "": its own cell and its
/// other cells must lie on the board, the cells that unhook a node on it or in the ring around it.
std::string CellProblem(const LevelPiece& piece, int rows, int cols) {
  // Returns the first problem found, looking at the piece's own cell, then its other cells, then
  // the near ones. The format of the record's kind says which members hold them.
  return std::visit(
      [&](const auto& r) -> std::string {
        constexpr const auto& format = FormatOf<std::decay_t<decltype(r)>>();
        const std::string keyword(format.keyword);
        auto cell = [](int row, int col) { return "cell (" + std::to_string(row) + ", " + std::to_string(col) + ")"; };
        auto board = [&] { return std::to_string(rows) + " x " + std::to_string(cols) + " board"; };
        auto fields = [&](auto rowMember) {
          // The message names the column as the field right after the row, so a format must list
          // the two next to each other in that order.
          int n = FieldNumber(format, rowMember);
          return " (fields " + std::to_string(n) + " and " + std::to_string(n + 1) + ")";
        };
        // Rows and columns count from 1, as in Game::GetPosFromRowCol, so 0 is already off the
        // board.
        auto onBoard = [&](int row, int col) { return row >= 1 && row <= rows && col >= 1 && col <= cols; };
        // A kind without a cell of its own has no member here, and the test is left out for it at
        // compile time.
        if constexpr (format.cellRow != nullptr)
          if (!onBoard(r.*format.cellRow, r.*format.cellCol))
            return keyword + " " + cell(r.*format.cellRow, r.*format.cellCol) + " is outside the " + board();
        for (int i = 0; i < format.otherCellCount; ++i) {
          // The array alternates row and column members, so pair i sits at 2 * i and 2 * i + 1.
          int row = r.*format.otherCells[2 * i], col = r.*format.otherCells[2 * i + 1];
          if (!onBoard(row, col))
            return keyword + " " + cell(row, col) + fields(format.otherCells[2 * i]) + " is outside the " + board();
        }
        for (int i = 0; i < format.nearCellCount; ++i) {
          int row = r.*format.nearCells[2 * i], col = r.*format.nearCells[2 * i + 1];
          // One cell beyond each edge is allowed: on a 6 x 6 board rows and columns from 0 to 7
          // pass, and 8 is refused.
          if (row < 0 || row > rows + 1 || col < 0 || col > cols + 1)
            return keyword + " " + cell(row, col) + fields(format.nearCells[2 * i]) +
                   " is more than one cell off the " + board();
        }
        return "";
      },
      piece);
}

std::string TooLarge(uint64_t bytes) {
  return "the file holds " + std::to_string(bytes) + " bytes; a level file holds at most " +
         std::to_string(kMaxLevelFileBytes);
}

}  // namespace

// Works through the lines in order and stops at the first error. Each record is read, then checked
// against the board and the records before it, and only then added.
LevelFile ParseLevelFile(std::string_view text, const std::string& name) {
  LevelFile file;
  Checker check(file, name);
  // The comma operator, here and below, drops the false that Fail returns and gives back the file,
  // which now carries the message.
  if (text.size() > kMaxLevelFileBytes) return check.Fail(0, TooLarge(text.size())), file;
  int chargeCount = 0;
  bool hasBulb = false;
  int lineNumber = 0;
  for (std::string_view line : Split(text, '\n')) {
    // Blank and skipped lines count too, so the number matches what a text editor shows.
    ++lineNumber;
    std::vector<std::string_view> fields = Split(line, ',');
    // The editor ends records with "," (and CR LF): that empty last field is not a value.
    if (fields.size() > 1 && Trim(fields.back()).empty()) fields.pop_back();
    // The keyword is compared exactly, but a line end of CR LF must not hide the last keyword.
    std::string_view keyword = fields[0];
    if (fields.size() == 1 && !keyword.empty() && keyword.back() == '\r') keyword.remove_suffix(1);

    if (keyword == "BATTERY_COLORS" || keyword == "BATTERY_VOLTS") {
      // The number of values to expect is the battery count, which is known only once GRID_TYPE
      // has been read.
      if (file.gridType == -1) return check.Fail(lineNumber, std::string(keyword) + " comes before GRID_TYPE"), file;
      bool colors = keyword == "BATTERY_COLORS";
      if (!ReadIntArray(fields, file.batteryCount, lineNumber, colors ? "BATTERY_COLORS" : "BATTERY_VOLTS",
                        colors ? file.batteryColors : file.batteryVolts, check))
        return file;
      for (int v : colors ? file.batteryColors : file.batteryVolts) {
        if (colors && (v < 1 || v > 3))
          return check.Fail(lineNumber, "battery colour " + std::to_string(v) + " is not 1, 2 or 3"), file;
        // -1 is allowed because it marks a battery that is not counted down when tapped.
        if (!colors && (v < -1 || v > MAX_VOLTS))
          return check.Fail(lineNumber,
                            "battery volts " + std::to_string(v) + " are outside -1 to " + std::to_string(MAX_VOLTS)),
                 file;
      }
      continue;
    }
    if (keyword == "HINTS") {
      if (file.gridType == -1) return check.Fail(lineNumber, "HINTS comes before GRID_TYPE"), file;
      // A second HINTS line replaces the first one.
      file.hints.clear();
      file.hasHints = true;
      for (size_t i = 1; i < fields.size(); ++i) {
        // The word HINTS may turn up again among the values and is passed over there.
        if (fields[i] == "HINTS") continue;
        auto v = ParseInt(fields[i]);
        if (!v) return check.Fail(lineNumber, NotANumber("HINTS", i, fields[i], true)), file;
        file.hints.push_back(*v);
      }
      // The loop below reads two entries at a time, so an odd number would take it past the end.
      if (file.hints.size() % 2 != 0) return check.Fail(lineNumber, "HINTS must hold pairs of battery and taps"), file;
      // The sum is kept in 64 bits because single counts may be as large as an int: two of
      // 2000000000 already exceed its range, and a wrapped sum could slip under the limit.
      int64_t taps = 0;
      for (size_t i = 0; i < file.hints.size(); i += 2) {
        if (file.hints[i] < 0 || file.hints[i] >= file.batteryCount || file.hints[i + 1] < 0)
          return check.Fail(lineNumber,
                            "HINTS names battery " + std::to_string(file.hints[i]) + ", which does not exist"),
                 file;
        taps += file.hints[i + 1];
      }
      if (taps > kMaxHintTaps)
        return check.Fail(lineNumber, "HINTS asks for " + std::to_string(taps) +
                                          " taps; a level's hints hold at most " + std::to_string(kMaxHintTaps)),
               file;
      continue;
    }
    LevelRecord record;
    record.line = lineNumber;
    bool known = false, read = false;
    ForEachFormat([&](const auto& format) {
      // Each format in the table is visited; once one has matched, the rest are passed over.
      if (known || format.keyword != keyword) return;
      known = true;
      read = ReadRecord(format, fields, lineNumber, record, check);
    });
    if (!known) {
      // Not a record: skipped, as older and newer files rely on. A typo would otherwise only show
      // later as an error about whatever the record was meant to give, so it is named here.
      if (!Trim(line).empty())
        file.warnings.push_back(name + ":" + std::to_string(lineNumber) + ": unknown keyword " + Quoted(keyword) +
                                ", line skipped");
      continue;
    }
    // ReadRecord has already stored the message.
    if (!read) return file;
    const std::string kind(keyword);

    // Sets the board size and the battery count for everything after it. A second one is refused
    // because the records read so far were checked against the first.
    if (const auto* grid = std::get_if<GridRecord>(&record.piece)) {
      if (file.gridType != -1) return check.Fail(lineNumber, "a second GRID_TYPE record"), file;
      if (!file.records.empty()) return check.Fail(lineNumber, "GRID_TYPE must come first"), file;
      // -1 is what a file without GRID_TYPE reads as; every other value names a board.
      if (grid->gridType == -1)
        return check.Fail(lineNumber, "GRID_TYPE -1 names no board (1 is the 6 x 6 board, 2 the 6 x 9 one)"), file;
      file.gridType = grid->gridType;
      file.batteryCount = BatterySlots(file.gridType);
    } else {
      if (file.gridType == -1) return check.Fail(lineNumber, kind + " comes before GRID_TYPE"), file;
      const int rows = BoardRows(file.gridType), cols = BOARD_COLUMNS;
      // The list already holds GRID_TYPE but not yet this record, so comparing with "greater than"
      // lets through exactly MaxRecords pieces besides it.
      if (static_cast<int>(file.records.size()) > MaxRecords(rows, cols))  // GRID_TYPE is the first
        return check.Fail(lineNumber, "more records than a " + std::to_string(cols) + " x " + std::to_string(rows) +
                                          " board can hold (" + std::to_string(MaxRecords(rows, cols)) + ")"),
               file;
      // Cells are checked here, so what builds the level from the finished list gets cells that
      // lie within the board or, for near cells, one step outside it.
      if (std::string problem = CellProblem(record.piece, rows, cols); !problem.empty())
        return check.Fail(lineNumber, problem), file;
    }
    if (const auto* collectable = std::get_if<CollectableColoredRecord>(&record.piece);
        collectable && (collectable->points < 0 || collectable->points > kMaxCollectablePoints))
      return check.Fail(lineNumber, "COLLECTABLE_COLORED points " + std::to_string(collectable->points) +
                                        " are outside 0 to " + std::to_string(kMaxCollectablePoints)),
             file;
    if (const auto* charge = std::get_if<ChargeRecord>(&record.piece)) {
      // Counted before it is compared, so the third record is the one refused.
      if (++chargeCount > 2) return check.Fail(lineNumber, "more than two CHARGE records"), file;
      bool red = charge->color == 1;
      // The order is fixed as red first, so the place of a CHARGE in the file also tells its
      // colour.
      if (chargeCount == 1 && !red)
        return check.Fail(lineNumber, "the first CHARGE must be the red one (colour 1)"), file;
      if (chargeCount == 2 && red) return check.Fail(lineNumber, "the second CHARGE must be the blue one"), file;
    }
    if (std::holds_alternative<BulbRecord>(record.piece)) {
      if (hasBulb) return check.Fail(lineNumber, "a second BULB record"), file;
      hasBulb = true;
    }
    // Builders get the records in file order, so a bulb is there before the first node.
    if (std::holds_alternative<NodeRecord>(record.piece) && !hasBulb)
      return check.Fail(lineNumber, "NODE comes before BULB"), file;
    if (const auto* body = std::get_if<SemiconductorBodyRecord>(&record.piece);
        body && (body->type < 0 || body->type > 2))
      return check.Fail(lineNumber, "SEMICONDUCTOR_BODY type must be 0, 1 or 2"), file;
    // Added only after all the checks above, so the list holds no record that failed one.
    file.records.push_back(std::move(record));
  }
  // What is still missing can be known only at the end of the text, so these messages carry no
  // line number.
  if (file.gridType == -1) return check.Fail(0, "no GRID_TYPE record"), file;
  // A third charge was refused above, so this catches a file with none or one.
  if (chargeCount != 2) return check.Fail(0, "a level needs a red and a blue CHARGE record"), file;
  if (!hasBulb) return check.Fail(0, "no BULB record"), file;
  if (file.batteryColors.empty()) return check.Fail(0, "no BATTERY_COLORS record"), file;
  if (file.batteryVolts.empty()) return check.Fail(0, "no BATTERY_VOLTS record"), file;
  return file;
}

// An upper bound that grows with the number of cells, so the length of a level's list is limited
// by its board.
int MaxRecords(int rows, int cols) { return kMaxRecordsPerCell * rows * cols; }

// Returns an empty text on failure, but an empty file gives the same with the error left as it
// was. Callers must therefore tell failure by the error and not by the text.
std::string ReadLevelFileText(const std::string& path, const std::string& name, std::string& error) {
  // Binary mode keeps the bytes as they are stored, so the size limit counts what the file holds;
  // the parser deals with carriage returns itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = name + ": the level file cannot be read";
    return "";
  }
  // Never more than the limit (and one byte to tell): a huge file or an endless device is refused
  // without being read.
  std::string text(kMaxLevelFileBytes + 1, '\0');
  // A file shorter than the buffer puts the stream into a failed state, which is normal here;
  // gcount tells how many bytes arrived.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxLevelFileBytes) {
    // The size is asked for the message only. Where the system cannot tell it, as for a device,
    // the message gives the number of bytes read, which is one over the limit.
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    error = name + ": " + TooLarge(ec ? text.size() : size);
    return "";
  }
  return text;
}

}  // namespace lk
