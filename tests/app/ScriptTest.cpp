// The scripted headless run: reading scripts, and the real program playing them with its exact
// failure lines, exit statuses and closing line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/ScriptFile.h"
#include "tests/support/TestEngine.h"

using namespace lk;

namespace {

TEST(ScriptParse, ReadsEveryCommand) {
  // The comment line holds an unclosed quote on purpose, because quotes must mean nothing after
  // the #. The comment and the blank line make no step, which leaves fifteen.
  ScriptParse p = ParseScript(
      "# a comment, \"quoted\", or \"not\n\nwait 1.5\ntap pause\ntapat 540 960\ndrag 100 1800 540 700 0.5\nkey "
      "back\nbattery 4\n"
      "hints\nshot hud_1\nexpect scene game\nexpect visible HUD/pause\nexpect hidden pausePage\n"
      "expect text hints/Text \"3 left \\\"now\\\"\"\nexpect pref sfx_status 0\nexpect state WON\nquit\n");
  // An errorLine of 0 means the whole script was read, since lines are counted from 1.
  ASSERT_EQ(p.errorLine, 0) << p.error;
  ASSERT_EQ(p.steps.size(), 15u);
  EXPECT_EQ(p.steps[0].line, 3);
  EXPECT_FLOAT_EQ(p.steps[0].numbers[0], 1.5f);
  EXPECT_EQ(p.steps[3].kind, ScriptStep::Kind::Drag);
  // The five numbers of a drag keep their written order, so 0.5 is at index 4, after the two pairs
  // 100 1800 and 540 700.
  EXPECT_FLOAT_EQ(p.steps[3].numbers[4], 0.5f);
  EXPECT_EQ(p.steps[11].kind, ScriptStep::Kind::ExpectText);
  EXPECT_EQ(p.steps[11].name, "hints/Text");
  // The outer quotes are dropped and each \" inside them becomes a plain quote.
  EXPECT_EQ(p.steps[11].text, "3 left \"now\"");
  EXPECT_EQ(p.steps[12].text, "0");
}

TEST(ScriptParse, NamesTheFirstMalformedLine) {
  // The list mixes missing arguments, surplus ones, wrong types, values out of range, an unclosed
  // quote and unknown words. A new command needs its own bad forms here.
  for (const char* bad : {"wait",
                          "wait x",
                          "wait -1",
                          "tap",
                          "tap a b",
                          "tapat 1",
                          "drag 1 2 3 4",
                          "key home",
                          "battery 10",
                          "battery 1.5",
                          "hints 3",
                          "shot ../x",
                          "shot",
                          "quit now",
                          "expect",
                          "expect colour red",
                          "expect state DANCING",
                          "expect text a",
                          "expect text a \"b",
                          "expect pref k",
                          "pref k",
                          "pref",
                          "network",
                          "network down",
                          "jump 3"}) {
    ScriptParse p = ParseScript(std::string("wait 1\n") + bad + "\nwait 1\n");
    EXPECT_EQ(p.errorLine, 2) << bad;
    EXPECT_FALSE(p.error.empty()) << bad;
    EXPECT_TRUE(p.steps.empty()) << bad;
  }
}

/// Runs the real program on a script; returns its status with what it printed (stdout, then
/// stderr, kept apart).
struct ProgramRun {
  // Stays -1 unless the program exits by itself, so a crash can't be mistaken for one of its own
  // statuses.
  int status = -1;
  std::string out, err;
};

// The flags are pasted into the shell command unquoted, so one string can carry several of them.
// Passing any replaces the default level.
ProgramRun RunProgram(const lk::test::TempDir& dir, const std::string& script,
                      const std::string& flags = "--level 1_1") {
  std::string file = dir.Write("run.lks", script);
  // Changing into the temporary folder keeps the script name relative, so failures begin with
  // "run.lks:2:" wherever the folder is. The dummy SDL drivers remove the need for a screen or
  // sound card. popen hands back one stream only, so stderr goes to a file that is read
  // afterwards.
  std::string command = std::string("cd ") + dir.path + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                        LK_BINARY_DIR + "/lumenknot script run.lks --data-dir data --out pictures " + flags +
                        " 2>err.txt";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  // The pipe has been read to its end before this waits for the program, so err.txt is complete
  // when it is opened below.
  int raw = pclose(pipe);
  // pclose returns a wait status, not the exit code. The code can be taken out only after a normal
  // exit; an end by signal gives -1.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (FILE* f = fopen((dir.path + "/err.txt").c_str(), "r")) {
    while (size_t n = fread(buffer, 1, sizeof buffer, f)) run.err.append(buffer, n);
    fclose(f);
  }
  return run;
}

TEST(ScriptRun, EndsWithOneClosingLine) {
  lk::test::TempDir dir;
  ProgramRun run = RunProgram(dir, "wait 1\nexpect scene game\nshot first\nwait 0.5\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The waits of 1 s and 0.5 s make 90 frames at 60 a second. The check and the shot add no frames
  // of their own.
  EXPECT_EQ(run.out, "{\"scene\": \"game\", \"frames\": 90, \"seconds\": 1.500}\n");
  FILE* picture = fopen((dir.path + "/pictures/first.png").c_str(), "rb");
  EXPECT_NE(picture, nullptr);
  if (picture) fclose(picture);
}

TEST(ScriptRun, AFailedCheckNamesItsLineAndStops) {
  struct Case {
    const char* script;
    const char* failure;
  };
  // Each failure is the whole of stderr, compared exactly: script name, line, what was expected
  // and what was found. Changing the wording in the program means changing it here too.
  const Case cases[] = {
      {"wait 2\nexpect state WON\nquit\n", "run.lks:2: expected state WON, got PLAYING\n"},
      {"expect scene menu\n", "run.lks:1: expected scene menu, got game\n"},
      {"expect pref sfx_status 7\n", "run.lks:1: expected pref sfx_status 7, got 1\n"},
      {"expect pref player_name \"Ada\"\n", "run.lks:1: expected pref player_name \"Ada\", got \"\"\n"},
      {"expect visible NoSuchThing\n",
       "run.lks:1: expected visible NoSuchThing, got no object named NoSuchThing in scene game\n"},
      {"expect hidden Game\n", "run.lks:1: expected hidden Game, got visible Game\n"},
      {"expect text Game \"x\"\n", "run.lks:1: expected text Game \"x\", got no text on Game\n"},
      {"wait 0.5\nbattery 9\n", "run.lks:2: expected a battery in slot 9, got 8 battery slots\n"},
      {"wait 0.5\ntap pauze\n",
       "run.lks:2: expected pauze to be tappable within 10 s, got no object named pauze in scene game\n"},
      {"wait 0.5\ntap pausePage/resume\n",
       "run.lks:2: expected pausePage/resume to be tappable within 10 s, got pausePage/resume hidden\n"},
      {"network off\n", "run.lks:1: expected the test services (--services test), got the desktop services\n"},
  };
  for (const Case& c : cases) {
    lk::test::TempDir dir;
    ProgramRun run = RunProgram(dir, c.script);
    // A check that fails while playing ends with status 1; a script that can't be read ends with
    // 2, as the next test shows.
    EXPECT_EQ(run.status, 1) << c.script;
    EXPECT_EQ(run.err, c.failure) << c.script;
    // The closing line belongs to a run that reached its end, so stdout stays empty after a
    // failure.
    EXPECT_EQ(run.out, "") << c.script;
  }
}

TEST(ScriptRun, AMalformedLineStopsBeforeAnythingPlays) {
  lk::test::TempDir dir;
  ProgramRun run = RunProgram(dir, "shot before\nwait soon\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "run.lks:2: use wait SECONDS\n");
  EXPECT_EQ(fopen((dir.path + "/pictures/before.png").c_str(), "rb"), nullptr);
  // A flag value the program doesn't know gives the same status 2, even though this script is
  // fine.
  EXPECT_EQ(RunProgram(dir, "wait 1\n", "--services radio").status, 2);
}

TEST(ScriptRun, APrefIsStoredForThisRunAndTheNext) {
  lk::test::TempDir dir;
  ProgramRun first =
      RunProgram(dir, "pref tip_number 7\npref player_name \"Ada Lovelace\"\nexpect pref tip_number 7\n");
  EXPECT_EQ(first.status, 0) << first.err;
  // Both runs share one temporary folder and so the same data folder. The second is a new process
  // that sets nothing, so the values can only come from what the first one stored.
  ProgramRun next = RunProgram(dir, "expect pref tip_number 7\nexpect pref player_name \"Ada Lovelace\"\n");
  EXPECT_EQ(next.status, 0) << next.err;
}

TEST(ScriptRun, PlaysTheLevelNamedAndItsHints) {
  lk::test::TempDir dir;
  // The flags replace the default level with 2_1. The second wait gives the hints' moves time to
  // finish before the state and the stored progress are checked.
  ProgramRun run = RunProgram(
      dir, "wait 2\nhints\nwait 1\nexpect state WON\nexpect pref level_progress_objective_2_1 3\n", "--level 2_1");
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
