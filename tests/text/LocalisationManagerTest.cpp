// The localisation manager in its scenes: the stored language picks the texts and pictures, a
// language outside the table reads as English, the widget table is filled per scene and level,
// and a language step on the settings page changes the texts at once but the pictures later.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "tests/support/TestEngine.h"
#include "text_audio/LanguageFolders.h"
#include "text_audio/LocalisationManager.h"

namespace lk::test {
namespace {

/// A scene named "menu" or "game" holding the progress store, a manager and one widget for
/// each field of its table (the screens that will own them are not needed to fill them).
class TextScene {
 public:
  // The function given to RegisterScene only describes the scene; it runs inside LoadSceneNow and
  // sets m_texts there. The language is stored before the manager is added, and the widgets are in
  // place before the first frame, in which the manager fills them.
  TextScene(const std::string& sceneName, int storedLanguage, int level = 1) {
    m_engine.engine->RegisterScene(sceneName, [this, storedLanguage](eng::Scene& scene) {
      eng::GameObject* holder = scene.CreateObject("GameProgress");
      holder->AddComponent<GameProgress>()->SetLanguage(storedLanguage);
      m_texts = scene.CreateObject("LocalisationManager")->AddComponent<LocalisationManager>();
      // TextWidgets hands out pointers to the manager's own fields, so each assignment through one
      // puts a new empty widget into the table.
      for (auto* field : m_texts->TextWidgets()) *field = Widget<eng::UiText>(scene);
      for (auto* field : {&m_texts->m_ImgAchievements, &m_texts->m_ImgLoading, &m_texts->m_ImgPlacardTut1,
                          &m_texts->m_ImgPlacardTut2, &m_texts->m_ImgwheelOspin})
        *field = Widget<eng::UiImage>(scene);
      // The rows are hair, eyes and neck. Label n shows entry n + 1, as the leading 0 has no
      // label: hair label 0 reads 4, eye label 2 reads 24 and neck label 5 reads 56.
      m_texts->m_itemLevelsNeeded = {
          {0, 4, 12, 20, 30, 42, 52, 400}, {0, 6, 15, 24, 34, 45, 54}, {0, 10, 18, 28, 38, 48, 56}};
    });
    m_engine.engine->LoadSceneNow(sceneName);
    // The level is set after loading but before the first frame. One frame later would be too
    // late, because the widgets are filled by level in the start step.
    Shared(*m_engine.engine).m_currentLevel = level;
    m_engine.Step();  // the manager fills its widgets when the scene starts
  }

  LocalisationManager& texts() { return *m_texts; }
  eng::Scene& scene() { return m_engine.scene(); }

 private:
  // Every widget gets the same object name, so tests reach one through the manager's field and not
  // by searching the scene.
  template <class T>
  eng::Ref<T> Widget(eng::Scene& scene) {
    return scene.CreateObject("widget")->AddComponent<T>()->template RefTo<T>();
  }
  TestEngine m_engine;
  // The scene owns the manager; this pointer is good only while that scene stays loaded.
  LocalisationManager* m_texts = nullptr;
};

const std::string& Text(const eng::Ref<eng::UiText>& widget) { return widget->text; }
const std::string& Picture(const eng::Ref<eng::UiImage>& widget) { return widget->image; }

TEST(LocalisationManager, IsFoundInItsScene) {
  TextScene s("game", 0);
  EXPECT_EQ(LocalisationManager::Instance(s.scene()), &s.texts());
}

TEST(LocalisationManager, StoredLanguageOutsideTheTablesReadsEnglish) {
  TextScene english("menu", 0);
  // 7 is the first number after Chinese at 6, 9 lies further out and -1 lies below the first
  // language.
  for (int stored : {9, 7, -1}) {
    SCOPED_TRACE(stored);
    TextScene s("menu", stored);
    EXPECT_EQ(s.texts().GetLanguageString(), "English");
    // Each key carries a pointer to its string member, so the whole set of strings is compared
    // with the English scene without naming one of them here.
    for (const auto& key : LocalisationManager::Keys())
      EXPECT_EQ(s.texts().*key.field, english.texts().*key.field) << key.name;
    EXPECT_EQ(Text(s.texts().m_txtSettings), "Settings");
    EXPECT_EQ(Picture(s.texts().m_ImgLoading), "English/Menu/loading");
  }
}

TEST(LocalisationManager, FillsTheMenuWidgetsInTheStoredLanguage) {
  TextScene s("menu", 0);
  LocalisationManager& t = s.texts();
  EXPECT_EQ(Text(t.m_txtResetGame), "Reset Game ?\nYou will lose all game progress !");
  EXPECT_EQ(Text(t.m_txtBonusSpins), "(& 10 Bonus Spins)");
  // These four lines check the first and last hair labels, a middle eye label and the last neck
  // label, so a shift by one in the level rows would show up.
  EXPECT_EQ(Text(t.m_txtHairLevels[0]), "Level 4");
  EXPECT_EQ(Text(t.m_txtHairLevels[5]), "Level 52");
  EXPECT_EQ(Text(t.m_txtEyeLevels[2]), "Level 24");
  EXPECT_EQ(Text(t.m_txtNeckLevels[5]), "Level 56");
  EXPECT_EQ(Text(t.m_txtLoc3), "Dear Diners");
  EXPECT_EQ(Text(t.m_txtCustomNeckFree), "Free");
  EXPECT_EQ(Text(t.m_txtGameLost), "") << "a game scene widget is left alone in the menu";
  EXPECT_EQ(Picture(t.m_ImgPlacardTut2), "English/Menu/placardTutorial");
  EXPECT_EQ(Picture(t.m_ImgwheelOspin), "English/Menu/wheelOspin");
  EXPECT_EQ(Picture(t.m_ImgAchievements), "English/Menu/achievementsHeading");

  // This second scene has its own engine and store, so the English one above is not touched. The
  // level number stays 4 while the word around it changes.
  TextScene russian("menu", 4);
  EXPECT_EQ(Text(russian.texts().m_txtSettings), "Настройки");
  EXPECT_EQ(Text(russian.texts().m_txtHairLevels[0]), "Уровень 4");
  EXPECT_EQ(Text(russian.texts().m_txtLoc1), "Домоседы");
  EXPECT_EQ(Picture(russian.texts().m_ImgLoading), "Russian/Menu/loading");
}

TEST(LocalisationManager, ALanguageStepChangesTheTextsAtOnceAndThePicturesWhenAsked) {
  TextScene s("menu", 0);
  LocalisationManager& t = s.texts();
  // LoadText changes only the manager's strings and SetText copies them to the widgets, so both
  // calls are needed before a widget shows German. Neither one touches the stored language or the
  // pictures.
  t.LoadText(LocalisationManager::GERMAN);
  t.SetText();
  EXPECT_EQ(t.m_strSettings, "Einstellungen");
  EXPECT_EQ(Text(t.m_txtSettings), "Einstellungen");
  EXPECT_EQ(Text(t.m_txtHairLevels[1]), "Level 12");
  EXPECT_EQ(Picture(t.m_ImgLoading), "English/Menu/loading") << "pictures wait for the settings page to close";
  // A direct load of 9 keeps the German strings, unlike a stored 9, which reads as English when
  // the scene starts.
  t.LoadText(9);
  EXPECT_EQ(t.m_strSettings, "Einstellungen") << "a number outside the tables assigns nothing";
  // SetImages takes no language and goes by the stored one, so the store has to be changed first.
  // Without this line the pictures would stay English.
  t.m_gameProgressScript->SetLanguage(LocalisationManager::GERMAN);
  t.SetImages();
  EXPECT_EQ(Picture(t.m_ImgLoading), "German/Menu/loading");
  EXPECT_EQ(Picture(t.m_ImgPlacardTut1), "German/Menu/placardTutorial");
}

TEST(LocalisationManager, TheGameSceneFillsTheWidgetsOfItsLevel) {
  struct Case {
    const char* what;
    int level;
    bool gameLost, firstTutorialPage;
  };
  // Level -1 fills the first tutorial page and level 12 the lost title, while level 0 fills none
  // of the widgets checked for either.
  const Case cases[] = {
      {"a regular level", 12, true, false},
      {"the first tutorial level", -1, false, true},
      {"the second tutorial level", 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextScene s("game", LocalisationManager::JAPANESE, c.level);
    LocalisationManager& t = s.texts();
    // The widgets are created empty, so an empty text here means that the manager did not write to
    // this one.
    EXPECT_EQ(Text(t.m_txtGameLost), c.gameLost ? t.m_strGameLost : "");
    EXPECT_EQ(Text(t.m_txtMainDesc), c.firstTutorialPage ? t.m_strGameGoal : "");
    EXPECT_EQ(Text(t.m_txtRedPositive), c.firstTutorialPage ? "赤+" : "");
    EXPECT_EQ(Text(t.m_txtTapContinue), c.firstTutorialPage ? t.m_strTapContinue : "");
    EXPECT_EQ(Text(t.m_txtSettings), "") << "menu widgets are left alone in the game";
    EXPECT_EQ(Picture(t.m_ImgLoading), "") << "the game scene loads no menu pictures";
  }
}

TEST(LanguageFolders, EachPictureFamilyHasItsOwnSharing) {
  struct Case {
    int language;
    const char *folder, *logo, *expressions;
  };
  // German borrows only the English logo, while French borrows both the logo and the expressions.
  // So language 1 gives German, English, German and language 2 gives French, English, English.
  // Numbers outside the table, 9 and -1, fall back to English in all three families.
  const Case cases[] = {
      {0, "English", "English", "English"},
      {1, "German", "English", "German"},
      {2, "French", "English", "English"},
      {3, "Spanish", "Spanish", "Spanish"},
      {4, "Russian", "Russian", "Russian"},
      {5, "Japanese", "Japanese", "Japanese"},
      {6, "Chinese_Simplified", "Chinese_Simplified", "Chinese_Simplified"},
      {9, "English", "English", "English"},
      {-1, "English", "English", "English"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(LanguageFolder(c.language), c.folder);
    EXPECT_EQ(LogoFolder(c.language), c.logo);
    EXPECT_EQ(ExpressionFolder(c.language), c.expressions);
  }
}

}  // namespace
}  // namespace lk::test
