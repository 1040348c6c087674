// The program's command line from outside: each wrong use gets one clear line on standard error
// and status 2, whatever the arguments hold; sim's JSON report is one valid line.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "tests/prefs/StoreFiles.h"
#include "tests/support/TestEngine.h"

namespace {

// What one run left behind. The status stays -1 unless the child exited by itself, so a run killed
// by a signal matches no expected status.
struct Outcome {
  int status = -1;
  std::string out, err;
};

/// Runs the program's command line in a child process, as the shell would start it.
Outcome RunProgram(const std::vector<std::string>& args, const lk::test::TempDir& dir) {
  // Both names are fixed within the folder, and opening with "w" empties them, so a later run in
  // the same folder replaces the text of the earlier one. That is why the output is read into the
  // Outcome before returning.
  const std::string outPath = dir.path + "/stdout", errPath = dir.path + "/stderr";
  pid_t pid = fork();
  if (pid == 0) {
    // 99 is neither 0 nor 2, the statuses the tests expect, so a failed redirection shows up as a
    // wrong status.
    if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr)) _exit(99);
    // The pointers lead into the program string and the caller's args, which both outlive the call
    // below.
    std::vector<char*> argv;
    std::string program = "lumenknot";
    argv.push_back(program.data());
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    int status = lk::RunCommandLine(static_cast<int>(argv.size()), argv.data());
    // _exit does not flush C or C++ streams, and output going to a file is usually held in a
    // buffer, so without these flushes the parent could read empty or cut-off files.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // Leaving through _exit keeps the child from returning into the test runner and running the
    // remaining tests a second time, and from running the exit handlers it inherited.
    _exit(status);
  }
  Outcome outcome;
  int status = 0;
  // Waiting first means the child has finished writing before its two files are read.
  waitpid(pid, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.out = lk::test::ReadBytes(outPath);
  outcome.err = lk::test::ReadBytes(errPath);
  return outcome;
}

/// Exactly one line, ending in a line feed, with no terminal escape in it.
bool OneLine(const std::string& text) {
  // The first line feed must also be the last character: "a\nb\n" fails because its first one is
  // at 1 while the last index is 3. The check for empty text comes first because back() needs at
  // least one character.
  return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1 &&
         text.find('\x1b') == std::string::npos && text.find('\r') == std::string::npos;
}

// One wrong command line and the complaint it must draw. The name becomes part of the test's name,
// so it must be unique and made of letters and digits.
struct MisuseCase {
  const char* name;
  std::vector<std::string> args;  ///< "DIR" is replaced by a fresh folder
  const char* says;               ///< a piece of the line that must be there
};

class Misuse : public ::testing::TestWithParam<MisuseCase> {};

// Builds the level files the cases may name, fills in the folder, runs the program and checks the
// status, the single error line and that standard output stays empty.
TEST_P(Misuse, GetsOneClearLineAndStatus2) {
  lk::test::TempDir dir;
  dir.Write("bad.txt", "GRID_TYPE,1,\nCHARGE,1,1,1,\nCHARGE,2,1,2\n");
  // 5 GB that take no room on the disk: refused without being read.
  std::filesystem::resize_file(dir.Write("huge.txt", "GRID_TYPE,1,\n"), uint64_t{5} << 30);
  dir.Write("minus.txt", "GRID_TYPE,-1,\nCHARGE,1,1,1,\n");
  std::vector<std::string> args = GetParam().args;
  std::string says = GetParam().says;
  // The expected text rides along as the last argument so that the same loop fills in its folder,
  // as in "there is no folder DIR/missing", and is taken off again before the run. Only the first
  // DIR in each string is replaced.
  args.push_back(says);
  for (std::string& a : args)
    if (auto at = a.find("DIR"); at != std::string::npos) a.replace(at, 3, dir.path);
  says = args.back();
  args.pop_back();
  Outcome o = RunProgram(args, dir);
  EXPECT_EQ(o.status, 2);
  EXPECT_TRUE(OneLine(o.err)) << o.err;
  EXPECT_NE(o.err.find(says), std::string::npos) << o.err;
  EXPECT_EQ(o.out, "");
}

// The path with control characters must come back with them spelled out: a real escape byte as \e,
// a line break as \n and a carriage return as \r, which keeps the message on one line. The size in
// the huge file's message is the 5 << 30 bytes set above, 5 * 1073741824 = 5368709120.
INSTANTIATE_TEST_SUITE_P(
    Cases, Misuse,
    ::testing::Values(
        MisuseCase{"WaitThatIsNotANumber", {"sim", "1_1", "--taps", "4 wnan"}, "bad wait 'wnan'"},
        MisuseCase{"EndlessWait", {"sim", "1_1", "--taps", "winf"}, "bad wait 'winf'"},
        MisuseCase{"EmptyDataFolder", {"sim", "1_1", "--data-dir", ""}, "--data-dir needs a value"},
        MisuseCase{"EmptyLevelsFolder", {"--levels-dir", ""}, "--levels-dir needs a value"},
        MisuseCase{"EmptyPictureName", {"shot", "--out", ""}, "--out needs a value"},
        MisuseCase{"PictureIntoAMissingFolder",
                   {"shot", "--level", "1_1", "--out", "DIR/missing/x.png"},
                   "there is no folder DIR/missing"},
        MisuseCase{"PathWithEscapesAndLineBreaks", {"sim", "DIR/a\x1b[31mb\nc\r.txt"}, "a\\e[31mb\\nc\\r.txt"},
        MisuseCase{"BrokenLevelFile", {"sim", "DIR/bad.txt"}, "bad.txt"},
        MisuseCase{"HugeLevelFile",
                   {"sim", "DIR/huge.txt", "--taps", "hints"},
                   "huge.txt: the file holds 5368709120 bytes; a level file holds at most 65536"},
        MisuseCase{"GridTypeMinusOne", {"sim", "DIR/minus.txt"}, "minus.txt:1: GRID_TYPE -1 names no board"},
        MisuseCase{"UnknownRenderer", {"--renderer", "vulkan"}, "--renderer needs software or gpu"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimJson, IsOneValidLineWhateverTheLevelPathHolds) {
  lk::test::TempDir dir;
  // The file name holds what JSON must escape (a quote, a backslash, a line feed, control bytes)
  // and the byte ff, which can never occur in valid UTF-8.
  const std::string level = dir.Write("a\"b\\c\nd\x1b[0m\x01\xff.txt",
                                      "GRID_TYPE,1,\r\nCHARGE,1,3,1,\r\nCHARGE,2,3,5,\r\n"
                                      "BATTERY_COLORS,2,1,2,1,1,2,1,2,\r\nBATTERY_VOLTS,-1,-1,-1,-1,3,-1,-1,-1,\r\n"
                                      "BULB,3,3,\r\nNODE,3,3,3,2,3,4,\r\nHINTS,4,2");
  Outcome o = RunProgram({"sim", level, "--taps", "hints", "--json"}, dir);
  ASSERT_EQ(o.status, 0) << o.err;
  // Stops the test here if a raw line feed or escape byte got into the report.
  ASSERT_TRUE(OneLine(o.out)) << o.out;
  nlohmann::json report = nlohmann::json::parse(o.out);  // throws on invalid JSON
  EXPECT_EQ(report["state"], "WON");
  // Parsing undoes the escapes, so the path comes back as it was, except that ff has become ef bf
  // bd, the UTF-8 form of the replacement character U+FFFD.
  EXPECT_EQ(report["level"], dir.path + "/a\"b\\c\nd\x1b[0m\x01\xef\xbf\xbd.txt");
}

TEST(PlayersLevels, HeadlessRunsReadThemOnlyWhenTheirFolderIsGiven) {
  lk::test::TempDir dir;
  // The player's own 1_1 does not load: whichever run reads it fails.
  dir.Write("data/levels/1_1.txt", "GRID_TYPE,1,\r\n");
  const std::string data = dir.path + "/data", levels = data + "/levels", png = dir.path + "/shot.png";
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // The cases go in pairs, sim and then shot. With the data folder alone the broken 1_1 inside it
  // must be passed over, giving 0; naming its levels folder must make the same level fail with 2.
  const Case cases[] = {
      {{"sim", "1_1", "--taps", "hints", "--data-dir", data}, 0},
      {{"sim", "1_1", "--taps", "hints", "--data-dir", data, "--levels-dir", levels}, 2},
      {{"shot", "--level", "1_1", "--out", png, "--frames", "1", "--size", "270x480", "--data-dir", data}, 0},
      {{"shot", "--level", "1_1", "--out", png, "--frames", "1", "--size", "270x480", "--levels-dir", levels}, 2},
  };
  for (const Case& c : cases) {
    Outcome o = RunProgram(c.args, dir);
    EXPECT_EQ(o.status, c.status) << c.args[0] << " " << c.args.back() << ": " << o.err;
    // Only sim's output is searched for the result; for shot the status alone is checked.
    if (c.status == 0 && c.args[0] == "sim") {
      EXPECT_NE(o.out.find("WON"), std::string::npos) << o.out;
    }
  }
}

TEST(ShotLanguage, DrawsTheTextsOfTheLanguageAsked) {
  lk::test::TempDir dir;
  // The name picks both the picture file and the data folder, so no run finds data saved by
  // another. Seed, size and frame count are the same for all, which leaves the language as the
  // intended difference.
  auto shot = [&](const std::string& lang, const std::string& name) {
    const std::string out = dir.path + "/" + name + ".png";
    Outcome o =
        RunProgram({"shot", "--level", "1_1", "--seed", "1", "--frames", "2", "--size", "270x480", "--data-dir",
                    dir.path + "/" + name, "--lang", lang, "--texts", "m_strGameLost,m_strTrickyPart", "--out", out},
                   dir);
    EXPECT_EQ(o.status, 0) << o.err;
    return lk::test::ReadBytes(out);
  };
  const std::string english = shot("0", "en"), japanese = shot("5", "ja");
  ASSERT_FALSE(english.empty());
  EXPECT_NE(japanese, english) << "--lang 5 draws the Japanese texts";
  // A repeat in a third folder shows that pictures do not vary from run to run; otherwise the
  // difference between the languages above would prove nothing.
  EXPECT_EQ(shot("5", "ja_again"), japanese) << "the same language draws the same picture";
}

}  // namespace

TEST(HelpAndVersion, FitOneScreenNameEveryFlagAndEndWell) {
  lk::test::TempDir dir;
  // The last set puts an unknown flag before --help: help must still win, with status 0 and
  // nothing on standard error.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"sim", "--help"}, {"shot", "--bad-flag", "--help"}}) {
    Outcome o = RunProgram(args, dir);
    EXPECT_EQ(o.status, 0) << args.back();
    EXPECT_EQ(o.err, "");
    size_t lines = 0, widest = 0, start = 0;
    // Each pass ends at a line feed, which is not counted in the width: "ab\nabcd\n" gives 2 lines
    // and a widest of 4. Widths are in bytes.
    for (size_t end; (end = o.out.find('\n', start)) != std::string::npos; start = end + 1, ++lines)
      widest = std::max(widest, end - start);
    EXPECT_LE(lines, 24u) << "one screen";
    EXPECT_LE(widest, 80u) << "one screen";
    for (const char* flag :
         {"sim",          "shot",      "script", "--services", "--level",      "--editor",    "--data-dir",
          "--levels-dir", "--seed",    "--lang", "--window",   "--fullscreen", "--objective", "--as",
          "--hint-mode",  "--json",    "--taps", "--out",      "--frames",     "--size",      "--texts",
          "--help",       "--version", "F11",    "Ctrl+Q",     "--renderer",   "--verbose"})
      EXPECT_NE(o.out.find(flag), std::string::npos) << flag;
  }
  Outcome version = RunProgram({"--version"}, dir);
  EXPECT_EQ(version.status, 0);
  // The version is joined to its neighbours at compile time, so LK_VERSION has to be a string
  // literal.
  EXPECT_EQ(version.out, "lumenknot " LK_VERSION "\n");
}
