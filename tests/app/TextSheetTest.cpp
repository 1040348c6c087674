// The translator's proof: `shot --texts` takes known keys only, a few at a time, and draws each
// text of the language in a real text widget over the scene.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/TextSheet.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "tests/support/TestEngine.h"
#include "text_audio/LocalisationManager.h"

namespace lk::test {
namespace {

TEST(TextSheet, TakesKnownKeysOnly) {
  struct Case {
    const char* list;
    size_t keys;  // 0 = refused
  };
  // A trailing comma is allowed and adds no key. One unknown key refuses the whole list, not just
  // itself. The last row has eleven keys, each of them known on its own, and is refused too.
  const Case cases[] = {
      {"m_strGameLost", 1},
      {"m_strGameLost,m_strTrickyPart,", 2},
      {"m_strGameLost,m_strNoSuchText", 0},
      {"", 0},
      {"m_strHints,m_strHints,m_strHints,m_strHints,m_strHints,m_strHints,m_strHints,m_strHints,m_strHints,m_strHints,"
       "m_strHints",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    std::string error;
    EXPECT_EQ(ParseTextSheetKeys(c.list, error).size(), c.keys);
    // The error text is set exactly when the list is refused, so a caller may test either.
    EXPECT_EQ(error.empty(), c.keys > 0);
    const char* argv[] = {"lumenknot", "shot", "--out", "x.png", "--texts", c.list};
    // The command line must reach the same verdict as the parser, so a bad list is refused before
    // a scene is opened.
    EXPECT_EQ(ParseOptions(6, const_cast<char**>(argv)).options.has_value(), c.keys > 0);
  }
  const char* play[] = {"lumenknot", "--texts", "m_strGameLost"};
  EXPECT_FALSE(ParseOptions(3, const_cast<char**>(play)).options) << "only a shot has a sheet";
}

TEST(TextSheet, DrawsTheTextsOfTheLanguageInTextWidgets) {
  TestEngine engine;
  // The language is set on GameProgress before the LocalisationManager is created, so it is
  // already in place when the texts are chosen.
  engine->RegisterScene("game", [](eng::Scene& scene) {
    scene.CreateObject("GameProgress")->AddComponent<GameProgress>()->SetLanguage(LocalisationManager::SPANISH);
    scene.CreateObject("LocalisationManager")->AddComponent<LocalisationManager>();
  });
  engine->LoadSceneNow("game");
  // The sheet is added to the running scene, so the scene has to be loaded first.
  ASSERT_TRUE(AddTextSheet(engine.scene(), {"m_strSettings", "m_strLoc1Title"}));
  std::vector<std::string> shown;
  for (auto* text : engine.scene().Find("TextSheet")->GetComponentsInChildren<eng::UiText>())
    shown.push_back(text->text);
  // Each key is followed by its Spanish text, in the order the keys were given.
  EXPECT_EQ(shown, (std::vector<std::string>{"m_strSettings", "Ajustes", "m_strLoc1Title", "Adictos a la TV"}));
}

}  // namespace
}  // namespace lk::test
