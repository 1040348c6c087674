// The size an SVG declares, read without drawing it: the forms it reads and the ones it leaves to
// the rasteriser, and on every shipped picture the same proportions the rasteriser gives.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/sdl/SvgSize.h"

namespace {

// One row of the table: a document and the width and height, in that order, that must be read from
// it. An empty size means the reader has to decline and give no answer, not a guess.
struct SizeCase {
  const char* name;
  const char* document;
  std::optional<std::pair<int, int>> size;
};

TEST(SvgSize, ReadsWholePixelSizesOfTheRootElementOnly) {
  // The pair is width then height however the attributes are ordered: height 30px before width
  // 20px gives (20, 30). The element name has to match whole, so the svgx row answers 7 by 9, not
  // 1 by 1.
  const SizeCase cases[] = {
      {"plain numbers", R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="120" viewBox="0 0 24 12">)",
       std::pair(240, 120)},
      {"pixels, single quotes, spaces", "<?xml version=\"1.0\"?>\n<!-- art -->\n<svg height = ' 30px ' width='20px'>",
       std::pair(20, 30)},
      {"a stroke-width before the width", R"(<svg stroke-width="3" width="10" height="40">)", std::pair(10, 40)},
      {"an element named svg-like first", R"(<svgx width="1" height="1"/><svg width="7" height="9">)", std::pair(7, 9)},
      {"fractions are left to the rasteriser", R"(<svg width="10.5" height="20">)", std::nullopt},
      {"units other than pixels", R"(<svg width="10mm" height="20mm">)", std::nullopt},
      {"percentages", R"(<svg width="100%" height="100%" viewBox="0 0 10 20">)", std::nullopt},
      {"only a view box", R"(<svg viewBox="0 0 10 20">)", std::nullopt},
      {"a child's size is not the document's", R"(<svg viewBox="0 0 10 20"><rect width="5" height="5"/>)",
       std::nullopt},
      {"zero", R"(<svg width="0" height="20">)", std::nullopt},
      {"no svg element", "<html width=\"1\" height=\"1\">", std::nullopt},
      {"an unclosed tag", R"(<svg width="10" height="20")", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<eng::DeclaredSize> size = eng::SvgDeclaredSize(c.document);
    // Stops the test on a mismatch, so c.size is known to hold a value wherever it is dereferenced
    // below.
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_EQ(size->width, c.size->first);
      EXPECT_EQ(size->height, c.size->second);
    }
  }
}

TEST(SvgSize, EveryShippedPictureDeclaresTheSizeItIsDrawnAt) {
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LK_ASSETS_DIR)) {
    if (entry.path().extension() != ".svg") continue;
    // Binary mode hands the reader the file's bytes as they are, without newline translation.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::optional<eng::DeclaredSize> declared = eng::SvgDeclaredSize(text.str());
    ASSERT_TRUE(declared) << entry.path() << " declares no whole-pixel size";
    // No size is passed, so the surface comes out at the size the rasteriser itself takes from the
    // file, which is what the declared one is held against.
    SDL_Surface* drawn = IMG_Load(entry.path().string().c_str());
    ASSERT_NE(drawn, nullptr) << entry.path();
    EXPECT_EQ(drawn->w, declared->width) << entry.path();
    EXPECT_EQ(drawn->h, declared->height) << entry.path();
    SDL_FreeSurface(drawn);
    ++pictures;
  }
  // With no .svg found, the loop would check nothing and the test would pass.
  EXPECT_GT(pictures, 0);
}

}  // namespace
