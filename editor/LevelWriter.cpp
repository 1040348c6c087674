/*
 * Turns a level description into text by appending to a single string through RecordWriter, whose
 * calls chain from Begin over the fields to End. Lists of int arrays mostly go through WriteAll,
 * while records with reals are spelled out field by field, so the order of the calls is the file's
 * field order. HINTS is appended by hand, because recorded hints end without a comma or line end.
 */
#include "editor/LevelWriter.h"

#include <charconv>

namespace lk {

namespace {

/// Builds one record line at a time: "KEYWORD,a,b,c," and CR LF.
class RecordWriter {
 public:
  explicit RecordWriter(std::string& out) : m_out(out) {}
  RecordWriter& Begin(const char* keyword) {
    m_out += keyword;
    m_out += ',';
    return *this;
  }
  RecordWriter& Int(int value) {
    m_out += std::to_string(value);
    m_out += ',';
    return *this;
  }
  /// A real followed by sep: "," normally, " ," after a varying field's start strength.
  RecordWriter& Real(float value, const char* sep = ",") {
    m_out += FormatReal(value);
    m_out += sep;
    return *this;
  }
  template <size_t N>
  RecordWriter& Ints(const std::array<int, N>& values) {
    for (int v : values) Int(v);
    return *this;
  }
  RecordWriter& Ints(const std::vector<int>& values) {
    for (int v : values) Int(v);
    return *this;
  }
  void End() { m_out += "\r\n"; }

 private:
  // Refers to the caller's string, which must outlive the writer; WriteLevelFile also appends to
  // it directly once the records are done.
  std::string& m_out;
};

template <size_t N>
void WriteAll(RecordWriter& w, const char* keyword, const std::vector<std::array<int, N>>& records) {
  // An empty list writes nothing, not even the keyword.
  for (const auto& r : records) w.Begin(keyword).Ints(r).End();
}

}  // namespace

std::string FormatReal(float value) {
  // Negative zero compares equal to 0, so this assignment drops its sign.
  if (value == 0) value = 0;  // no "-0"
  char buffer[32];
  // Without a format or precision, to_chars gives the shortest text that reads back as the same
  // float, and it ignores the locale. It adds no terminating null, so the string is built from the
  // range up to end.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string WriteLevelFile(const LevelDescription& level) {
  std::string out;
  RecordWriter w(out);
  w.Begin("GRID_TYPE").Int(level.gridType).End();
  for (const auto& charge : level.charges) w.Begin("CHARGE").Ints(charge).End();
  // Written even when the list is empty, as "BATTERY_COLORS," alone; the same holds for the volts.
  w.Begin("BATTERY_COLORS").Ints(level.batteryColors).End();
  w.Begin("BATTERY_VOLTS").Ints(level.batteryVolts).End();
  w.Begin("BULB").Ints(level.bulb).End();
  WriteAll(w, "NODE", level.nodes);
  WriteAll(w, "BLOCKER_2", level.blockers2);
  WriteAll(w, "BLOCKER_4", level.blockers4);
  WriteAll(w, "COLLECTABLE_COLORED", level.collectables);
  if (level.buttonCage) w.Begin("BUTTON_CAGE").Ints(*level.buttonCage).End();
  WriteAll(w, "CAGE_ONLY", level.cagesOnly);
  WriteAll(w, "EMPTY_NODE", level.emptyNodes);
  for (const auto& l : level.loneStatics) w.Begin("LONE_CHARGE_STATIC").Int(l.row).Int(l.col).Int(l.color).Real(l.strength).End();
  // Row 2, column 3, colour 1 and strengths 0.5 to 1 give "LONE_CHARGE_VARY_FIELD,2,3,1,0.5 ,1,".
  for (const auto& l : level.loneVaries)
    w.Begin("LONE_CHARGE_VARY_FIELD").Int(l.row).Int(l.col).Int(l.color).Real(l.strengthStart, " ,").Real(l.strengthEnd).End();
  WriteAll(w, "CONDUCTOR_SINGLE", level.conductorSingles);
  WriteAll(w, "CONDUCTOR_BLOCKER", level.conductorFillers);
  WriteAll(w, "CONDUCTOR_TRANSLATOR", level.conductorTranslators);
  WriteAll(w, "CONDUCTOR_BENDER", level.conductorBenders);
  for (const auto& f : level.conductorFaces) w.Begin("CONDUCTOR_FACE").Real(f.x).Real(f.y).Real(f.angle).End();
  WriteAll(w, "SEMICONDUCTOR_SINGLE", level.semiconductorSingles);
  WriteAll(w, "SEMICONDUCTOR_BLOCKER", level.semiconductorFillers);
  WriteAll(w, "SEMICONDUCTOR_TRANSLATOR", level.semiconductorTranslators);
  for (const auto& b : level.semiconductorBodies) w.Begin("SEMICONDUCTOR_BODY").Real(b.x).Real(b.y).Real(b.angle).Int(b.type).End();
  WriteAll(w, "INSULATOR_STATIC", level.insulatorStatics);
  for (const auto& i : level.insulatorVaries)
    w.Begin("INSULATOR_TWO_POINT").Int(i.row).Int(i.col).Int(i.targetRow).Int(i.targetCol).Real(i.speed).Real(i.waitTime).End();

  if (!level.hints.empty()) {
    // The last record: every field after the keyword is a number, and the file ends here.
    out += "HINTS";
    // The comma goes before each number, so the pairs (0, 2) and (3, 1) give "HINTS,0,2,3,1" with
    // nothing after the last digit.
    for (const auto& [battery, taps] : level.hints) out += "," + std::to_string(battery) + "," + std::to_string(taps);
  } else if (!level.hintsLineFromFile.empty()) {
    out += level.hintsLineFromFile;
    out += "\r\n";
  }
  return out;
}

}  // namespace lk
