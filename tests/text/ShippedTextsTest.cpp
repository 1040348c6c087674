// The shipped table of texts: every key in every language, the English texts as the game has
// always shown them, balanced colour markup, the markup rules of the translations, and a glyph
// in the interface font for every character.
#include <gtest/gtest.h>

#include <set>

#include "engine/resources/Resources.h"
#include "engine/sdl/UiFont.h"
#include "engine/ui/Utf8.h"
#include "tests/ui/SkipWithoutFont.h"
#include "text_audio/LocalisationManager.h"
#include "text_audio/StringTable.h"

namespace lk::test {
namespace {

const StringTable& Shipped() {
  // The table is loaded on first use and then shared by all the tests here, so none of them may
  // depend on changing it.
  static const StringTable table = LoadStringTable(eng::Resources(LK_ASSETS_DIR, LK_GENERATED_DIR));
  return table;
}

// A key or language that is not found gives an empty string, so the check for empty texts catches
// missing entries as well.
std::string Text(const char* key, int language) { return std::string(Shipped().Text(key, language).value_or("")); }

TEST(ShippedTexts, EveryKeyHasATextInEveryLanguage) {
  const StringTable& t = Shipped();
  // Nothing below would mean much with a table that loaded badly, so the test stops here and shows
  // the first problem.
  ASSERT_TRUE(t.problems.empty()) << t.problems.front();
  std::vector<std::string> declared;
  for (const auto& key : LocalisationManager::Keys()) declared.push_back(key.name);
  // The fixed count makes adding or removing a key a deliberate change: the comparison below would
  // still pass if the code and the table lost the same key.
  EXPECT_EQ(declared.size(),
            97u);  // the game's 88, the menu's three (later page, level-set price) and the credits' six
  EXPECT_EQ(t.keys, declared) << "the table lists the keys in their declaration order, no more and no fewer";
  for (const auto& key : declared)
    for (int l = 0; l < kLanguageCount; ++l)
      EXPECT_FALSE(Text(key.c_str(), l).empty()) << key << " in " << kLanguageColumns[l];
}

TEST(ShippedTexts, KeepTheirWordingSpacesAndMarkup) {
  struct Row {
    const char* key;
    int language;
    const char* text;
  };
  // The texts are compared exactly, so the space before "?" and the one that opens
  // m_strTapBlueAttractRed are part of what is kept. The rows are samples across languages, not
  // the whole table.
  const Row rows[] = {
      {"m_strResetGame", 0, "Reset Game ?"},
      {"m_strLoseProgress", 0, "You will lose all game progress !"},
      {"m_strDeathString", 0, "Oops..the string got too long!"},
      {"m_strRateHeader", 0, "Did you like LUMEN KNOT! ?"},
      {"m_strTapBlueAttractRed", 0,
       " <color=#ffff00ff>TAP</color> on the <color=#ffff00ff>BLUE BATTERY</color> to <color=#ffff00ff>ATTRACT</color> "
       "the <color=#ffff00ff>RED CHARGE</color>"},
      {"m_strTrickyPart", 0,
       "<color=#ffff00ff>HERE COMES THE TRICKY PART\n\nSAME COLOR</color> battery and charge <color=#ffff00ff>REPEL\n\n"
       "OPPOSITE COLOR</color> battery and charge <color=#ffff00ff>ATTRACT</color>"},
      {"m_strNewTut2", 0,
       "This is the <color=#ffff00ff>REGION</color> where these batteries will <color=#ffff00ff>INFLUENCE</color> "
       "these "
       "charges."},
      {"m_strSettings", 1, "Einstellungen"},
      {"m_strSettings", 2, "Paramètres"},
      {"m_strSettings", 6, "设置"},
      {"m_strLoc1Title", 1, "Couch-Potato"},
      {"m_strLoc1Title", 2, "Patates sur Canapé"},
      {"m_strLoc1Title", 3, "Adictos a la TV"},
      {"m_strLoc1Title", 4, "Домоседы"},
      {"m_strLoc1Title", 5, "カウチポテトス"},
      {"m_strLoc1Title", 6, "沙发马铃薯"},
      {"m_strTimeToNextSpin", 1, "Zeit bis zum nächsten Drehen"},
      {"m_strTimeToNextSpin", 3, "Es hora del próximo giro"},
      {"m_strTimeToNextSpin", 5, "次のスピンまでの時間"},
      {"m_strTimeToNextSpin", 6, "是时候再来转一次"},
      {"m_strLevel", 1, "Level"},
      {"m_strLevel", 2, "Niveau"},
      {"m_strLevel", 4, "Уровень"},
      {"m_strLevel", 6, "等级"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(Text(r.key, r.language), r.text) << r.key << " in " << kLanguageColumns[r.language];
}

/// Nothing but well-formed colour tags, each closed in order; empty when the text is sound.
std::string MarkupFault(std::string_view text) {
  // The depth of open tags: "<color=#ffff00ff>TAP</color>" takes it to 1 and back to 0.
  int open = 0;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    std::string_view rest = text.substr(at);
    if (rest.starts_with("</color>")) {
      // Going below zero is reported at once, since a later opening tag could bring the count back
      // to 0 and hide the wrong order.
      if (--open < 0) return "a </color> with nothing open";
      continue;
    }
    size_t close = rest.find('>');
    // The digits start after the 8 characters of "<color=#". In "<color=#ffff00ff>" the '>' is at
    // 16, which leaves 16 - 8 = 8 digits. With no '>' the length is 0, and the size test below
    // turns it down.
    std::string_view hex = rest.substr(8, close == std::string_view::npos ? 0 : close - 8);
    // Six or eight hexadecimal digits in either case are accepted, so a colour may come with or
    // without its last pair.
    bool hexOk = (hex.size() == 6 || hex.size() == 8) && hex.find_first_not_of("0123456789abcdefABCDEF") == hex.npos;
    if (!rest.starts_with("<color=#") || !hexOk) return "a '<' that starts no colour tag";
    ++open;
  }
  return open == 0 ? "" : "a colour tag never closed";
}

// Only opening tags are looked for; a lone closing tag is left to MarkupFault.
bool HasMarkup(std::string_view text) { return text.find("<color") != std::string_view::npos; }

TEST(ShippedTexts, MarkupIsBalancedEverywhereAndFollowsTheTranslationRules) {
  const std::set<std::string> markedInEveryLanguage = {"m_strTrickyPart", "m_strLetsTryLawAttraction",
                                                       "m_strLetsTryLawRepulsion"};
  for (const auto& key : LocalisationManager::Keys()) {
    // The English text decides which rule its translations are held to, so it is read once before
    // the languages are gone through.
    const bool englishMarked = HasMarkup(Text(key.name, 0));
    for (int l = 0; l < kLanguageCount; ++l) {
      const std::string text = Text(key.name, l);
      SCOPED_TRACE(std::string(key.name) + " in " + kLanguageColumns[l]);
      EXPECT_EQ(MarkupFault(text), "");
      // English itself is only checked for balance. If it has no colours, its translations may
      // have none either.
      if (l == 0 || !englishMarked) {
        if (l > 0) {
          EXPECT_FALSE(HasMarkup(text)) << "no colours where the English has none";
        }
        continue;
      }
      // From here the English has colours. m_strTrickyPart must then keep them in each language,
      // while m_strTapBlueAttractRed must have none in translation. A marked key outside the set
      // fails as soon as one translation is coloured.
      EXPECT_EQ(HasMarkup(text), markedInEveryLanguage.count(key.name) == 1)
          << "the tutorial instructions are plain in translation, but for the three that introduce a law";
    }
  }
  // The rating header is the same in every language, so a translated one would fail here.
  for (int l = 1; l < kLanguageCount; ++l) EXPECT_EQ(Text("m_strRateHeader", l), Text("m_strRateHeader", 0));
}

TEST(ShippedTexts, EveryCharacterHasAGlyphInTheInterfaceFont) {
  // Without the interface font there is nothing to look glyphs up in, so the test is skipped and
  // does not fail.
  SKIP_WITHOUT_FONT();
  eng::UiFont font;
  for (const auto& key : LocalisationManager::Keys())
    for (int l = 0; l < kLanguageCount; ++l)
      for (uint32_t cp : eng::CodePoints(Text(key.name, l)))
        if (cp != '\n') {
          // Whole code points are looked up, not bytes: a Cyrillic letter takes two bytes in UTF-8
          // but needs one glyph. Line breaks are left out because they are not drawn. The message
          // gives the number in hexadecimal, the way Unicode tables list it.
          EXPECT_TRUE(font.HasGlyph(cp)) << key.name << " in " << kLanguageColumns[l] << ": U+" << std::hex << cp;
        }
}

}  // namespace
}  // namespace lk::test
