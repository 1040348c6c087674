// Line breaking by the typographic rules of our seven languages, measured with a fixed width per
// character so each case shows exactly where the line must break.
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace lk::test {
namespace {

/// The lines of a text when every character is 10 pixels wide.
std::vector<std::string> Lines(const std::string& text, int maxWidth) {
  auto measure = [](std::string_view s) { return 10 * static_cast<int>(eng::CodePoints(s).size()); };
  std::vector<std::string> out;
  for (const auto& line : eng::BreakLines({{text, eng::Color::White()}}, maxWidth, measure)) {
    std::string joined;
    for (const auto& run : line.runs) joined += run.text;
    out.push_back(joined);
  }
  return out;
}

TEST(LineBreak, PunctuationStaysWithItsWord) {
  struct Case {
    const char* what;
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"words break at spaces", "aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
      {"a spaced question mark goes with its word", "Reset Game ?", 100, {"Reset", "Game ?"}},
      {"a French guillemet keeps its word", "la « pile »", 60, {"la", "« pile »"}},
      {"Han breaks between any two characters", "电荷电荷电荷", 40, {"电荷电荷", "电荷"}},
      {"a full stop never begins a line", "电荷电荷。电荷", 40, {"电荷电", "荷。电荷"}},
      {"nor a small kana or a comma", "ゲットっ、しよう", 40, {"ゲッ", "トっ、し", "よう"}},
      {"an opening bracket never ends a line", "電池「電荷」", 30, {"電池", "「電", "荷」"}},
      {"a newline always breaks", "a\nb", 0, {"a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Lines(c.text, c.width), c.lines);
  }
}

}  // namespace
}  // namespace lk::test
