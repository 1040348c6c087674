// What the player sees of the insulators: the staggered entrance, the moods on the animator, and
// the speech pictures of the player's language (French shows the English ones).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "pieces/InsulatorCreator.h"
#include "pieces/Insulators.h"
#include "progress/GameProgress.h"
#include "tests/enemies/EnemyLevels.h"

using namespace lk;
using namespace lk::test;

namespace {

// A file that cannot be opened gives an empty string rather than an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Needs an insulator whose m_anim is set, as it is dereferenced unchecked.
const eng::Animator& AnimatorOf(const InsulatorBase& insulator) { return *insulator.m_anim.get(); }

TEST(InsulatorEntrance, PopsInOneByOneFromOneSecondInTheLevelFilesOrder) {
  GameHarness h(EnemyLevel("6,1", "6,6", "2,2,2,2,2,2,2,2",
                           "INSULATOR_STATIC,1,6,\nINSULATOR_TWO_POINT,2,4,2,5,0.5,1,\nINSULATOR_STATIC,1,2,\n"),
                WithGameArt());
  Game& g = h.game();
  ASSERT_EQ(g.Pieces().Insulators().size(), 3u);
  for (auto& insulator : g.Pieces().Insulators()) {
    ASSERT_TRUE(insulator->m_anim);
    EXPECT_EQ(AnimatorOf(*insulator).CurrentStateName(), "hidden");
  }
  ASSERT_NE(h.engine().scene().Find("InsulatorCreator"), nullptr);
  const double start = Now(h);
  // -1 means not yet entered. Only the first frame that targets "intro" is recorded, and an
  // insulator that never enters keeps -1 and fails the time checks below.
  double entered[3] = {-1, -1, -1};
  for (int frame = 0; frame < 150; ++frame) {
    h.Step();
    for (size_t i = 0; i < 3; ++i)
      if (entered[i] < 0 && AnimatorOf(*g.Pieces().Insulators()[i]).TargetStateName() == "intro")
        entered[i] = Now(h) - start;
  }
  // States are sampled once a frame, so a measured time can lag the real one; the two-frame
  // tolerance absorbs that.
  EXPECT_NEAR(entered[0], InsulatorCreator::FIRST_DELAY, 2 * kFrame);
  for (size_t i = 1; i < 3; ++i) {
    // Measured between neighbours in the list, so an insulator that entered before its predecessor
    // gives a negative gap and fails the lower bound.
    double gap = entered[i] - entered[i - 1];
    EXPECT_GE(gap, 0.16 - kFrame) << "insulator " << i;
    EXPECT_LE(gap, 0.36 + 2 * kFrame) << "insulator " << i;
  }
  EXPECT_EQ(h.engine().scene().Find("InsulatorCreator"), nullptr);  // gone once all are in
  for (auto& insulator : g.Pieces().Insulators()) EXPECT_EQ(AnimatorOf(*insulator).CurrentStateName(), "idle");
}

TEST(InsulatorMoods, AngryWhenNearSurprisedWhenLeftAndLaughingOverACatch) {
  // Slot 4 (left, rows 1-3) red repels red to the right, away from the insulator; slot 6
  // (right, rows 1-3) red repels it back.
  LevelSetup setup = WithGameArt();
  // Red starts at column 3, right beside the insulator at column 2, so it is near without being
  // caught.
  GameHarness h(EnemyLevel("2,3", "6,1", "2,2,2,2,1,2,1,2", "INSULATOR_STATIC,2,2,\n"), setup);
  InsulatorBase& insulator = *h.game().Pieces().Insulators().at(0);
  RunUntilPlaying(h);
  h.RunFor(0.3f);
  EXPECT_EQ(AnimatorOf(insulator).TargetStateName(), "angry");
  // Two pushes of one cell each take red from column 3 to 5, out of the insulator's reach.
  for (int i = 0; i < 2; ++i) {
    h.RunFor(0.3f);  // let the charge's own blend end, or the tap is refused
    h.TapBattery(4);
    h.Settle();
  }
  h.RunFor(0.1f);
  EXPECT_EQ(AnimatorOf(insulator).TargetStateName(), "surprised");
  h.RunFor(1.0f);
  EXPECT_EQ(AnimatorOf(insulator).CurrentStateName(), "idle");
  // Three pushes back take red from column 5 through 4 and 3 to 2, the insulator's own cell, where
  // it is caught and the level is lost.
  for (int i = 0; i < 3; ++i) {
    h.RunFor(0.3f);
    h.TapBattery(6);
    h.Settle();
  }
  h.RunFor(0.2f);
  EXPECT_EQ(h.game().Play().State(), Game::GameState::LOST);
  EXPECT_EQ(AnimatorOf(insulator).TargetStateName(), "happy");
}

/// A folder with the insulator, its speech effects and their pictures, the laugh's own picture
/// replaced by a marker, and language folders for German and French.
struct ExpressionAssets {
  ExpressionAssets() {
    const std::string art = LK_ASSETS_DIR;
    for (const char* file : {"prefabs/Insulator/insulator_static.json", "animations/insulator.json",
                             "animations/insulator_expression.json", "prefabs/InsulatorGrr.json",
                             "english/Game/InsulatorExpression03Fx.svg"})
      dir.Write(file, ReadFile(art + "/" + file));
    // The marker differs from the English picture's name, so a test can tell an effect that kept
    // its own picture from one that was given the English one.
    auto haha = nlohmann::json::parse(ReadFile(art + "/prefabs/InsulatorHaha.json"));
    haha["children"][0]["particles"]["image"] = kOwnPicture;
    dir.Write("prefabs/InsulatorHaha.json", haha.dump());
    dir.Write("german/Game/InsulatorExpression03Fx.svg", ReadFile(art + "/english/Game/InsulatorExpression03Fx.svg"));
    // French gets a picture file of its own, yet the French case expects the English one, so the
    // choice cannot rest on whether the file exists. Spanish gets no folder at all.
    dir.Write("french/Game/InsulatorExpression03Fx.svg", ReadFile(art + "/english/Game/InsulatorExpression03Fx.svg"));
  }
  static constexpr const char* kOwnPicture = "Sprites/Insulator/laugh_of_the_template";
  TempDir dir;
};

// The description also becomes the test's name through CaseName, so two cases must still differ
// once spaces and punctuation have turned into underscores. GoogleTest finds PrintTo by argument
// lookup and uses it to show the case in its messages.
struct LanguageCase {
  const char* what;
  int language;
  std::string picture;
  friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.what; }
};

class InsulatorLaugh : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(InsulatorLaugh, ShowsThePictureOfThePlayersLanguage) {
  const LanguageCase& c = GetParam();
  // Declared before the harness and so destroyed after it: the folder's owner outlives the game
  // that was given its path.
  ExpressionAssets assets;
  LevelSetup setup;
  setup.assetsDir = assets.dir.path;
  // The red charge starts on the insulator: it is caught as soon as the level plays.
  GameHarness h(EnemyLevel("2,2", "6,6", "2,2,2,2,2,2,2,2", "INSULATOR_STATIC,2,2,\n"), setup);
  ASSERT_NE(GameProgress::Instance(*h.engine()), nullptr);
  // Set before play begins, because the catch and its laugh follow at once and the picture is
  // checked on that laugh.
  GameProgress::Instance(*h.engine())->SetLanguage(c.language);
  RunUntilPlaying(h);
  h.RunFor(0.1f);
  ASSERT_EQ(h.game().Play().State(), Game::GameState::LOST);
  eng::GameObject* laugh = h.engine().scene().Find("InsulatorHaha");
  ASSERT_NE(laugh, nullptr) << c.what;
  eng::ParticleSystem* bubble = laugh->GetComponentInChildren<eng::ParticleSystem>();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->config.image, c.picture) << c.what;
  h.RunFor(3.0f);
  EXPECT_TRUE(laugh->IsAlive()) << "the laugh ends by itself and is not destroyed";
}

// The expected values are the names set in the particle config, capitalised and without extension,
// not the lower-case paths written to the folder. Number 9 stands for a language outside the known
// ones.
INSTANTIATE_TEST_SUITE_P(
    Languages, InsulatorLaugh,
    ::testing::Values(LanguageCase{"English", 0, "English/Game/InsulatorExpression03Fx"},
                      LanguageCase{"German has its own", 1, "German/Game/InsulatorExpression03Fx"},
                      LanguageCase{"French uses the English", 2, "English/Game/InsulatorExpression03Fx"},
                      LanguageCase{"Spanish has none and keeps the effect s own", 3, ExpressionAssets::kOwnPicture},
                      LanguageCase{"an unknown language is English", 9, "English/Game/InsulatorExpression03Fx"}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(InsulatorGrowl, TheGrowlBubbleGoesAfterTwoSeconds) {
  ExpressionAssets assets;
  LevelSetup setup;
  setup.assetsDir = assets.dir.path;
  GameHarness h(EnemyLevel("2,3", "6,6", "2,2,2,2,2,2,2,2", "INSULATOR_STATIC,2,2,\n"), setup);
  InsulatorBase& insulator = *h.game().Pieces().Insulators().at(0);
  RunUntilPlaying(h);
  eng::GameObject* growl = nullptr;
  // Waits at most 240 frames and stops on the first one that has the bubble, so the time measured
  // below starts within a frame of its appearance.
  for (int i = 0; i < 60 * 4 && !growl; ++i) {
    h.Step();
    growl = h.engine().scene().Find("InsulatorGrr");
  }
  ASSERT_NE(growl, nullptr);
  EXPECT_TRUE(insulator.IsAngry());
  // The reference turns false once the object is destroyed, so it can still be tested then, when
  // the raw pointer would dangle.
  eng::Ref<eng::GameObject> bubble = growl->Self();
  // The two runs bracket the lifetime: still there after 1.9 s, gone after 2.1 s.
  h.RunFor(1.9f);
  EXPECT_TRUE(bubble);
  h.RunFor(0.2f);
  EXPECT_FALSE(bubble);
}

}  // namespace
