// The components the game scene builds around the board (the creators that bring the pieces in,
// the star animator, the pulses along the string) hold the board through a handle and read its
// lists through it at each step: when the board goes while they run, they end or wait, and none
// reads the lists of a board whose memory has gone (under the sanitizer, a read of freed memory).
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "tests/support/GameHarness.h"

namespace lk {
namespace {

using test::GameHarness;

/// Every kind of piece the creators and the star animator bring in, and a string for the pulses.
std::string LevelWithEveryEntrance() {
  return test::SmallLevel(
      "NODE,1,1,1,2,2,1,\nCONDUCTOR_SINGLE,2,5,\nSEMICONDUCTOR_SINGLE,6,6,\nINSULATOR_STATIC,1,3,\n"
      "INSULATOR_STATIC,6,1,\nCOLLECTABLE_COLORED,5,5,3,1,\nCOLLECTABLE_COLORED,5,2,3,1,\n");
}

TEST(BoardGone, ItsHelpersEndOrWaitWithoutIt) {
  // The board goes before the entrances, between them, and once they are all in.
  for (float goneAt : {0.5f, 0.85f, 1.1f, 1.3f, 4.0f}) {
    SCOPED_TRACE(goneAt);
    test::LevelSetup art;
    art.assetsDir = LK_ASSETS_DIR;
    GameHarness h(LevelWithEveryEntrance(), art);
    ASSERT_EQ(h.game().LoadError(), "");
    h.RunFor(goneAt);
    eng::Scene& scene = h.engine().scene();
    scene.Destroy(&h.game().gameObject());
    h.RunFor(12);
    EXPECT_EQ(scene.FindAnywhere("Game"), nullptr);
    for (const char* creator : {"ConductorCreator", "SemiconductorCreator", "InsulatorCreator"})
      EXPECT_EQ(scene.FindAnywhere(creator), nullptr) << creator << " ends once the board has gone";
  }
}

}  // namespace
}  // namespace lk
