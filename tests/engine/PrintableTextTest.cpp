// Outside text in messages and JSON: control characters, terminal escapes and broken UTF-8 are
// shown escaped, so a message is one line and a JSON string is valid; other text is untouched.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"

namespace {

// Feeds text through the two escaping functions and compares each result with the exact string
// expected for a reader and for a JSON parser. Each table row becomes one run of the parameterised
// test. A last test sends control characters through the log and expects the reader's form there.
struct TextCase {
  const char* text;
  const char* printable;
  const char* json;
};

class PrintableText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PrintableText, EscapesWhatATerminalOrAParserWouldTakeForControl) {
  const TextCase& c = GetParam();
  EXPECT_EQ(eng::Printable(c.text), c.printable);
  EXPECT_EQ(eng::JsonString(c.text), c.json);
  // Parsing throws on malformed JSON, so this fails on an illegal escape even when the two strings
  // above agree.
  EXPECT_EQ(nlohmann::json::parse(eng::JsonString(c.text)).dump(), nlohmann::json::parse(c.json).dump());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableText,
    ::testing::Values(TextCase{"levels/12_1.txt", "levels/12_1.txt", "\"levels/12_1.txt\""},
                      TextCase{"a\nb\rc\td", "a\\nb\\rc\\td", "\"a\\nb\\rc\\td\""},
                      TextCase{"\x1b[31mred\x1b[0m", "\\e[31mred\\e[0m", "\"\\u001b[31mred\\u001b[0m\""},
                      TextCase{"bell\x07 del\x7f", "bell\\x07 del\\x7f", "\"bell\\u0007 del\\u007f\""},
                      TextCase{"c1 \xc2\x9b", "c1 \\u009b", "\"c1 \\u009b\""},
                      TextCase{"bad \xff\xc3", "bad \\xff\\xc3", "\"bad \\ufffd\\ufffd\""},
                      TextCase{"quote \" back \\", "quote \" back \\", "\"quote \\\" back \\\\\""},
                      TextCase{"caf\xc3\xa9 \xe6\xb0\xb4 \xf0\x9f\x94\x8b", "caf\xc3\xa9 \xe6\xb0\xb4 \xf0\x9f\x94\x8b",
                               "\"caf\xc3\xa9 \xe6\xb0\xb4 \xf0\x9f\x94\x8b\""}));

TEST(LogLine, IsOneLineWhateverTheMessageHolds) {
  eng::LogCapture log;
  eng::Log("cannot read /tmp/x\n\x1b]0;title\x07.txt");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "cannot read /tmp/x\\n\\e]0;title\\x07.txt");
}

}  // namespace
