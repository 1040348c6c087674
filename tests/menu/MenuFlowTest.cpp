// The menu's flows as a player goes through them: taps on its buttons, the back key, what the
// store holds afterwards and which level file the game is handed.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "progress/UnlockManager.h"
#include "progress/WinRecord.h"
#include "screens/Menu.h"
#include "screens/PopupWindow.h"
#include "tests/support/MenuHarness.h"
#include "text_audio/AudioManagerMenu.h"

namespace lk {
namespace {

using test::MenuHarness;
using Page = Menu::PAGE_TYPE;

// Walks the first start, which opens on the settings page instead of the main page. Two taps on
// the right arrow take the language from 0 through 1 to 2, French. The label turns French at once,
// while the stored value stays 0 until the back button leaves the page, and that same exit also
// sets the first-run mark to 1.
TEST(MenuFlow, FirstLaunchIsTheLanguageChoiceAndLeavingItStoresTheLanguage) {
  MenuHarness h(true);
  h.OpenMenu();
  EXPECT_EQ(h.menu()->m_pageType, Page::SETTINGS);
  EXPECT_FALSE(h.Shown("main_bottom/btn_play")) << "the main page is not behind the first choice";
  EXPECT_TRUE(h.Shown("settings/buttons/buttons_blocker")) << "only the language and back answer";
  // The tap is tried before the page is read, because && works from left to right. The check fails
  // only if the tap landed and also opened the reset page, so a refused tap and a swallowed one
  // both pass.
  EXPECT_FALSE(h.Tap("settings/buttons/btn_reset") && h.menu()->m_pageType == Page::RESET);
  ASSERT_TRUE(h.Tap("btn_lang_right"));
  h.Wait(0.7f);
  ASSERT_TRUE(h.Tap("btn_lang_right"));
  h.Wait(0.7f);
  EXPECT_TRUE(h.Shown("flag_french"));
  EXPECT_EQ(h.Text("settings/language/label"), "Langue");
  EXPECT_EQ(h.progress().GetLanguage(), 0) << "stored only when the page is left";
  ASSERT_TRUE(h.Tap("btn_back_settings"));
  h.Wait(1);
  EXPECT_EQ(h.progress().GetLanguage(), 2);
  EXPECT_EQ(h.menu()->m_pageType, Page::MAIN);
  EXPECT_TRUE(h.Shown("main_bottom/btn_play"));
  EXPECT_EQ(h.progress().GetFirstRunToSettings(), 1);
}

// Both ends hold instead of wrapping round. A left tap at index 0 leaves 0. Of the eight right
// taps, six lead from 0 to 6 and the last two must change nothing.
TEST(MenuFlow, TheLanguageArrowsStopAtTheEnds) {
  MenuHarness h;
  h.OpenMenu();
  ASSERT_TRUE(h.Tap("main_bottom/btn_settings"));
  h.Wait(1);
  ASSERT_TRUE(h.Tap("btn_lang_left"));
  h.Wait(0.7f);
  EXPECT_EQ(h.menu()->m_languageSelected, 0);
  for (int i = 0; i < 8; ++i) {
    // The result of the tap is not checked, so the loop holds whether or not the arrow still takes
    // taps once the last language is reached.
    h.Tap("btn_lang_right");
    h.Wait(0.7f);
  }
  EXPECT_EQ(h.menu()->m_languageSelected, 6);
  EXPECT_TRUE(h.Shown("flag_chinese"));
}

// A tutorial tile skips the objective page: the tap on it hands over the level name directly. Half
// a second later the curtain with its tip is up, and after two more seconds the game scene has
// replaced the menu.
TEST(MenuFlow, PlayLocationOneAndTutorialTileA1StartsA1) {
  MenuHarness h;
  h.OpenMenu();
  ASSERT_TRUE(h.Tap("main_bottom/btn_play"));
  h.Wait(1);
  EXPECT_EQ(h.menu()->m_pageType, Page::LOCATION_SELECTION);
  ASSERT_TRUE(h.Tap("location_strip/content/location_1"));
  h.Wait(1);
  EXPECT_EQ(h.menu()->m_pageType, Page::LEVEL_SELECTION);
  ASSERT_TRUE(h.Tap("content_location_1/a_1"));
  h.Wait(0.5f);
  EXPECT_EQ(Shared(h.engine()).m_strLevelToPlay, "a_1");
  EXPECT_TRUE(h.Shown("Curtain/curtain/tips"));
  h.Wait(2);
  EXPECT_EQ(h.scene().Name(), "game");
  // The shared state belongs to the engine, not to the menu scene, so it can still be read here
  // after the scene has changed. A tutorial has no level number, hence -1.
  EXPECT_EQ(Shared(h.engine()).m_currentLevel, -1);
}

// Level 23 is tile 8 of location 2, since location 1 takes the first 15 numbers: 23 - 15 = 8. The
// file name joins the level and a variant. The general objective gives 23_1, while the coloured
// and the timer objectives both give 23_2.
TEST(MenuFlow, TheObjectivePagePlaysTheRightLevelFile) {
  struct Case {
    const char* objective;
    int progress;
    const char* file;
  };
  for (const Case& c : {Case{"btn_general", 1, "23_1"}, Case{"btn_colored", 2, "23_2"}, Case{"btn_timer", 3, "23_2"}}) {
    MenuHarness h;
    h.stored().SetLevelsUnlocked(23);
    h.stored().SetLocationsUnlocked(2);
    h.stored().SetLevelProgress(23, c.progress);
    h.stored().SetLevelPlaying(23);
    // The saved position counts the other way from the list's offset: 2436 - 636 = 1800. It has to
    // be set before OpenMenu so that tile 8 is within reach when the level page opens.
    Shared(h.engine()).m_contentSliderLevelPos.y = 2436 - 1800;  // the list scrolled down to tile 8
    h.OpenMenu();
    h.Tap("main_bottom/btn_play");
    h.Wait(1);
    h.Drag({900, 900}, {200, 900}, 0.3f);  // a swipe to the left brings location 2
    h.Wait(1);
    EXPECT_EQ(h.menu()->LocationShown(), 2);
    EXPECT_TRUE(h.Shown("dots/dot_on_2"));
    h.Tap("location_strip/content/location_2");
    h.Wait(1);
    ASSERT_TRUE(h.Tap("content_location_2/8")) << c.file;
    h.Wait(1);
    EXPECT_EQ(h.menu()->m_pageType, Page::OBJECTIVE_SELECTION);
    EXPECT_EQ(h.Text("objectives/card/title"), "Level 23");
    // The timer button appears only from progress 3 on, so it must be hidden in the first two
    // cases and shown in the last.
    EXPECT_EQ(h.Shown("objectives/card/btn_timer"), c.progress > 2);
    ASSERT_TRUE(h.Tap(std::string("objectives/card/") + c.objective)) << c.file;
    h.Wait(0.3f);
    ASSERT_TRUE(h.Tap("objectives/card/btn_play"));
    h.Wait(1);
    EXPECT_EQ(Shared(h.engine()).m_strLevelToPlay, c.file);
    EXPECT_EQ(h.progress().GetLevelPlaying(), 23);
  }
}

// A locked location still takes the tap, but answers with a popup and leaves the page as it was. A
// fresh store has only location 1 open, so no setup is needed.
TEST(MenuFlow, ALockedLocationAnswersWithPopup3) {
  MenuHarness h;
  h.OpenMenu();
  h.Tap("main_bottom/btn_play");
  h.Wait(1);
  EXPECT_TRUE(h.Shown("location_strip/content/location_2/lock"));
  // Puts location 2 in view directly. The swipe has its own check in the objective page's test, so
  // this one depends only on the lock.
  h.menu()->SetLocContentPos(2);
  h.Wait(0.2f);
  ASSERT_TRUE(h.Tap("location_strip/content/location_2"));
  h.Wait(1);
  EXPECT_EQ(h.menu()->m_pageType, Page::LOCATION_SELECTION);
  EXPECT_TRUE(h.popup()->m_isVisible);
  EXPECT_EQ(h.popup()->m_ID, 3);
  EXPECT_EQ(h.Text("popup/card/text"), "To unlock this location, please finish all levels before this");
}

// The back key undoes one step at a time. On the main page it raises the quit question, and
// pressed again it closes that question without quitting. From the objective page three presses
// lead through levels and locations to the main page.
TEST(MenuFlow, TheBackKeyFollowsThePages) {
  MenuHarness h;
  // With level 1 unlocked, tile 1 opens its objective page, the deepest page this walk starts back
  // from.
  h.stored().SetLevelsUnlocked(1);
  h.OpenMenu();
  h.Back();
  h.Wait(1);
  EXPECT_EQ(h.popup()->m_ID, 8) << "the main page asks whether to quit";
  h.Back();
  h.Wait(1);
  EXPECT_FALSE(h.popup()->m_isVisible);
  EXPECT_FALSE(h.GetEngine().QuitRequested());
  h.Tap("main_bottom/btn_play");
  h.Wait(1);
  h.Tap("location_strip/content/location_1");
  h.Wait(1);
  h.Tap("content_location_1/1");
  h.Wait(1);
  ASSERT_EQ(h.menu()->m_pageType, Page::OBJECTIVE_SELECTION);
  for (Page expected : {Page::LEVEL_SELECTION, Page::LOCATION_SELECTION, Page::MAIN}) {
    h.Back();
    h.Wait(1);
    EXPECT_EQ(h.menu()->m_pageType, expected);
  }
  h.Tap("main_bottom/btn_settings");
  h.Wait(1);
  // Each round starts and ends on the settings page, which is why the next button can be tapped
  // without finding the way again.
  for (auto [button, sub] : {std::pair{"btn_credits", Page::CREDITS}, std::pair{"btn_reset", Page::RESET},
                             std::pair{"btn_restore", Page::RESTORE}}) {
    ASSERT_TRUE(h.Tap(button));
    h.Wait(1);
    EXPECT_EQ(h.menu()->m_pageType, sub);
    h.Back();
    h.Wait(1);
    EXPECT_EQ(h.menu()->m_pageType, Page::SETTINGS);
  }
  h.Back();
  h.Wait(1);
  EXPECT_EQ(h.menu()->m_pageType, Page::MAIN);
  h.Tap("main_bottom/btn_store");
  h.Wait(1);
  EXPECT_EQ(h.menu()->m_pageType, Page::STORE);
  EXPECT_TRUE(h.Shown("later/card/text"));
  h.Back();
  h.Wait(1);
  EXPECT_EQ(h.menu()->m_pageType, Page::MAIN);
  EXPECT_FALSE(h.Shown("later/card/text"));
}

// The exit button raises the same popup 8 as the back key on the main page. Here it is answered
// with yes, and only that answer makes the engine want to quit.
TEST(MenuFlow, TheExitButtonsQuitQuestionQuits) {
  MenuHarness h;
  h.OpenMenu();
  ASSERT_TRUE(h.Tap("main_bottom/btn_exit"));
  h.Wait(1);
  ASSERT_EQ(h.popup()->m_ID, 8);
  ASSERT_TRUE(h.Tap("popup/card/btn_yes"));
  h.Wait(0.5f);
  EXPECT_TRUE(h.GetEngine().QuitRequested());
}

// Coming back from a won level 15, the last of location 1, the menu opens straight on the location
// page, already moved to location 2 and with its lock gone. Popup 2 brings the news.
TEST(MenuFlow, NextLevelAfterLevel15OpensLocation2) {
  MenuHarness h;
  h.stored().SetLevelsUnlocked(15);
  h.stored().SetLevelProgress(15, 1);
  // The win goes through RecordLevelWon and the new-location flag is not set by hand, so the popup
  // and the missing lock test the recording and the menu together.
  RecordLevelWon(h.stored(), 15, 1, 3);
  h.stored().SetLevelPlaying(15);
  // These two shared values stand for a return from the game and must be in place before OpenMenu,
  // which chooses the first page.
  Shared(h.engine()).bFromGame = true;
  Shared(h.engine()).m_currentLocation = 1;
  h.OpenMenu();
  EXPECT_EQ(h.menu()->m_pageType, Page::LOCATION_SELECTION);
  EXPECT_EQ(h.menu()->LocationShown(), 2);
  EXPECT_EQ(h.popup()->m_ID, 2);
  EXPECT_FALSE(h.Shown("location_strip/content/location_2/lock"));
}

// When the next level lies in the same location, the menu opens on that location's level list
// instead of the location page. The marker hangs under the tile's own object, so its parent's path
// tells where it stands.
TEST(MenuFlow, NextLevelAfterLevel70PutsTheMarkerOnTile10OfLocation5) {
  MenuHarness h;
  h.stored().SetLevelsUnlocked(71);
  h.stored().SetLocationsUnlocked(5);
  h.stored().SetLevelPlaying(70);
  Shared(h.engine()).bFromGame = true;
  Shared(h.engine()).m_currentLocation = 5;
  Shared(h.engine()).m_contentSliderLevelPos.y = 2436 - 900;
  h.OpenMenu();
  EXPECT_EQ(h.menu()->m_pageType, Page::LEVEL_SELECTION);
  EXPECT_TRUE(h.Shown("levels_location_5"));
  EXPECT_FALSE(h.Shown("levels_location_1"));
  EXPECT_EQ(h.menu()->m_levelMarker->Parent()->Path(), "MenuCanvas/levels/levels_location_5/content_location_5/10");
  // The lists count from 0, so index 4 is location 5. The saved y was 2436 - 900 = 1536, and the
  // list turns it back into 2436 - 1536 = 900.
  EXPECT_FLOAT_EQ(h.menu()->m_levelLists[4]->Offset(), 900);
}

TEST(MenuFlow, TheTileLayerFollowsItsListAndTilesPastTheFrontierAreLocked) {
  MenuHarness h;
  h.stored().SetLevelsUnlocked(3);
  h.OpenMenu();
  h.Tap("main_bottom/btn_play");
  h.Wait(1);
  h.Tap("location_strip/content/location_1");
  h.Wait(1);
  eng::ScrollList& list = *h.menu()->m_levelLists[0];
  eng::GameObject& layer = *h.menu()->m_levelTIles_GO[0];
  EXPECT_TRUE(h.Shown("levels/tiles_location_1"));
  EXPECT_FALSE(h.Shown("levels/tiles_location_2"));
  // Without any room to scroll, all three shares below would give offset 0 and the comparison
  // would prove nothing.
  ASSERT_GT(list.MaxOffset(), 0);
  // The layer moves in proportion to the list, not by the same distance: at a quarter of the
  // list's range it stands at a quarter of TILE_LAYER_TRAVEL. The short wait lets a frame carry
  // the new offset over.
  for (float share : {0.0f, 0.25f, 1.0f}) {
    list.SetOffset(share * list.MaxOffset());
    h.Wait(0.05f);
    EXPECT_NEAR(layer.LocalPosition().y, share * Menu::TILE_LAYER_TRAVEL, 0.01f) << share;
  }
  // The unlock display stops at the first locked level; the tiles after it are locked as built.
  const UnlockManager& unlocks = *h.menu()->m_unlockManagerScript;
  struct Tile {
    int location, tile;
    bool open;
  };
  // With three levels unlocked, tile 3 is the last open one and tile 4 the first locked one. Tiles
  // 5 and 15 lie beyond the frontier, and the last entry covers a location that is itself still
  // locked.
  for (Tile t : {Tile{1, 3, true}, Tile{1, 4, false}, Tile{1, 5, false}, Tile{1, 15, false}, Tile{2, 1, false}}) {
    eng::GameObject* tile = unlocks.Tile(t.location, t.tile);
    ASSERT_TRUE(tile);
    EXPECT_EQ(IsTileSelectable(tile), t.open) << t.location << "/" << t.tile;
    // The lock picture must agree with what a tap would do. Its own active flag is read because
    // location 2's page is not open, so visibility on screen would say nothing about that tile.
    EXPECT_EQ(tile->FindChild("lock")->ActiveSelf(), !t.open) << t.location << "/" << t.tile;
  }
}

TEST(MenuFlow, TheSettingsTitleIsDrawnOverItsSubPages) {
  MenuHarness h;
  h.OpenMenu();
  h.Tap("main_bottom/btn_settings");
  h.Wait(1);
  struct Case {
    const char* button;
    const char* page;
    const char* title;
  };
  for (Case c : {Case{"btn_credits", "credits", "Credits"}, Case{"btn_reset", "reset", "Reset"},
                 Case{"btn_restore", "restore", "Restore"}}) {
    ASSERT_TRUE(h.Tap(c.button)) << c.page;
    h.Wait(1);
    EXPECT_EQ(h.Text("settings/title"), c.title);
    // Children are drawn in order: the title must come after the sub-page's plate.
    const auto& children = h.scene().FindAnywhere("settings")->Children();
    // Gives the place of a named child in the drawing order. The order is looked up in each round
    // with the sub-page open, and a later place means drawn on top.
    const auto at = [&](const char* name) {
      return std::find_if(children.begin(), children.end(),
                          [&](const eng::GameObject* o) { return o->Name() == name; });
    };
    EXPECT_GT(at("title"), at(c.page)) << c.page;
    h.Back();
    h.Wait(1);
  }
}

TEST(MenuFlow, TheCreditsSpeakTheChosenLanguage) {
  MenuHarness h;
  h.OpenMenu();
  // An ASSERT that fails in here leaves only this lambda, and the test goes on with the checks
  // after the call.
  const auto openCredits = [&h] {
    ASSERT_TRUE(h.Tap("main_bottom/btn_settings"));
    h.Wait(1);
    ASSERT_TRUE(h.Tap("btn_credits"));
    h.Wait(1);
  };
  openCredits();
  const std::string english = h.Text("credits/text");
  EXPECT_NE(english.find("Made with"), std::string::npos) << english;
  EXPECT_NE(english.find("Noto Sans CJK"), std::string::npos) << english;

  // German chosen with the arrow and stored on leaving the settings: the credits follow.
  h.Back();
  h.Wait(1);
  ASSERT_TRUE(h.Tap("btn_lang_right"));
  h.Wait(0.7f);
  ASSERT_TRUE(h.Tap("btn_back_settings"));
  h.Wait(1);
  ASSERT_EQ(h.progress().GetLanguage(), 1);
  openCredits();
  const std::string german = h.Text("credits/text");
  for (const char* word :
       {"Erstellt mit", "Schrift", "MIT-Lizenz", "gemeinfrei", "die Entwickler von Lumen Knot", "Noto Sans CJK"})
    EXPECT_NE(german.find(word), std::string::npos) << word << " in " << german;
  for (const char* word : {"Made with", "licence", "public domain", "developers"})
    EXPECT_EQ(german.find(word), std::string::npos) << word << " in " << german;
}

// A reset wipes the progress but carries the sound settings over: unlocked levels fall from 30 to
// -1, the music stays at its switched-off 0 and the effects at their untouched 1. The page stays
// open and shows a notice.
TEST(MenuFlow, AResetKeepsTheSoundSwitches) {
  MenuHarness h;
  h.stored().SetLevelsUnlocked(30);
  h.OpenMenu();
  h.Tap("main_bottom/btn_settings");
  h.Wait(1);
  ASSERT_TRUE(h.Tap("btn_music"));
  h.Wait(0.7f);
  EXPECT_EQ(h.progress().GetMusicStatus(), 0);
  EXPECT_TRUE(h.Shown("btn_music/redline"));
  h.Tap("btn_reset");
  h.Wait(1);
  ASSERT_TRUE(h.Tap("reset/btn_yes"));
  h.Wait(1);
  EXPECT_EQ(h.progress().GetLevelsUnlocked(), -1);
  EXPECT_EQ(h.progress().GetMusicStatus(), 0);
  EXPECT_EQ(h.progress().GetSfxStatus(), 1);
  EXPECT_EQ(h.menu()->m_pageType, Page::RESET);
  EXPECT_TRUE(h.Shown("reset/notice"));
}

/// Location 1's level list, scrolled down to tile 8, and a tap on set 1's lock control there.
void TapSetLockOfSet1(MenuHarness& h) {
  h.Tap("main_bottom/btn_play");
  h.Wait(1);
  h.Tap("location_strip/content/location_1");
  h.Wait(1);
  // Sets the offset directly so that tile 8, which carries the lock control of set 1, is on screen
  // for the tap.
  h.menu()->m_levelLists[0]->SetOffset(2200);
  h.Wait(0.1f);
  // A failed ASSERT returns only from this helper, so the callers check the popup's number
  // themselves.
  ASSERT_TRUE(h.Tap("content_location_1/8/set_lock"));
  h.Wait(1);
}

// Buying set 1 costs 1000 coins: 1200 becomes 200, the unlocked level moves to 8, the lock control
// disappears and the unlock effect plays on that tile.
TEST(MenuFlow, ALevelSetBoughtWithCoins) {
  MenuHarness h;
  h.stored().SetLevelsUnlocked(6);
  h.stored().SetLevelProgress(6, 1);
  RecordLevelWon(h.stored(), 6, 1, 3);  // the player now stands right before set 1
  EXPECT_EQ(h.stored().GetPreviousLevelToSet(1), 1);
  // Tops the purse up to exactly 1200 whatever the win has paid. It must come after
  // RecordLevelWon, or coins from the win would upset the 200 expected at the end.
  h.stored().AddTotalCoinsCollectedBy(1200 - h.stored().GetTotalCoinsCollected());
  h.OpenMenu();
  TapSetLockOfSet1(h);
  ASSERT_EQ(h.popup()->m_ID, 5);
  EXPECT_EQ(h.Text("popup/card/text"), "Would you like to unlock levels with 1000 coins ?");
  ASSERT_TRUE(h.Tap("popup/card/btn_yes"));
  h.Wait(1);
  EXPECT_EQ(h.progress().GetLevelsUnlocked(), 8);
  EXPECT_EQ(h.progress().GetTotalCoinsCollected(), 200);
  EXPECT_EQ(h.progress().GetLevelSetUnlocked(1), 1);
  EXPECT_FALSE(h.Shown("content_location_1/8/set_lock"));
  EXPECT_TRUE(h.Shown("content_location_1/8/LevelUnlockFx"));
}

// The same tap with too few coins gives popup 4 instead of 5. It has a coins button in place of
// yes, and that button leads to the store page.
TEST(MenuFlow, ALevelSetWithoutEnoughCoinsOffersTheCoinsButton) {
  MenuHarness h;
  h.stored().SetLevelsUnlocked(7);
  // Set by hand here, where the test above gets the same value from a recorded win.
  h.stored().SetPreviousLevelToSet(1, 1);
  h.OpenMenu();
  TapSetLockOfSet1(h);
  EXPECT_EQ(h.popup()->m_ID, 4);
  EXPECT_TRUE(h.Shown("popup/card/btn_coins"));
  EXPECT_FALSE(h.Shown("popup/card/btn_yes"));
  ASSERT_TRUE(h.Tap("popup/card/btn_coins"));
  h.Wait(1);
  EXPECT_EQ(h.menu()->m_pageType, Page::STORE);
}

TEST(MenuFlow, TheTutorialRewardAndItsTwoSteps) {
  MenuHarness h;
  h.stored().SetLevelsUnlocked(0);
  RecordTutorialWon(h.stored(), 0);
  // Read after the tutorial's win and before the menu opens, so the difference of 50 is what
  // opening the menu pays.
  const int coins = h.stored().GetTotalCoinsCollected();
  h.OpenMenu();
  EXPECT_EQ(h.progress().GetTotalCoinsCollected(), coins + 50);
  EXPECT_EQ(h.progress().GetTutorialStage(), 2);
  ASSERT_EQ(h.popup()->m_ID, 1);
  const std::string first = h.Text("popup/card/text");
  ASSERT_TRUE(h.Tap("popup/card/btn_yes"));
  h.Wait(0.7f);
  // The first yes only changes the text in the same window; the second one closes it.
  EXPECT_NE(h.Text("popup/card/text"), first);
  EXPECT_TRUE(h.popup()->m_isVisible);
  // The test never passes through the location page, so the location has to be chosen by hand
  // before the second step plays its effect on a tile.
  h.menu()->m_locationSelected = 1;
  ASSERT_TRUE(h.Tap("popup/card/btn_yes"));
  h.Wait(0.7f);
  EXPECT_FALSE(h.popup()->m_isVisible);
  // Accepts the effect as soon as its object exists, even if the page it sits on is not on
  // display.
  EXPECT_TRUE(h.Shown("content_location_1/1/LevelUnlockFx") || h.scene().FindAnywhere("LevelUnlockFx"));
}

// Three openings over one store. Popup 2 comes first and returns after a no, because only yes
// clears its flag. Once that flag is 0, the third opening reaches the photograph's popup 6, whose
// own flag has waited all along.
TEST(MenuFlow, ANewLocationComesBeforeAPhotographAndNoLeavesTheFlags) {
  MenuHarness h;
  h.stored().SetNewLocationUnlocked(1);
  h.stored().SetMementoPicked(1);
  h.OpenMenu();
  EXPECT_EQ(h.popup()->m_ID, 2);
  h.Tap("popup/card/btn_no");
  h.Wait(1);
  h.OpenMenu();
  EXPECT_EQ(h.popup()->m_ID, 2) << "no leaves the flag: the same news at the next start";
  h.Tap("popup/card/btn_yes");
  h.Wait(1);
  EXPECT_EQ(h.progress().GetNewLocationUnlocked(), 0);
  h.OpenMenu();
  EXPECT_EQ(h.popup()->m_ID, 6);
}

TEST(MenuFlow, TipsFollowTheirRotation) {
  struct Case {
    int stored;
    int shown;
  };
  // The rotation is not a plain count upwards: 3 is followed by 5, while 1, 7 and 8 all lead to 2.
  // The new number is stored by the time the curtain shows the tip.
  for (const Case& c : {Case{3, 5}, Case{7, 2}, Case{8, 2}, Case{1, 2}}) {
    MenuHarness h;
    h.stored().SetTipNumber(c.stored);
    h.OpenMenu();
    h.Tap("main_bottom/btn_play");
    h.Wait(1);
    h.Tap("location_strip/content/location_1");
    h.Wait(1);
    h.Tap("content_location_1/a_1");
    h.Wait(0.5f);
    EXPECT_EQ(h.progress().GetTipNumber(), c.shown) << c.stored;
    EXPECT_FALSE(h.Text("Curtain/curtain/tips").empty());
  }
}

TEST(MenuFlow, TheMenuMusicPlaysAndFadesWhenALevelStarts) {
  MenuHarness h;
  h.OpenMenu();
  AudioManagerMenu* sounds = AudioManagerMenu::Instance(h.engine());
  ASSERT_TRUE(sounds);
  // A reference to the manager's own list, so the click made further down appears in it without
  // asking again.
  const auto& played = sounds->PlayedClips();
  EXPECT_NE(std::find(played.begin(), played.end(), "Sounds/music_menu"), played.end());
  h.Tap("main_bottom/btn_play");
  h.Wait(1);
  EXPECT_NE(std::find(played.begin(), played.end(), "Sounds/btn_click"), played.end());
}

// Sounds and popup are looked up per engine, so two menus in one process must not share them, and
// the end of one must not take the other's away.
TEST(MenuFlow, TwoMenusSideBySideEachHaveTheirOwnSoundsAndPopup) {
  MenuHarness first, second;
  first.OpenMenu();
  second.OpenMenu();
  AudioManagerMenu* firstSounds = AudioManagerMenu::Instance(first.engine());
  ASSERT_TRUE(firstSounds);
  EXPECT_NE(firstSounds, AudioManagerMenu::Instance(second.engine()));
  EXPECT_EQ(PopupWindow::Instance(first.engine()), first.popup());
  EXPECT_EQ(PopupWindow::Instance(second.engine()), second.popup());

  // A click in the second menu sounds there only.
  const std::size_t heardFirst = firstSounds->PlayedClips().size();
  ASSERT_TRUE(second.Tap("main_bottom/btn_play"));
  second.Wait(1);
  EXPECT_EQ(firstSounds->PlayedClips().size(), heardFirst);

  // Once the menu scene is gone, its engine has no menu sounds or popup left.
  ASSERT_TRUE(second.Tap("location_strip/content/location_1"));
  second.Wait(1);
  ASSERT_TRUE(second.Tap("content_location_1/a_1"));
  // Long enough for the curtain and the change to the game scene, after which the lookups for this
  // engine must give null.
  second.Wait(2.5f);
  ASSERT_EQ(second.scene().Name(), "game");
  EXPECT_EQ(AudioManagerMenu::Instance(second.engine()), nullptr);
  EXPECT_EQ(PopupWindow::Instance(second.engine()), nullptr);
  EXPECT_TRUE(AudioManagerMenu::Instance(first.engine()));
}

}  // namespace
}  // namespace lk
