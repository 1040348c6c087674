// The table of texts as a translator edits it: CSV quoting, line breaks, and every way a row can
// be incomplete, each reported by line, key and language.
#include <gtest/gtest.h>

#include "text_audio/StringTable.h"

namespace lk::test {
namespace {

const std::string kHeader = "key,where,English,German,French,Spanish,Russian,Japanese,Chinese_Simplified\n";

TEST(StringTable, ReadsQuotedCellsLineBreaksAndSpaces) {
  // The input starts with a UTF-8 byte order mark, mixes both kinds of line end and closes with a
  // blank line. None of these may end up in a key or cell, or count as a problem.
  StringTable t = ParseStringTable("\xEF\xBB\xBF" + kHeader +
                                   "m_strA,a title,\" Reset, Game ?\",\"Ein \"\"Test\"\"\",fr,es,ru,ja,zh\r\n"
                                   "m_strB,\"two\nlines\",ONE\\n\\nTWO,\"de\nde\",fr,es,ru,ja,zh\n"
                                   "\n");
  // The message is evaluated only when the assertion fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(t.problems.empty()) << t.problems.front();
  EXPECT_EQ(t.keys, (std::vector<std::string>{"m_strA", "m_strB"}));
  EXPECT_EQ(t.Text("m_strA", 0), " Reset, Game ?") << "leading spaces and commas are part of the text";
  EXPECT_EQ(t.Text("m_strA", 1), "Ein \"Test\"");
  EXPECT_EQ(t.Text("m_strA", 6), "zh");
  EXPECT_EQ(t.Text("m_strB", 0), "ONE\n\nTWO") << "\\n written in a cell is a line break";
  EXPECT_EQ(t.Text("m_strB", 1), "de\nde") << "so is a line end inside quotes";
  // An unknown key and an index outside 0 to 6 both give a result that tests false.
  EXPECT_FALSE(t.Text("m_strC", 0));
  EXPECT_FALSE(t.Text("m_strA", 7));
  EXPECT_FALSE(t.Text("m_strA", -1));
}

TEST(StringTable, ReportsEveryIncompleteRowByLineKeyAndLanguage) {
  struct Case {
    const char* what;
    std::string csv;
    std::string problem;
  };
  const Case cases[] = {
      {"an empty cell", kHeader + "m_strA,w,en,,fr,es,ru,ja,zh\n", "line 2: m_strA has no German text"},
      {"a missing last cell", kHeader + "m_strA,w,en,de,fr,es,ru,ja\n", "line 2: m_strA has 8 cells instead of 9"},
      {"a cell too many", kHeader + "m_strA,w,en,de,fr,es,ru,ja,zh,xx\n", "line 2: m_strA has 10 cells instead of 9"},
      {"a key twice", kHeader + "m_strA,w,en,de,fr,es,ru,ja,zh\nm_strA,w,en,de,fr,es,ru,ja,zh\n",
       "line 3: m_strA appears twice"},
      {"a row without key", kHeader + ",w,en,de,fr,es,ru,ja,zh\n", "line 2: a row without a key"},
      {"an unclosed quote", kHeader + "m_strA,w,\"en,de,fr,es,ru,ja,zh\n", "line 2: a quoted text is never closed"},
      {"languages out of order", "key,where,English,French,German,Spanish,Russian,Japanese,Chinese_Simplified\n",
       "line 1: the header must read key,where,English,German,French,Spanish,Russian,Japanese,Chinese_Simplified"},
      {"an empty file", "", "line 1: the header must read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringTable t = ParseStringTable(c.csv);
    ASSERT_FALSE(t.problems.empty());
    // Only the first problem is compared, and only as far as the expected text reaches, so the
    // empty file can give just the beginning of the header message.
    EXPECT_EQ(t.problems.front().substr(0, c.problem.size()), c.problem);
  }
}

}  // namespace
}  // namespace lk::test
