// The lost scoreboard's card in the player's language: hidden while playing, its title the
// localised "Game Lost", the picture of the cause, the language's time-up picture when the timer ran out.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "tests/support/GameHarness.h"
#include "text_audio/LocalisationManager.h"

namespace lk::test {
namespace {

TEST(LostScoreboard, ShowsTheLossInThePlayersLanguage) {
  struct Case {
    const char* what;
    int language, charge, enemy;
    std::string title, picture;
  };
  // A charge of -1 with enemy 0 stands for the timer; otherwise 1 is red and 2 is blue. With enemy
  // 3 the picture names the catcher, not the caught: charge 1 gives blueLoneCharge. Only the
  // time-up picture depends on the language.
  const Case cases[] = {
      {"timer, Russian", 4, -1, 0, "Поражение", "Russian/Game/timeUp"},
      {"timer, Chinese", 6, -1, 0, "游戏失败", "Chinese_Simplified/Game/timeUp"},
      {"insulator, German", 1, 1, 2, "Verloren", "GameLost/redChargeInsulator"},
      {"string, red", 0, 1, 1, "Game Lost", "GameLost/redChargeStringBreak"},
      {"string, blue", 0, 2, 1, "Game Lost", "GameLost/blueChargeStringBreak"},
      {"insulator, blue", 0, 2, 2, "Game Lost", "GameLost/blueChargeInsulator"},
      {"red caught by the blue lone charge", 0, 1, 3, "Game Lost", "GameLost/blueLoneCharge"},
      {"blue caught by the red lone charge", 0, 2, 3, "Game Lost", "GameLost/redLoneCharge"},
      {"time up, English", 0, -1, 0, "Game Lost", "English/Game/timeUp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelSetup setup;
    // The real assets are needed because the last check looks for a picture file.
    setup.assetsDir = LK_ASSETS_DIR;
    // A new harness for each case means that no scoreboard is left open from the one before.
    GameHarness h(SmallLevel(), setup);
    GameProgress::Instance(*h.engine())->SetLanguage(c.language);
    // The scene has already started in the earlier language, so the manager must load the new one
    // before the title can change.
    LocalisationManager::Instance(h.engine().scene())->LoadLanguage();
    h.Step();
    MenuIngame& hud = *MenuIngame::Instance(*h.engine());
    ASSERT_TRUE(hud.m_gameEnd);
    EXPECT_FALSE(hud.m_gameEnd->ActiveSelf()) << "hidden while playing";
    // The loss is reported directly, so no case has to be played to its end.
    hud.ShowScoreboardLost(c.charge, c.enemy);
    EXPECT_TRUE(hud.m_gameEnd->ActiveSelf());
    EXPECT_EQ(LocalisationManager::Instance(h.engine().scene())->m_txtGameLost->text, c.title);
    EXPECT_TRUE(hud.m_gameLost->gameObject().ActiveInHierarchy());
    EXPECT_EQ(hud.m_gameLost->image, c.picture);
    // The image field holds only a name, so this checks that a file stands behind it.
    EXPECT_FALSE(h.engine()->GetResources().FileFor(c.picture).empty()) << "a picture of ours for " << c.picture;
  }
}

}  // namespace
}  // namespace lk::test
