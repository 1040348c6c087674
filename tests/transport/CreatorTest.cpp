// The staggered intros: conductors from 0.8 s, semiconductors from 1 s after the level opens, in
// list order and 0.1 to 0.2 s apart; each creator removes itself after the last one, and also
// when its family is absent from the level.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "pieces/Conductors.h"
#include "pieces/Semiconductors.h"
#include "tests/transport/PieceArt.h"

using namespace lk;
using lk::test::GameHarness;
using lk::test::kFrame;

namespace {

// What the shared tests need of a piece family: the scene name of its creator, the second of its
// first intro, records for exactly three pieces, and a function that lists their animators in list
// order.
struct Family {
  const char* creator;
  float firstIntro;
  std::string threePieces;
  std::vector<eng::Animator*> (*animators)(Game&);
};

std::vector<eng::Animator*> ConductorAnimators(Game& g) {
  std::vector<eng::Animator*> out;
  for (auto& c : g.Pieces().Conductors()) out.push_back(c->m_anim.get());
  return out;
}

std::vector<eng::Animator*> SemiconductorAnimators(Game& g) {
  std::vector<eng::Animator*> out;
  for (auto& s : g.Pieces().Semiconductors()) out.push_back(s->m_anim.get());
  return out;
}

void PrintTo(const Family& f, std::ostream* os) { *os << f.creator; }

class Intro : public ::testing::TestWithParam<Family> {};

// Steps frame by frame and notes when each animator first heads for its intro and when the creator
// can no longer be found, then checks the gaps between those times.
TEST_P(Intro, PlaysOneAfterAnotherInListOrderThenTheCreatorGoes) {
  const Family& f = GetParam();
  GameHarness h(test::BoardLevel("6,1", "6,6", test::kRedLeftTop, f.threePieces), test::WithPieceArt());
  std::vector<eng::Animator*> animators = f.animators(h.game());
  ASSERT_EQ(animators.size(), 3u);
  for (auto* a : animators) ASSERT_NE(a, nullptr);
  // -1 means not seen yet. A time that is never filled in stays negative and fails the checks
  // below.
  std::vector<double> started(3, -1);
  double creatorGone = -1;
  // Two seconds cover the slowest run: semiconductors start at 1.0 s, and three gaps of at most
  // 0.2 s end at 1.6 s.
  while (h.game().Time() < 2.0) {
    h.Step();
    for (size_t i = 0; i < 3; ++i)
      if (started[i] < 0 && animators[i]->TargetStateName() == "intro") started[i] = h.game().Time();
    if (creatorGone < 0 && !h.engine().scene().Find(f.creator)) creatorGone = h.game().Time();
  }
  // Times are sampled once per step, so the limits allow a frame or two of delay.
  EXPECT_NEAR(started[0], f.firstIntro, 2 * kFrame);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_GE(started[i] - started[i - 1], 0.1 - kFrame) << i;
    EXPECT_LE(started[i] - started[i - 1], 0.2 + 2 * kFrame) << i;
  }
  // The creator waits one more gap after the last intro before it goes.
  EXPECT_GE(creatorGone - started[2], 0.1 - kFrame);
  EXPECT_LE(creatorGone - started[2], 0.2 + 2 * kFrame);
}

TEST_P(Intro, WithoutPiecesTheCreatorStillWaitsItsFirstDelay) {
  const Family& f = GetParam();
  GameHarness h(test::BoardLevel("6,1", "6,6", test::kRedLeftTop), test::WithPieceArt());
  // Looks just before and just after the first delay: for conductors the creator must stand at
  // 0.75 s and be gone at 0.85 s.
  h.RunFor(f.firstIntro - 0.05f);
  EXPECT_TRUE(h.engine().scene().Find(f.creator));
  h.RunFor(0.1f);
  EXPECT_FALSE(h.engine().scene().Find(f.creator));
}

INSTANTIATE_TEST_SUITE_P(
    Families, Intro,
    ::testing::Values(
        Family{"ConductorCreator", 0.8f,
               "CONDUCTOR_SINGLE,1,1,\nCONDUCTOR_BLOCKER,2,2,0,0,\nCONDUCTOR_TRANSLATOR,3,3,3,5,0,\n",
               ConductorAnimators},
        Family{"SemiconductorCreator", 1.0f,
               "SEMICONDUCTOR_SINGLE,1,1,\nSEMICONDUCTOR_BLOCKER,2,2,\nSEMICONDUCTOR_TRANSLATOR,3,3,3,5,1,\n",
               SemiconductorAnimators}),
    [](const auto& info) { return std::string(info.param.creator); });

}  // namespace
