// The name typed for saving or loading becomes a file name: only letters, digits, "_" and "-", at
// most eight, so nothing can be written or read outside the levels folder; a save replaces the old
// file whole, through a temporary file that no link planted in the folder can redirect.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "editor/LevelName.h"
#include "engine/core/Log.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

namespace fs = std::filesystem;

// Shared by the reason, save and load tests below. "-r/../.." starts with allowed characters and
// is exactly eight long, so neither its start nor its length can be what gets it refused, while
// "123456789" fails on length alone.
const char* const kRefused[] = {
    "../evil",   "..",        ".",           "a/b",  "/tmp/x", "a\\b", "",  "?",        "abc.txt",
    "123456789", "two words", "caf\xc3\xa9", "a\nb", "C:x",    "~",    "*", "-r/../..",
};

// Sorted because directory iteration has no fixed order and the listings are compared whole. A
// folder that cannot be opened gives an empty list, since the iterator then starts at its end.
// fs::relative resolves links, so a link is listed by its target's path, not by its own name.
std::vector<std::string> FilesUnder(const std::string& dir) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator(); ++it)
    files.push_back(fs::relative(it->path(), dir).string());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(LevelNameSafety, NamesThatAreNotPlainShortWordsAreRefusedWithAReason) {
  for (const char* name : kRefused) EXPECT_NE(LevelNameProblem(name, 8), "") << '"' << name << '"';
  for (const char* name : {"100_1", "105_2", "a-b_C9", "12345678", "x"})
    EXPECT_EQ(LevelNameProblem(name, 8), "") << name;
  // The explicit length of 5 keeps the NUL and the letters after it; built from the bare literal,
  // the string would stop at "ab", an acceptable name.
  EXPECT_NE(LevelNameProblem(std::string("ab\0cd", 5), 8), "") << "a NUL inside the name";
}

TEST(LevelNameSafety, ARefusedNameWritesNothingAnywhereAndSaysWhyOnScreen) {
  EditorFixture f;
  // One folder above the levels, where "../evil" would land, so the listing shows a stray file
  // there as well as one inside.
  const std::string outside = fs::path(f.LevelsDir()).parent_path().string();
  f.editor().CreateLevel_6x6();
  const auto before = FilesUnder(outside);
  for (const char* name : kRefused) {
    // Cleared for each name, so that the text found below was set by this save and not by the one
    // before.
    f.editor().m_strMessage.clear();
    EXPECT_FALSE(f.Save(name)) << name;
    EXPECT_TRUE(f.editor().m_messageIsError) << name;
    EXPECT_NE(f.editor().m_strMessage, "") << name;
  }
  EXPECT_FALSE(f.Save(std::string("ab\0cd", 5)));
  EXPECT_EQ(FilesUnder(outside), before);
}

TEST(LevelNameSafety, ARefusedNameReadsNothingAndLeavesTheBoardAlone) {
  EditorFixture f;
  // This board has grid type 2 and evil.txt says 1, so a load that got through would show in
  // m_gridType.
  f.editor().CreateLevel_9x6();
  // A level file just outside the levels folder that "../evil" would name.
  std::ofstream(fs::path(f.LevelsDir()).parent_path() / "evil.txt") << "GRID_TYPE,1,\r\n";
  eng::LogCapture log;
  for (const char* name : kRefused) {
    EXPECT_FALSE(f.Load(name)) << name;
    EXPECT_EQ(f.editor().m_gridType, 2) << name;
  }
  EXPECT_FALSE(log.Contains("Could not load file")) << "a refused name is not a missing file";
}

TEST(LevelNameSafety, AnAcceptedNameSavesExactlyOneFileInTheLevelsFolder) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  for (const char* name : {"105_2", "12345678"}) EXPECT_TRUE(f.Save(name)) << name;
  EXPECT_EQ(FilesUnder(f.LevelsDir()), (std::vector<std::string>{"105_2.txt", "12345678.txt"}));
}

TEST(LevelNameSafety, ASaveReplacesTheOldFileWholeAndLeavesNoTemporaryFile) {
  EditorFixture f;
  f.WriteLevel("lvl", std::string(5000, 'x'));  // a longer old file: none of it may survive
  f.editor().CreateLevel_6x6();
  ASSERT_TRUE(f.Save("lvl"));
  const std::string saved = f.ReadLevel("lvl");
  EXPECT_TRUE(saved.starts_with("GRID_TYPE,1,\r\n"));
  EXPECT_EQ(saved.find('x'), std::string::npos);
  EXPECT_EQ(FilesUnder(f.LevelsDir()), std::vector<std::string>{"lvl.txt"});
}

TEST(LevelNameSafety, ALinkLeftWhereTheTemporaryFileGoesIsNotWrittenThrough) {
  EditorFixture f;
  fs::create_directories(f.LevelsDir());
  const fs::path victim = fs::path(f.LevelsDir()).parent_path() / "victim.txt";
  std::ofstream(victim) << "keep me";
  // Simply opening this path for writing would follow the link and overwrite the victim.
  fs::create_symlink(victim, fs::path(f.LevelsDir()) / "lvl.txt.tmp");
  f.editor().CreateLevel_6x6();
  ASSERT_TRUE(f.Save("lvl"));
  std::ifstream in(victim);
  // The extra parentheses round the first argument keep this from being parsed as a function
  // declaration.
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "keep me");
  EXPECT_TRUE(f.ReadLevel("lvl").starts_with("GRID_TYPE,1,"));
}

TEST(LevelNameSafety, ALinkPlantedWhileSavingReceivesNothing) {
  // Another program keeps putting a link where a temporary file could go, as fast as it can.
  EditorFixture f;
  fs::create_directories(f.LevelsDir());
  const fs::path victim = fs::path(f.LevelsDir()).parent_path() / "victim.txt";
  std::ofstream(victim) << "keep me";
  const fs::path planted = fs::path(f.LevelsDir()) / "lvl.txt.tmp";
  std::atomic<bool> saving{true};
  std::thread attacker([&] {
    while (saving) {
      // Both calls may fail while a save works on the same path. The error code keeps that from
      // throwing, and an exception leaving the thread would end the whole program.
      std::error_code ec;
      fs::remove(planted, ec);
      fs::create_symlink(victim, planted, ec);
    }
  });
  f.editor().CreateLevel_6x6();
  int saved = 0;
  // Successes are counted rather than asserted here: an ASSERT that returned before the join would
  // destroy a running thread, which terminates the program.
  for (int i = 0; i < 100; ++i) saved += f.Save("lvl") ? 1 : 0;
  saving = false;
  // Joined before the victim is read, so no link or write is still in progress.
  attacker.join();
  std::ifstream in(victim);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "keep me");
  EXPECT_EQ(saved, 100);
  EXPECT_TRUE(f.ReadLevel("lvl").starts_with("GRID_TYPE,1,"));
}

TEST(LevelNameSafety, ALinkInPlaceOfTheLevelIsReplacedNotFollowed) {
  EditorFixture f;
  fs::create_directories(f.LevelsDir());
  const fs::path victim = fs::path(f.LevelsDir()).parent_path() / "victim.txt";
  std::ofstream(victim) << "keep me";
  fs::create_symlink(victim, fs::path(f.LevelsDir()) / "lvl.txt");
  f.editor().CreateLevel_6x6();
  ASSERT_TRUE(f.Save("lvl"));
  std::ifstream in(victim);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "keep me");
  // symlink_status looks at the entry itself; plain status would follow a remaining link and
  // report the victim, a regular file too.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(fs::path(f.LevelsDir()) / "lvl.txt")));
  EXPECT_EQ(FilesUnder(f.LevelsDir()), std::vector<std::string>{"lvl.txt"});
}

TEST(LevelNameSafety, WithoutALevelsFolderNothingIsSaved) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  f.editor().m_strDirLevels.clear();
  EXPECT_FALSE(f.Save("lvl"));
  EXPECT_TRUE(f.editor().m_messageIsError);
}

}  // namespace
}  // namespace lk::test
