// The data folder follows the XDG rules, and a folder chosen by the player wins.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/DataDir.h"
#include "tests/support/ScopedEnv.h"

namespace {

using lk::test::ScopedEnv;

// Checks, row by row, which folder name comes out of a given pair of environment variables, then
// how a chosen folder overrides them. An empty optional means the variable is unset, which is a
// different case from set but empty.
struct DirCase {
  std::optional<std::string> xdgDataHome;
  std::optional<std::string> home;
  std::string expected;
};

TEST(DataDir, FollowsTheBaseDirectoryRules) {
  const DirCase cases[] = {
      {"/x/data", "/home/p", "/x/data/lumen-knot"},
      {std::nullopt, "/home/p", "/home/p/.local/share/lumen-knot"},
      {"", "/home/p", "/home/p/.local/share/lumen-knot"},
      {"relative/data", "/home/p", "/home/p/.local/share/lumen-knot"},  // relative paths are ignored
      {std::nullopt, std::nullopt, "lumen-knot"},
  };
  for (const auto& c : cases) {
    // Both variables are put in place before the call, so the row alone decides the answer, not
    // the environment of whoever runs the tests.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(eng::DefaultDataDir("lumen-knot"), c.expected)
        << c.xdgDataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

TEST(DataDir, TheChosenFolderWins) {
  ScopedEnv xdg("XDG_DATA_HOME", "/x/data");
  EXPECT_EQ(eng::DataDir("/tmp/mine", "lumen-knot"), "/tmp/mine");
  // An empty choice counts as no choice, so the XDG folder set above is used.
  EXPECT_EQ(eng::DataDir("", "lumen-knot"), "/x/data/lumen-knot");
  EXPECT_EQ(eng::PreferenceFilePath("/tmp/mine"), "/tmp/mine/preferences.sqlite3");
}

}  // namespace
