// The shipped data is found beside an installed program, and in the build tree otherwise.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/ShippedData.h"
#include "tests/support/TestEngine.h"

namespace fs = std::filesystem;
using eng::FindShippedData;
using eng::ShippedData;
using lk::test::TempDir;

TEST(ShippedData, AnInstalledProgramUsesTheDataUnderItsPrefix) {
  TempDir prefix;
  prefix.Write("share/lumen-knot/levels/1_1.txt", "level");
  fs::create_directories(fs::path(prefix.path) / "bin");
  ShippedData data = FindShippedData(fs::path(prefix.path) / "bin");
  EXPECT_TRUE(data.installed);
  EXPECT_TRUE(data.found);
  EXPECT_EQ(fs::path(data.assetsDir), fs::path(prefix.path) / "share" / "lumen-knot");
  EXPECT_EQ(data.generatedDir, data.assetsDir);  // the sounds are installed with the rest
}

TEST(ShippedData, AProgramWithoutInstalledDataUsesTheBuildTree) {
  TempDir prefix;
  // A data folder without the levels is not taken for an installed copy.
  prefix.Write("share/lumen-knot/sprites/x.svg", "<svg/>");
  for (const fs::path& programDir : {fs::path(prefix.path) / "bin", fs::path()}) {
    ShippedData data = FindShippedData(programDir);
    EXPECT_FALSE(data.installed);
    EXPECT_TRUE(data.found);
    EXPECT_EQ(data.assetsDir, LK_ASSETS_DIR);
    EXPECT_EQ(data.generatedDir, LK_GENERATED_DIR);
  }
}

TEST(ShippedData, TheRunningTestFindsTheBuildTree) {
  EXPECT_FALSE(eng::ProgramData().installed);
  EXPECT_EQ(eng::ProgramData().assetsDir, LK_ASSETS_DIR);
}
