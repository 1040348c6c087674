// Interface texts: the CJK font, rendering, wrapping, colour markup and alignment on screen,
// and re-rendering when a text changes.
#include <gtest/gtest.h>

#include "engine/sdl/TextRender.h"
#include "engine/sdl/TextTextureCache.h"
#include "engine/sdl/UiFont.h"
#include "engine/ui/UiText.h"
#include "tests/ui/SkipWithoutFont.h"
#include "tests/ui/SoftwareTarget.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

/// Pixels of a surface that are not transparent.
int InkedPixels(SDL_Surface* s) {
  int n = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // Rows lie pitch bytes apart, which can be more than the width needs, so the row offset is
      // added in bytes before the cast. Reading through uint32_t requires a surface with 32 bits
      // per pixel.
      uint32_t v = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
      Uint8 r, g, b, a;
      SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
      // Only alpha above 128 counts, which leaves out the faint edges of smoothed glyphs.
      n += a > 128 ? 1 : 0;
    }
  return n;
}

// Frees its surface at the end of the scope; SDL_FreeSurface ignores null, so a failed rendering
// needs no special case. It must not be copied, since both copies would free the same surface.
struct Rendered {
  explicit Rendered(SDL_Surface* s) : surface(s) {}
  ~Rendered() { SDL_FreeSurface(surface); }
  SDL_Surface* surface;
};

TEST(UiFont, NotoSansCjkIsTheInterfaceFont) {
  SKIP_WITHOUT_FONT();
  auto face = eng::FindUiFontFace();
  EXPECT_EQ(face->family, "Noto Sans CJK SC") << "fell back to " << face->file;
}

TEST(TextRender, CjkLatinAndCyrillicTextMakesInk) {
  SKIP_WITHOUT_FONT();
  eng::UiFont font;
  for (const char* text : {"电荷", "ボタン", "Lumen Knot", "Уровень"}) {
    SCOPED_TRACE(text);
    Rendered r(eng::RenderTextSurface(font, text, {.pixelSize = 40}));
    ASSERT_NE(r.surface, nullptr);
    EXPECT_GE(r.surface->h, 40);
    EXPECT_GT(InkedPixels(r.surface), 60);
  }
  // Empty text yields no surface at all, so callers have to expect null.
  EXPECT_EQ(eng::RenderTextSurface(font, "", {}), nullptr);
}

TEST(TextRender, LinesBreakToFitTheWidth) {
  SKIP_WITHOUT_FONT();
  eng::UiFont font;
  auto width = [&font](const char* text) {
    Rendered r(eng::RenderTextSurface(font, text, {.pixelSize = 30}));
    return r.surface->w;
  };
  // The limits are measured with the font itself, so the line counts below do not depend on its
  // exact metrics; the 2 pixels are slack.
  const int twoWords = width("word word") + 2;
  const int threeHan = width("电荷电") + 2;
  struct Case {
    const char* name;
    const char* text;
    int wrapWidth;
    int lines;
    bool fits = true;  // every line within the width
  };
  // With two words to a line, five words break as 2 + 2 + 1, three lines. With three Han
  // characters to a line, eight break as 3 + 3 + 2, also three.
  const Case cases[] = {
      {"one line without a width", "word word word word word", 0, 1},
      {"words wrap", "word word word word word", twoWords, 3},
      {"spaces at a break are dropped", "word word     word word", twoWords, 2},
      {"CJK wraps between characters", "电荷电荷电荷电荷", threeHan, 3},
      {"a newline always breaks", "word\nword", 0, 2},
      {"a word longer than the width keeps its own line", "unbreakable word", 20, 2, false},
  };
  Rendered oneLine(eng::RenderTextSurface(font, "a", {.pixelSize = 30}));
  Rendered twoLines(eng::RenderTextSurface(font, "a\nb", {.pixelSize = 30}));
  int lineHeight = oneLine.surface->h, lineSkip = twoLines.surface->h - oneLine.surface->h;
  // The number of lines is read from the height, so the step between lines has to be substantial;
  // with a step of 0 every count would pass.
  ASSERT_GE(lineSkip, 30);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rendered r(eng::RenderTextSurface(font, c.text, {.pixelSize = 30, .wrapWidth = c.wrapWidth}));
    ASSERT_NE(r.surface, nullptr);
    EXPECT_EQ(r.surface->h, lineHeight + lineSkip * (c.lines - 1));
    // A width of 0 means no wrapping and so no limit to check, and the overlong word is expected
    // to stick out.
    if (c.fits && c.wrapWidth > 0) {
      EXPECT_LE(r.surface->w, c.wrapWidth);
    }
  }
}

TEST(TextTextureCache, OneTexturePerShownTextUntilItChanges) {
  SKIP_WITHOUT_FONT();
  UiScene s;
  // Destruction runs in reverse order: the cache goes first, then the target whose renderer its
  // textures belong to, and the engine last.
  SoftwareTarget target(64, 64, s.engine->GetResources());
  eng::TextTextureCache cache(target.Renderer(), target.Generations());
  const eng::TextStyle white{.pixelSize = 20};
  const eng::TextStyle red{.pixelSize = 20, .color = {1, 0, 0, 1}};
  const eng::TextStyle faded{.pixelSize = 20, .color = {1, 1, 1, 0.3f}};

  SDL_Texture* first = cache.Get("12", white);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.Get("12", white), first) << "the same text is not rendered again";
  EXPECT_EQ(cache.Get("12", faded), first) << "opacity is applied when drawing";
  cache.Sweep();
  EXPECT_EQ(cache.Get("12", white), first) << "kept while it is drawn every frame";
  // Starts a fresh round in which the white "12" is not requested. Without this sweep its use just
  // above would still count, and it would survive the first sweep of the loop, leaving two
  // textures instead of one.
  cache.Sweep();

  for (const auto& [text, style] :
       {std::pair{"13", white}, std::pair{"12", red}, std::pair{"12", eng::TextStyle{.pixelSize = 21}}}) {
    SCOPED_TRACE(text);
    EXPECT_NE(cache.Get(text, style), nullptr);
    cache.Sweep();
    EXPECT_EQ(cache.Size(), 1u) << "the old texture went with the change";
  }
  EXPECT_EQ(cache.Get("", white), nullptr);
}

// The base is constructed first, so the engine exists when the target asks for its resources. At
// half a pixel per unit the box is 500 × 100 pixels around (270, 480), which gives the ranges
// below.
struct TextScene : UiScene {
  /// A 1000 × 200 unit text box at the centre: pixels x 20..520, y 430..530.
  TextScene() : target(540, 960, engine->GetResources()) {
    text = Element("label", {.5f, .5f}, {0, 0}, {1000, 200})->AddComponent<eng::UiText>();
    text->fontSize = 160;
  }
  void Draw() { target.Draw(scene()); }
  // Rows 430 to 530 are symmetric about the middle of the 960 pixel screen, so the direction of y
  // does not matter here.
  int Count(int x0, int x1, Rgba colour) {
    return target.Count(x0, 430, x1, 530, [&](Rgba p) { return Near(p, colour, 40); });
  }
  eng::UiText* text;
  SoftwareTarget target;
};

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

TEST(UiTextDraw, MarkupColoursItsParts) {
  SKIP_WITHOUT_FONT();
  TextScene s;
  // A size of 160 units is 80 pixels, so four full-width characters take about 320, centred on x =
  // 270, where red meets green. The first tag has eight hex digits and the second six, so both
  // forms are covered.
  s.text->text = "<color=#ff0000ff>红红</color><color=#00ff00>绿绿</color>";
  s.Draw();
  EXPECT_GT(s.Count(20, 270, kRed), 200);
  EXPECT_EQ(s.Count(270, 520, kRed), 0);
  EXPECT_GT(s.Count(270, 520, kGreen), 200);
  EXPECT_EQ(s.Count(20, 270, kGreen), 0);
  EXPECT_EQ(s.Count(20, 520, kWhite), 0) << "no part in the base colour";
}

TEST(UiTextDraw, MalformedMarkupIsDrawnAsText) {
  SKIP_WITHOUT_FONT();
  TextScene s;
  s.text->fontSize = 40;
  // Four hex digits are neither of the accepted lengths, so the tag stays in the text and is drawn
  // in the base colour.
  s.text->text = "<color=#ff00>x</color>";
  s.Draw();
  EXPECT_EQ(s.Count(20, 520, kRed), 0);
  EXPECT_GT(s.Count(20, 520, kWhite), 100) << "the tag's characters show";
}

TEST(UiTextDraw, AlignmentPlacesTheLineInTheRectangle) {
  SKIP_WITHOUT_FONT();
  struct Case {
    const char* name;
    eng::TextAlign align;
    int inkFrom, inkTo;  // where all the ink must lie
  };
  // Two characters of 80 pixels make a line of about 160, so it covers 20..180, 190..350 or
  // 360..520; each window is 180 wide to leave some slack.
  const Case cases[] = {
      {"left", eng::TextAlign::Left, 20, 200},
      {"centre", eng::TextAlign::Center, 180, 360},
      {"right", eng::TextAlign::Right, 340, 520},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextScene s;
    s.text->text = "电荷";
    s.text->align = c.align;
    s.Draw();
    // Counted across the full screen width, so the equality below proves that no ink lies outside
    // the window.
    int all = s.Count(0, 540, kWhite);
    EXPECT_GT(all, 200);
    EXPECT_EQ(s.Count(c.inkFrom, c.inkTo, kWhite), all);
  }
}

TEST(UiTextDraw, ChangedTextOrColourIsRenderedAgain) {
  SKIP_WITHOUT_FONT();
  TextScene s;
  s.text->align = eng::TextAlign::Left;
  s.text->text = "1";
  s.Draw();
  int one = s.Count(20, 520, kWhite);
  EXPECT_GT(one, 100);

  s.text->text = "111";
  s.Draw();
  EXPECT_GT(s.Count(20, 520, kWhite), 2 * one);

  s.text->color = {1, 0, 0, 1};
  s.Draw();
  EXPECT_EQ(s.Count(20, 520, kWhite), 0);
  EXPECT_GT(s.Count(20, 520, kRed), 2 * one);

  s.text->color.a = 0.5f;  // a fade: drawn with the same texture at half opacity
  s.Draw();
  // Half opacity turns red 255 into about 128, outside the tolerance of 40 around full red, so the
  // faded text is counted under its own colour.
  EXPECT_EQ(s.Count(20, 520, kRed), 0);
  EXPECT_GT(s.Count(20, 520, {128, 0, 0, 255}), one);

  s.text->text.clear();
  s.Draw();
  EXPECT_EQ(s.Count(20, 520, {128, 0, 0, 255}), 0);
}

}  // namespace
}  // namespace lk::test
