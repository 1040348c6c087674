// Level files are outside input: thousands of damaged variants of real files must each either be
// refused with a message or load into a board that plays, never crash.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "board/LevelFile.h"
#include "tests/support/GameHarness.h"

using lk::LevelFile;
using lk::ParseLevelFile;

namespace {

// One sound level with many kinds of record, so that random damage reaches many field readers and
// not just the required lines. Adjacent literals join, so CONDUCTOR_BLOCKER is still a single
// line.
const std::string kSeedLevel = lk::test::SmallLevel(
    "BLOCKER_2,1,1,1,2,\nBLOCKER_4,5,5,\nCOLLECTABLE_COLORED,2,2,3,1,\nBUTTON_CAGE,6,1,5,1,1,\nCAGE_ONLY,5,2,1,\n"
    "EMPTY_NODE,1,6,1,5,2,6,\nLONE_CHARGE_STATIC,1,4,2,1.5,\nLONE_CHARGE_VARY_FIELD,6,4,1,1.0 ,2.5,\n"
    "CONDUCTOR_SINGLE,2,5,\nCONDUCTOR_TRANSLATOR,3,6,5,6,90,\nCONDUCTOR_BENDER,4,1,4,2,3,2,0,\nCONDUCTOR_BLOCKER,2,6,0,"
    "1,\n"
    "CONDUCTOR_FACE,1.5,-2.5,45,\nSEMICONDUCTOR_SINGLE,6,6,\nSEMICONDUCTOR_TRANSLATOR,6,3,6,2,1,\n"
    "SEMICONDUCTOR_BODY,0.5,0.5,90,1,\nINSULATOR_STATIC,1,3,\nINSULATOR_TWO_POINT,2,4,2,6,1.5,0.5,\nHINTS,4,2,0,1");

// Makes one to four random edits. The loop stops once the text is empty, since the modulo by its
// size needs at least one character.
std::string Mutate(const std::string& text, std::mt19937& rng) {
  std::string s = text;
  const char alphabet[] = ",\r\n-0123456789.eE+ xHINTSGRID_";
  int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits && !s.empty(); ++e) {
    size_t at = rng() % s.size();
    switch (rng() % 6) {
      // The subtraction leaves out the literal's closing null character.
      case 0: s[at] = alphabet[rng() % (sizeof alphabet - 1)]; break;
      case 1: s.erase(at, 1 + rng() % 8); break;
      case 2: s.insert(at, 1, alphabet[rng() % (sizeof alphabet - 1)]); break;
      case 3: s.insert(at, s.substr(rng() % s.size(), rng() % 40)); break;  // repeat a piece
      // Shifts the 32-bit random value to the whole int range, -2147483648 to 2147483647, to try
      // overflow in number fields.
      case 4: s.insert(at, std::to_string(static_cast<int64_t>(rng()) - (int64_t{1} << 31))); break;
      default: s.resize(at); break;
    }
  }
  return s;
}

TEST(LevelFileFuzz, DamagedFilesAreRefusedOrSound) {
  // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
  std::mt19937 rng(20261222);
  int accepted = 0;
  for (int i = 0; i < 200000; ++i) {
    std::string text = Mutate(kSeedLevel, rng);
    LevelFile f = ParseLevelFile(text, "fuzz");
    if (!f.error.empty()) {
      EXPECT_EQ(f.error.rfind("fuzz", 0), 0u);
      continue;
    }
    ++accepted;
    EXPECT_EQ(static_cast<int>(f.batteryColors.size()), f.batteryCount);
    EXPECT_EQ(static_cast<int>(f.batteryVolts.size()), f.batteryCount);
  }
  EXPECT_GT(accepted, 100);  // the mutations must also reach the builder
}

TEST(LevelFileFuzz, AcceptedDamagedFilesBuildAndPlay) {
  std::mt19937 rng(7);
  int built = 0;
  // Stops at 60 built levels, or after 3000 tries if too few are accepted, which the last check
  // reports.
  for (int i = 0; i < 3000 && built < 60; ++i) {
    std::string text = Mutate(kSeedLevel, rng);
    if (!ParseLevelFile(text, "fuzz").error.empty()) continue;
    lk::test::GameHarness h(text);
    ASSERT_TRUE(h.game().LoadError().empty());
    h.RunFor(2.0f);
    // The small board has eight batteries and the tall one ten, so these slots exist even if the
    // damage changed the grid type.
    for (int slot = 0; slot < 8; ++slot) h.TapBattery(slot);
    h.Settle();
    ++built;
  }
  EXPECT_GE(built, 60);
}

}  // namespace
