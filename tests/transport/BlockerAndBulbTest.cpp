// Blockers and the bulb: where a wall stands and which cells it closes, the first location's
// walls in the later locations, and the bulb's place, its steady glow and its glow after a win.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/Blockers.h"
#include "pieces/Bulb.h"
#include "tests/transport/PieceArt.h"

using namespace lk;
using lk::test::Cell;
using lk::test::GameHarness;

namespace {

TEST(Blocker, StandsBetweenItsCellsAndClosesExactlyThem) {
  GameHarness h(
      test::BoardLevel("6,1", "6,6", test::kRedLeftTop, "BLOCKER_2,3,2,4,2,\nBLOCKER_2,1,2,1,3,\nBLOCKER_4,2,5,\n"),
      test::WithPieceArt());
  Game& g = h.game();
  ASSERT_EQ(g.Pieces().Blockers().size(), 3u);
  struct Placed {
    float x, y, rotation;
  };
  const Placed expected[] = {{-3, 0, -90}, {-2, 5, 0}, {4, 2, 0}};  // cell centres: x = 2 col - 7, y = 7 - 2 row
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(g.Pieces().Blockers()[i]->m_GO) << i;
    eng::Vec3 p = g.Pieces().Blockers()[i]->m_GO->Position();
    EXPECT_FLOAT_EQ(p.x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(p.y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(g.Pieces().Blockers()[i]->m_GO->Rotation(), expected[i].rotation) << i;
  }
  std::string closed;
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= 6; ++col)
      if (g.IsChargeBlocked(row, col)) closed += std::to_string(row) + std::to_string(col) + " ";
  EXPECT_EQ(closed, "12 13 25 26 32 35 36 42 ");
}

TEST(Blocker, ThePushBumpsAgainstIt) {
  GameHarness h(test::BoardLevel("3,1", "6,6", test::kRedLeftTop, "BLOCKER_4,2,2,\n"), test::WithPieceArt());
  const Charge& red = *h.game().Pieces().RedCharge();
  h.TapBattery(4);
  EXPECT_TRUE(red.m_moving);
  h.Settle();
  EXPECT_EQ(Cell(red), std::make_pair(3, 1));
}

TEST(Blocker, LaterLocationsUseTheFirstLocationsWalls) {
  for (int location : {1, 4, 6}) {
    GameHarness h(test::BoardLevel("6,1", "6,6", test::kRedLeftTop, "BLOCKER_2,3,2,3,3,\nBLOCKER_4,1,5,\n"),
                  test::WithPieceArt(location));
    for (auto& blocker : h.game().Pieces().Blockers()) EXPECT_TRUE(blocker->m_GO) << "location " << location;
  }
}

TEST(Bulb, StandsAboveItsCellAndGlowsAfterTheWin) {
  // Slot 5 (red, left of rows 4-6) brings the couple together on the bulb at (4,4).
  GameHarness h(test::BoardLevel("4,3", "4,5", "1,1,2,1,1,1,2,2"), test::WithPieceArt());
  Game& g = h.game();
  const Bulb& bulb = *g.Pieces().TheBulb();
  eng::Vec3 p = bulb.gameObject().Position(), cell = g.GetPosFromRowCol(4, 4);
  EXPECT_FLOAT_EQ(p.x, cell.x);
  EXPECT_FLOAT_EQ(p.y, cell.y + 0.35f);
  ASSERT_TRUE(bulb.m_glowSteadyFX);
  EXPECT_FALSE(bulb.m_glowSteadyFX->IsPlaying());
  eng::GameObject* glow = bulb.gameObject().FindDescendant("BulbGlow");
  ASSERT_NE(glow, nullptr);
  EXPECT_FALSE(glow->ActiveSelf());

  h.TapBattery(5);
  h.Settle();
  ASSERT_EQ(g.Play().State(), Game::GameState::WON);
  EXPECT_FLOAT_EQ(bulb.Sprite()->color.a, 0.5f);  // both charges stand on it
  h.RunFor(0.45f);
  EXPECT_FLOAT_EQ(bulb.Sprite()->color.a, 1.0f);
  EXPECT_TRUE(glow->ActiveSelf());
  EXPECT_TRUE(bulb.m_glowSteadyFX->IsPlaying());
}

}  // namespace
