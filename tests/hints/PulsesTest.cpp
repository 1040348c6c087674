// The effects that run along the string and around the board: the charge-to-bulb arrows of the
// first levels and the glows after them, the random pulse whose pace follows the string's length,
// and the firefly's landing band.
#include <gtest/gtest.h>

#include <cmath>

#include "board/Charge.h"
#include "board/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/AmbientChargePulse.h"
#include "pieces/AmbientInsect.h"
#include "pieces/AmbientPulsar.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;
using lk::test::LevelSetup;

namespace {

LevelSetup WithArt(int level, int location = 1) {
  LevelSetup s = lk::test::Playing(location, level, 1);
  s.assetsDir = LK_ASSETS_DIR;
  return s;
}

/// Red stands on its first node (2,2); the string runs on to the bulb's node (3,3) and blue (4,4).
const std::string kLevel =
    "GRID_TYPE,1,\nCHARGE,1,2,2,\nCHARGE,2,4,4,\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,3,\nNODE,2,2,2,3,2,1,\nNODE,3,3,3,2,3,4,\n";

float DistanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
  eng::Vec2 ab = b - a;
  float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
  return eng::Distance(p, a + ab * t);
}

struct PulseFormCase {
  int level;
  bool arrows;
};

class ChargePulseForm : public ::testing::TestWithParam<PulseFormCase> {};

TEST_P(ChargePulseForm, ArrowsInTheFirstFiveLevelsGlowsAfterThem) {
  const PulseFormCase& c = GetParam();
  GameHarness h(kLevel, WithArt(c.level));
  h.Step(2);
  Game& g = h.game();
  for (auto* holder : {g.Pulsar(true).get(), g.Pulsar(false).get()}) {
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->Children().size(), 1u) << "level " << c.level;
    EXPECT_EQ(holder->Children()[0]->GetComponent<Pulsar2>()->m_bArrow, c.arrows) << "level " << c.level;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ChargePulseForm,
                         ::testing::Values(PulseFormCase{3, true}, PulseFormCase{5, true}, PulseFormCase{6, false}));

TEST(ChargePulse, RunsFromEachChargeAlongTheStringAndHidesOnAZeroLengthSegment) {
  GameHarness h(kLevel, WithArt(6));
  Game& g = h.game();
  h.Step(2);
  Pulsar2* red = g.Pulsar(true)->Children().at(0)->GetComponent<Pulsar2>();
  Pulsar2* blue = g.Pulsar(false)->Children().at(0)->GetComponent<Pulsar2>();
  h.RunFor(3.1f);  // the first pulses leave 3 s after the start
  ASSERT_TRUE(red->m_pulseMoving);
  ASSERT_TRUE(blue->m_pulseMoving);
  // Red sits on its first node: the first, zero-length segment shows nothing.
  EXPECT_FALSE(red->m_renderer->Enabled());
  // Blue walks back from the blue charge to the bulb's node, shown.
  EXPECT_TRUE(blue->m_renderer->Enabled());
  eng::Vec2 bluePulse = blue->gameObject().Position().xy();
  EXPECT_LT(DistanceToSegment(bluePulse, g.Pieces().BlueCharge()->gameObject().Position().xy(),
                              g.Pieces().BulbNodeObject()->Position().xy()),
            0.08f);
  h.RunFor(0.8f);  // the red pulse is on its second segment: from its node to the bulb's node
  EXPECT_TRUE(red->m_renderer->Enabled());
  EXPECT_LT(DistanceToSegment(red->gameObject().Position().xy(), g.Pieces().Nodes()[0]->gameObject().Position().xy(),
                              g.Pieces().BulbNodeObject()->Position().xy()),
            0.08f);
  h.RunFor(0.8f);  // both have reached the bulb
  EXPECT_FALSE(red->m_pulseMoving);
  EXPECT_FALSE(blue->m_pulseMoving);
  EXPECT_FALSE(red->m_renderer->Enabled());
}

/// A chain of n nodes along the top rows, each next to the one before.
std::string SnakeLevel(int n) {
  std::string level = "GRID_TYPE,1,\nCHARGE,1,1,1,\n";
  int lastRow = 1, lastCol = 1;
  std::string nodes;
  for (int i = 0; i < n; ++i) {
    lastRow = 1 + i / 6;
    lastCol = lastRow % 2 == 1 ? 1 + i % 6 : 6 - i % 6;
    nodes += "NODE," + std::to_string(lastRow) + "," + std::to_string(lastCol) + ",6,6,6,6,\n";
  }
  level += "CHARGE,2," + std::to_string(lastRow + 1) + "," + std::to_string(lastCol) + ",\n";
  return level + "BATTERY_COLORS,2,1,2,1,1,2,1,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,6,1,\n" + nodes;
}

struct PaceCase {
  int nodes;
  float delayMin, delayMax;
};

class RandomPulsePace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(RandomPulsePace, FollowsTheNumberOfNodes) {
  const PaceCase& c = GetParam();
  GameHarness h(SnakeLevel(c.nodes), WithArt(6));
  ASSERT_EQ(h.game().Pieces().Nodes().size(), static_cast<size_t>(c.nodes));
  h.Step();
  Pulsar* pulsar = h.engine().scene().FindComponent<Pulsar>("pulse");
  ASSERT_NE(pulsar, nullptr);
  EXPECT_FLOAT_EQ(pulsar->m_delayMin, c.delayMin);
  EXPECT_FLOAT_EQ(pulsar->m_delayMax, c.delayMax);

  // Between runs the pulse is hidden; within the longest pause and run it shows on the string.
  bool shown = false;
  for (int i = 0; i < 60 * 5 && !shown; ++i) {
    h.Step();
    shown = pulsar->m_renderer->Enabled();
  }
  ASSERT_TRUE(shown);
  h.Step(6);
  eng::Vec2 p = pulsar->gameObject().Position().xy();
  float nearest = 1e9f;
  for (size_t i = 0; i + 1 < h.game().Pieces().Nodes().size(); ++i)
    nearest = std::min(nearest, DistanceToSegment(p, h.game().Pieces().Nodes()[i]->gameObject().Position().xy(),
                                                  h.game().Pieces().Nodes()[i + 1]->gameObject().Position().xy()));
  nearest = std::min(nearest, DistanceToSegment(p, h.game().Pieces().Nodes().back()->gameObject().Position().xy(),
                                                h.game().Pieces().BlueCharge()->gameObject().Position().xy()));
  EXPECT_LT(nearest, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Strings, RandomPulsePace,
                         ::testing::Values(PaceCase{4, 1.0f, 4.0f}, PaceCase{6, 0.8f, 2.5f}, PaceCase{10, 0.8f, 2.5f},
                                           PaceCase{12, 0.4f, 1.0f}));

struct InsectCase {
  int gridType;
  float lowest, highest;  // distance of the landing point from the centre line
};

class InsectLanding : public ::testing::TestWithParam<InsectCase> {};

TEST_P(InsectLanding, RestsInItsBandBesideTheBoard) {
  const InsectCase& c = GetParam();
  std::string level = c.gridType == 1
                          ? kLevel
                          : "GRID_TYPE,2,\nCHARGE,1,2,2,\nCHARGE,2,4,4,\nBATTERY_COLORS,1,1,2,1,1,2,1,1,2,1,\n"
                            "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,3,\nNODE,3,3,3,2,3,4,\n";
  GameHarness h(level, WithArt(16, 2));
  Insect* insect = h.engine().scene().FindComponent<Insect>("Insect");
  ASSERT_NE(insect, nullptr);
  h.Step();
  EXPECT_FLOAT_EQ(insect->m_baseTargetY, c.gridType == 2 ? 11.5f : 9.0f);
  int landings = 0;
  eng::Vec3 last{};
  int still = 0;
  for (int frame = 0; frame < 60 * 80 && landings < 2; ++frame) {
    h.Step();
    eng::GameObject* body = insect->m_insectGO.get();
    ASSERT_NE(body, nullptr);
    eng::Vec3 p = body->Position();
    still = body->ActiveSelf() && p == last ? still + 1 : 0;
    last = p;
    if (still == 30) {  // resting
      ++landings;
      EXPECT_GE(std::abs(p.y), c.lowest - 1e-4f);
      EXPECT_LE(std::abs(p.y), c.highest + 1e-4f);
      EXPECT_LE(std::abs(p.x), 7.0f);
    }
  }
  EXPECT_EQ(landings, 2);
}

INSTANTIATE_TEST_SUITE_P(Boards, InsectLanding,
                         ::testing::Values(InsectCase{1, 9.0f, 10.0f}, InsectCase{2, 11.5f, 12.5f}));

}  // namespace
