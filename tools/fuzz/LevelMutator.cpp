// The mutations of LevelMutator.
#include "tools/fuzz/LevelMutator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace lk::fuzz {

namespace {

// Splits so that Join restores the text exactly: "a\nb\n" gives "a", "b" and an empty last line.
// Even an empty text gives one empty line, so the result always has an element to pick.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Puts the line end between lines and not after the last; a final line end survives as the empty
// last element from Lines.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

// Record names for the made-up lines of case 10 in Mutate.
const char* const kKeywords[] = {"GRID_TYPE",
                                 "CHARGE",
                                 "BULB",
                                 "BATTERY_COLORS",
                                 "BATTERY_VOLTS",
                                 "NODE",
                                 "EMPTY_NODE",
                                 "BLOCKER_2",
                                 "BLOCKER_4",
                                 "COLLECTABLE_COLORED",
                                 "BUTTON_CAGE",
                                 "CAGE_ONLY",
                                 "LONE_CHARGE_STATIC",
                                 "LONE_CHARGE_VARY_FIELD",
                                 "INSULATOR_STATIC",
                                 "INSULATOR_TWO_POINT",
                                 "CONDUCTOR_SINGLE",
                                 "CONDUCTOR_BLOCKER",
                                 "CONDUCTOR_TRANSLATOR",
                                 "CONDUCTOR_BENDER",
                                 "CONDUCTOR_FACE",
                                 "SEMICONDUCTOR_SINGLE",
                                 "SEMICONDUCTOR_BLOCKER",
                                 "SEMICONDUCTOR_TRANSLATOR",
                                 "SEMICONDUCTOR_BODY",
                                 "HINTS"};

// Values at and just past the limits of 32-bit integers and of floats, beside spellings a number
// parser may treat differently: signs, blanks, hexadecimal, exponents, nan, inf and an empty
// field.
const char* const kNumbers[] = {
    "0",           "-1",   "1",     "2",      "3",     "6",          "7",           "9",          "10",
    "-2",          "15",   "16",    "255",    "65535", "2147483647", "-2147483648", "2147483648", "2000000000",
    "99999999999", "1e39", "-1e39", "3.4e38", "1e-45", "nan",        "inf",         "-inf",       "0x10",
    "1.5",         "-0",   "+3",    " 4 ",    "",      "1e308",      "4.9e-324"};

}  // namespace

LevelMutator::LevelMutator(std::vector<std::string> seeds, uint64_t seed) : m_seeds(std::move(seeds)), m_random(seed) {
  // Next and the splicing case both pick from m_seeds by index, so it must not be empty.
  // ReadLevelTexts gives an empty list for a folder it can't open.
  if (m_seeds.empty()) m_seeds.push_back("GRID_TYPE,1,\nCHARGE,1,1,1,\nCHARGE,2,1,2,\nBULB,2,2,\n");
}

std::string LevelMutator::Number() {
  std::uniform_int_distribution<size_t> pick(0, std::size(kNumbers) - 1);
  // One number in four is a random 64-bit value shifted right by 0 to 62 bits, which spreads the
  // results over all magnitudes and both signs: a shift of 62 leaves only -2 to 1.
  if (m_random() % 4 == 0) return std::to_string(static_cast<int64_t>(m_random()) >> (m_random() % 63));
  return kNumbers[pick(m_random)];
}

// Applies one random mutation in place. The cases that work on bytes change text and return; those
// that work on lines change the split copy and break, so that the Join at the end writes it back.
// A byte case that broke instead of returning would have its change overwritten there.
void LevelMutator::Mutate(std::string& text) {
  // A random index from 0 to n - 1; for n = 0 it gives 0 instead of dividing by zero.
  auto below = [&](size_t n) { return n == 0 ? 0 : static_cast<size_t>(m_random() % n); };
  std::vector<std::string> lines = Lines(text);
  switch (m_random() % 12) {
    case 0: {  // one byte, any value
      if (!text.empty()) text[below(text.size())] = static_cast<char>(m_random());
      return;
    }
    case 1: {  // a few bytes gone
      if (text.empty()) return;
      size_t at = below(text.size());
      // Removes 1 to 8 bytes; erase stops at the end of the text, so a position near the end is
      // fine.
      text.erase(at, 1 + below(8));
      return;
    }
    case 2: {  // a separator or a line end where it does not belong
      const char inserts[] = {',', '\n', '\r', ' ', '\0', '-', '.', 'e'};
      // The + 1 allows the place after the last byte, which also lets an empty text grow.
      text.insert(below(text.size() + 1), 1, inserts[below(std::size(inserts))]);
      return;
    }
    case 3:
    case 4:
    case 5: {  // one field of one record becomes an extreme number
      if (lines.empty()) return;
      std::string& line = lines[below(lines.size())];
      std::vector<size_t> commas;
      for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == ',') commas.push_back(i);
      if (commas.empty()) return;
      size_t c = below(commas.size());
      size_t start = commas[c] + 1;
      // A field runs from behind its comma to the next comma or the end of the line, so the
      // keyword before the first comma is never replaced. In "CHARGE,2,1,2," the commas are at 6,
      // 8, 10 and 12: c = 1 replaces the "1" at 9, while c = 3 finds an empty field and appends
      // the number.
      size_t end = c + 1 < commas.size() ? commas[c + 1] : line.size();
      line.replace(start, end - start, Number());
      break;
    }
    case 6: {  // a line repeated (sometimes very often: huge files, too many records)
      if (lines.empty()) return;
      size_t at = below(lines.size());
      // Usually 1 to 3 extra copies, but one time in 16 up to 4000.
      size_t times = m_random() % 16 == 0 ? 1 + below(4000) : 1 + below(3);
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), times, lines[at]);
      break;
    }
    case 7: {  // a line gone
      if (lines.empty()) return;
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(below(lines.size())));
      break;
    }
    case 8: {  // two lines swapped
      if (lines.size() < 2) return;
      // Both picks may be the same line, which leaves the text as it was.
      std::swap(lines[below(lines.size())], lines[below(lines.size())]);
      break;
    }
    case 9: {  // a line of another level
      const std::vector<std::string> other = Lines(m_seeds[below(m_seeds.size())]);
      // The insert position may be behind the last line, hence the + 1; the line taken is any of
      // the other text's.
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(below(lines.size() + 1)), other[below(other.size())]);
      break;
    }
    case 10: {  // a record of any kind with numbers of any size
      std::string line = kKeywords[below(std::size(kKeywords))];
      // Mostly 0 to 8 fields, but one time in eight up to 39, far more than a usual record.
      size_t fields = below(m_random() % 8 == 0 ? 40 : 9);
      for (size_t i = 0; i < fields; ++i) line += "," + Number();
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(below(lines.size() + 1)), line);
      break;
    }
    default: {  // the file cut short
      // Keeps from 0 bytes up to the whole text, so the cut can fall in the middle of a record or
      // a number.
      text.resize(below(text.size() + 1));
      return;
    }
  }
  text = Join(lines);
}

std::string LevelMutator::Next() {
  std::string text = m_seeds[static_cast<size_t>(m_random() % m_seeds.size())];
  // Each mutation works on the result of the one before, so the damage adds up.
  for (int n = 1 + static_cast<int>(m_random() % 8); n > 0; --n) Mutate(text);
  return text;
}

std::vector<std::string> ReadLevelTexts(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With the error code a folder that can't be opened gives an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  // The mutator picks seeds by index, so a fixed order is needed for the same seed to give the
  // same files.
  std::sort(files.begin(), files.end());
  std::vector<std::string> texts;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    // Read as raw bytes, so line ends reach the mutator just as they are in the file.
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return texts;
}

}  // namespace lk::fuzz
