// The localised pictures: every language folder that the game reads a picture from has it, drawn
// with its words as outlines (the rasteriser draws no <text>), and no folder keeps a picture that
// its language never shows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/resources/Resources.h"
#include "text_audio/LanguageFolders.h"
#include "text_audio/StringTable.h"

namespace lk::test {
namespace {

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LocalisedPictures, EveryLanguageHasThePicturesItShows) {
  eng::Resources resources(LK_ASSETS_DIR, LK_GENERATED_DIR);
  struct Family {
    const char* suffix;
    std::string (*folder)(int);
  };
  const Family families[] = {
      {"/Menu/achievementsHeading", LanguageFolder},
      {"/Menu/loading", LanguageFolder},
      {"/Menu/placardTutorial", LanguageFolder},
      {"/Menu/wheelOspin", LanguageFolder},
      {"/Game/timeUp", LanguageFolder},
      {"/Game/logo", LogoFolder},
      {"/Game/InsulatorExpression01Fx", ExpressionFolder},
      {"/Game/InsulatorExpression02Fx", ExpressionFolder},
      {"/Game/InsulatorExpression03Fx", ExpressionFolder},
  };
  for (const auto& family : families)
    for (int language = 0; language < kLanguageCount; ++language) {
      const std::string own = std::string(kLanguageColumns[language]) + family.suffix;
      const std::string shown = family.folder(language) + family.suffix;
      SCOPED_TRACE(own);
      const std::string file = resources.FileFor(shown);
      ASSERT_FALSE(file.empty()) << shown << " is missing";
      const std::string svg = ReadAll(file);
      EXPECT_NE(svg.find("<path"), std::string::npos);
      EXPECT_EQ(svg.find("<text"), std::string::npos) << "words must be outlines";
      if (shown != own) {
        EXPECT_EQ(resources.FileFor(own), "") << "a picture this language never shows";
      }
    }
}

}  // namespace
}  // namespace lk::test
