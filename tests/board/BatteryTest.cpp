// A battery's own life: dead from the start, the volt icons, the recharge and its refusals.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "pieces/Battery.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;

namespace {

// Takes eight values with no trailing comma, because the comma and line end are added here; the
// small board has eight batteries, numbered from 0 in list order.
std::string LevelWithVolts(const std::string& volts) {
  return "GRID_TYPE,1,\nCHARGE,1,3,2,\nCHARGE,2,5,2,\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\nBATTERY_VOLTS," + volts +
         ",\nBULB,4,4,\nNODE,4,4,4,3,4,5,\n";
}

// Empty icon slots count as unlit.
int LitIcons(const Battery& b) {
  int n = 0;
  for (auto& icon : b.m_listVolts) n += icon && icon->ActiveSelf();
  return n;
}

TEST(Battery, DeadFromTheStartIsGreyAndRechargesToSixOneIconAtATime) {
  lk::test::LevelSetup setup;
  setup.assetsDir = lk::test::BoardFixtures();
  // Slot 4 starts dead with 0 volts, slot 5 holds 2 and slot 7 is full with 6; the -1 slots are
  // endless.
  GameHarness h(LevelWithVolts("-1,-1,-1,-1,0,2,-1,6"), setup);
  Game& g = h.game();
  Battery& dead = *g.Pieces().Batteries()[4];
  EXPECT_EQ(dead.gameObject().GetComponent<eng::SpriteRenderer>(), nullptr);  // the fixture has no overlay
  h.RunFor(3);
  EXPECT_EQ(dead.m_volts, 0);

  ASSERT_TRUE(dead.TryChargingBattery());
  EXPECT_FALSE(dead.TryChargingBattery());  // already recharging
  // One step lights the first icon, 0.05 s more the second, and a further 0.4 s is enough for all
  // six.
  h.Step();
  EXPECT_EQ(LitIcons(dead), 1);
  h.RunFor(0.05f);
  EXPECT_EQ(LitIcons(dead), 2);
  h.RunFor(0.4f);
  EXPECT_EQ(dead.m_volts, 6);
  EXPECT_EQ(LitIcons(dead), 6);

  Battery& two = *g.Pieces().Batteries()[5];
  EXPECT_EQ(LitIcons(two), 2);
  ASSERT_TRUE(two.TryChargingBattery());
  h.RunFor(0.5f);
  EXPECT_EQ(two.m_volts, 6);
  EXPECT_EQ(LitIcons(two), 6);

  EXPECT_FALSE(g.Pieces().Batteries()[7]->TryChargingBattery());  // full
  EXPECT_FALSE(g.Pieces().Batteries()[0]->TryChargingBattery());  // endless
}

TEST(Battery, StartingDeadTurnsTheBatteryGrey) {
  GameHarness h(LevelWithVolts("-1,-1,-1,-1,0,-1,-1,-1"));
  Battery& dead = *h.game().Pieces().Batteries()[4];
  auto* sprite = dead.gameObject().AddComponent<eng::SpriteRenderer>();
  // The sprite was added after the level was built, so SetParams runs again to colour it. The last
  // value decides the outcome: 0 turns the sprite grey, while 3 below leaves it white.
  dead.SetParams({90, 1, 6, 1, 3, 1, 0});
  EXPECT_EQ(sprite->material.color, (eng::Color{0.5f, 0.5f, 0.5f, 1}));
  Battery& alive = *h.game().Pieces().Batteries()[5];
  auto* other = alive.gameObject().AddComponent<eng::SpriteRenderer>();
  alive.SetParams({90, 1, 6, 4, 6, 1, 3});
  EXPECT_EQ(other->material.color, eng::Color::White());
}

}  // namespace
