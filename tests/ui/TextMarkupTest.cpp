// Colour markup: tagged parts take their colour, nesting works, anything malformed stays text.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/TextMarkup.h"

namespace lk::test {
namespace {

using eng::Color;
using eng::TextRun;

// The base colour passed to the parser in both tests. Text outside a valid tag has to come back in
// it, and so do the letters of a rejected tag.
constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// The hex digits 80 are 128, so the alpha is 128/255, about 0.502. It is written as that fraction
// because the tests compare with EXPECT_EQ and give no tolerance; 0.5 would be a different value.
constexpr Color kHalfBlue{0, 0, 1, 128.0f / 255.0f};

struct MarkupCase {
  const char* name;
  const char* text;
  // The runs in reading order, without the tags that were understood. Neighbours of one colour
  // count as a single run ("ab" in the back-to-back case), and empty text gives an empty list, not
  // one empty run.
  std::vector<TextRun> expected;
};

// The nested case needs the parser to remember the outer colour: after the inner close, "c" is red
// again, not the base colour.
TEST(TextMarkup, SplitsTextIntoColouredRuns) {
  const MarkupCase cases[] = {
      {"no markup", "Level 12", {{"Level 12", kBase}}},
      {"empty", "", {}},
      {"one part in colour", "Get <color=#ff0000>3</color> stars", {{"Get ", kBase}, {"3", kRed}, {" stars", kBase}}},
      {"eight digits carry alpha", "<color=#0000ff80>x</color>", {{"x", kHalfBlue}}},
      {"upper-case hex and tag", "<COLOR=#00FF00>go</COLOR>", {{"go", kGreen}}},
      {"nested tags", "<color=#ff0000>a<color=#00ff00>b</color>c</color>", {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
      {"back to back", "<color=#ff0000>a</color><color=#ff0000>b</color>", {{"ab", kRed}}},
      {"UTF-8 inside", "<color=#ff0000>电荷</color>!", {{"电荷", kRed}, {"!", kBase}}},
      {"empty tagged part", "a<color=#ff0000></color>b", {{"ab", kBase}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::ParseColorMarkup(c.text, kBase), c.expected);
  }
}

// A close tag pairs with the nearest open one. With two opens and one close, "g" turns green and
// the first open tag stays as literal text in the base colour.
TEST(TextMarkup, MalformedMarkupStaysPlainText) {
  const MarkupCase cases[] = {
      {"never closed", "<color=#ff0000>red", {{"<color=#ff0000>red", kBase}}},
      {"closed without opening", "a</color>b", {{"a</color>b", kBase}}},
      {"five hex digits", "<color=#ff000>x</color>", {{"<color=#ff000>x</color>", kBase}}},
      {"not hex", "<color=#gg0000>x</color>", {{"<color=#gg0000>x</color>", kBase}}},
      {"a colour name", "<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
      {"no closing bracket", "<color=#ff0000 x", {{"<color=#ff0000 x", kBase}}},
      {"cut off", "<color=#", {{"<color=#", kBase}}},
      {"lone brackets", "1 < 2 > 0 <", {{"1 < 2 > 0 <", kBase}}},
      {"one good pair among bad tags",
       "<color=#ff0000><color=#00ff00>g</color>",
       {{"<color=#ff0000>", kBase}, {"g", kGreen}}},
      {"extra close after a pair", "<color=#ff0000>r</color></color>", {{"r", kRed}, {"</color>", kBase}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::ParseColorMarkup(c.text, kBase), c.expected);
  }
}

}  // namespace
}  // namespace lk::test
