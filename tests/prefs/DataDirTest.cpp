// The data folder follows the XDG rules, and a folder chosen by the player wins.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/DataDir.h"

namespace {

/// Sets or clears an environment variable for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (m_old)
      setenv(m_name, m_old->c_str(), 1);
    else
      unsetenv(m_name);
  }

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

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
    EnvVar xdg("XDG_DATA_HOME", c.xdgDataHome);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(eng::DefaultDataDir(), c.expected) << c.xdgDataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

TEST(DataDir, TheChosenFolderWins) {
  EnvVar xdg("XDG_DATA_HOME", "/x/data");
  EXPECT_EQ(eng::DataDir("/tmp/mine"), "/tmp/mine");
  EXPECT_EQ(eng::DataDir(""), "/x/data/lumen-knot");
  EXPECT_EQ(eng::PreferenceFilePath("/tmp/mine"), "/tmp/mine/preferences.sqlite3");
}

}  // namespace
