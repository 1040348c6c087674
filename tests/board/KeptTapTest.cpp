// A tap that meets a charge's animation blend: kept and played once the blend ends, if that comes
// within 0.3 s; every other refusal (a blend too long, a move, a pause, hint mode) drops it.
#include <gtest/gtest.h>

#include "board/Charge.h"
#include "engine/anim/Animator.h"
#include "pieces/Battery.h"
#include "screens/MenuIngame.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;

namespace {

// Red (2,3), blue (4,3). Slot 4 (red, left of rows 1-3) pushes red to (2,4); the level's hint
// asks for slot 6 first.
const std::string kLevel = lk::test::SmallLevel("HINTS,6,1,4,1");

enum class Refusal { None, LongBlend, Moving, Paused, HintMode };

struct KeptTapCase {
  const char* what;
  Refusal refusal;
  bool played;
};

void PrintTo(const KeptTapCase& c, std::ostream* os) { *os << c.what; }

class KeptTap : public ::testing::TestWithParam<KeptTapCase> {};

eng::Animator& AnimatorOf(const Charge& charge) { return *charge.gameObject().GetComponentInChildren<eng::Animator>(); }

TEST_P(KeptTap, IsPlayedOnlyWhenTheBlendWasTheOneReason) {
  const KeptTapCase& c = GetParam();
  lk::test::LevelSetup setup;
  setup.assetsDir = LK_ASSETS_DIR;  // the characters' own animators
  GameHarness h(kLevel, setup);
  Game& g = h.game();
  const Charge& red = *g.Pieces().RedCharge();
  if (c.refusal == Refusal::HintMode) g.OnHintsBtnClick();
  h.RunFor(2.5f);  // play has begun and the appearing animations are over
  ASSERT_EQ(g.Play().State(), Game::GameState::PLAYING);
  ASSERT_FALSE(g.AnyChargeBlending());

  if (c.refusal == Refusal::Moving) {
    h.TapBattery(6);  // red sets off to (2,2); the tap below meets the move
    h.Step(3);
  }
  AnimatorOf(red).SetTrigger("sad");  // a blend of 0.1 s
  h.Step();
  if (c.refusal != Refusal::Moving) {
    ASSERT_TRUE(g.AnyChargeBlending());
  }
  if (c.refusal == Refusal::Paused) MenuIngame::Instance(*h.engine())->m_gamePaused = true;
  const int acceptedBefore = g.Play().TapsAccepted();
  const double tapTime = h.engine()->GetClock().Time();
  h.runner().TapAtWorld(g.Pieces().Batteries()[4]->gameObject().Position());
  // Frame by frame: the finger goes down and up, then the board plays or drops the tap.
  double playedAfter = -1;
  for (int frame = 0; frame < 40; ++frame) {
    if (c.refusal == Refusal::LongBlend) AnimatorOf(red).SetTrigger(frame % 2 ? "sad" : "sad_2");
    h.Step();
    if (playedAfter < 0 && g.Play().TapsAccepted() > acceptedBefore)
      playedAfter = h.engine()->GetClock().Time() - tapTime;
  }
  MenuIngame::Instance(*h.engine())->m_gamePaused = false;
  h.Settle();
  EXPECT_FALSE(g.HasKeptTap());
  if (c.played) {
    EXPECT_GT(playedAfter, 0);
    EXPECT_LE(playedAfter, KEPT_TAP_SECONDS + 0.05) << "played as soon as the blend ends";
    EXPECT_EQ(std::make_pair(red.m_row, red.m_col), std::make_pair(2, 4));
  } else {
    EXPECT_EQ(g.Play().TapsAccepted(), acceptedBefore) << "dropped";
    EXPECT_EQ(red.m_col, c.refusal == Refusal::Moving ? 2 : 3) << "red moves only for the tap before";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptTap,
                         ::testing::Values(KeptTapCase{"a short blend", Refusal::None, true},
                                           KeptTapCase{"a blend longer than the wait", Refusal::LongBlend, false},
                                           KeptTapCase{"a charge moving", Refusal::Moving, false},
                                           KeptTapCase{"the pause", Refusal::Paused, false},
                                           KeptTapCase{"hint mode expects another battery", Refusal::HintMode, false}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

}  // namespace
