/*
 * Turns a level description into the text of its file. WriteLevelFile goes through the description
 * in a fixed order and appends everything to one string. Records pass through AppendRecord, which
 * takes the keyword and the odd spacing from the record's format, while the two battery lists and
 * the hints are put together by hand. RecordText uses the same AppendRecord for a single piece, so
 * its text matches that piece's line in the file.
 */
#include "board/LevelWriter.h"

#include <charconv>
#include <type_traits>

namespace lk {

namespace {

/// Appends "KEYWORD,a,b,c," as the table lays the record out.
template <class R>
void AppendRecord(std::string& out, const R& record) {
  const auto& format = FormatOf<R>();
  out += format.keyword;
  out += ',';
  ForEachField(record, [&](size_t i, const auto& value) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>)
      out += std::to_string(value);
    else
      out += FormatReal(value);
    // The last field gets its comma too. The field whose index equals spacedField has a blank
    // before the comma, so a 3 there is written as "3 ,".
    out += static_cast<int>(i) == format.spacedField ? " ," : ",";
  });
}

template <class R>
void AppendLine(std::string& out, const R& record) {
  AppendRecord(out, record);
  out += "\r\n";
}

template <class R>
void AppendAll(std::string& out, const std::vector<R>& records) {
  for (const R& r : records) AppendLine(out, r);
}

// An empty list still writes its line, as just the keyword and a comma; the values 1 and 2 give
// "BATTERY_COLORS,1,2,".
void AppendArray(std::string& out, const char* keyword, const std::vector<int>& values) {
  out += keyword;
  out += ',';
  for (int v : values) out += std::to_string(v) + ',';
  out += "\r\n";
}

}  // namespace

std::string FormatReal(float value) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[32];
  // Without a precision, to_chars picks the shortest text that reads back as the same float,
  // whatever the locale. It adds no terminating zero, so the string is built from the range up to
  // end.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string RecordText(const LevelPiece& piece) {
  std::string out;
  std::visit([&](const auto& r) { AppendRecord(out, r); }, piece);
  return out;
}

std::string WriteLevelFile(const LevelDescription& level) {
  std::string out;
  AppendLine(out, GridRecord{level.gridType});
  AppendAll(out, level.charges);
  AppendArray(out, "BATTERY_COLORS", level.batteryColors);
  AppendArray(out, "BATTERY_VOLTS", level.batteryVolts);
  AppendLine(out, level.bulb);
  AppendAll(out, level.nodes);
  AppendAll(out, level.blockers2);
  AppendAll(out, level.blockers4);
  AppendAll(out, level.collectables);
  if (level.buttonCage) AppendLine(out, *level.buttonCage);
  AppendAll(out, level.cagesOnly);
  AppendAll(out, level.emptyNodes);
  AppendAll(out, level.loneStatics);
  AppendAll(out, level.loneVaries);
  AppendAll(out, level.conductorSingles);
  AppendAll(out, level.conductorFillers);
  AppendAll(out, level.conductorTranslators);
  AppendAll(out, level.conductorBenders);
  AppendAll(out, level.conductorFaces);
  AppendAll(out, level.semiconductorSingles);
  AppendAll(out, level.semiconductorFillers);
  AppendAll(out, level.semiconductorTranslators);
  AppendAll(out, level.semiconductorBodies);
  AppendAll(out, level.insulatorStatics);
  AppendAll(out, level.insulatorVaries);

  if (!level.hints.empty()) {
    // The last record: every field after the keyword is a number, and the file ends here.
    out += "HINTS";
    // The comma goes before each number here, not after it: the pairs (0, 2) and (1, 1) give
    // "HINTS,0,2,1,1".
    for (const auto& [battery, taps] : level.hints) out += "," + std::to_string(battery) + "," + std::to_string(taps);
  } else if (!level.hintsLineFromFile.empty()) {
    // Written back as read: last, without a line end, so an unchanged level saves unchanged.
    out += level.hintsLineFromFile;
  }
  return out;
}

}  // namespace lk
