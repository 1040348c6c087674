// Best fit: a text too long for its widget shrinks until it fits, measured by the real layout and
// seen on screen, while a short text keeps its size.
#include <gtest/gtest.h>

#include "engine/sdl/TextRender.h"
#include "engine/sdl/UiFont.h"
#include "engine/ui/UiText.h"
#include "tests/ui/SkipWithoutFont.h"
#include "tests/ui/SoftwareTarget.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

// At 70 characters this text is too long for one line in either test that uses it. Changing it can
// change which cases shrink.
constexpr const char* kLong = "Glückwunsch! Du hast ein Foto gefunden und einen Erfolg freigeschaltet";

// The result is checked from both sides: the returned size must fit the box, and two pixels more
// must not. An answer one pixel short of the largest would still pass.
TEST(BestFit, TheLargestSizeThatFitsTheBox) {
  SKIP_WITHOUT_FONT();
  eng::UiFont font;
  struct Case {
    const char* what;
    const char* text;
    int width, height;
    int largest;   // the size asked for
    bool shrinks;  // below it
  };
  const Case cases[] = {
      {"a short word keeps its size", "Level", 400, 100, 60, false},
      {"a long sentence shrinks", kLong, 400, 100, 60, true},
      {"Cyrillic shrinks as well", "Посмотрите рекламный ролик, чтобы получить заряд для батарейки", 300, 80, 50, true},
      {"lines of their own count in the height", "А\n\nБ\n\nВ", 400, 90, 60, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Wrapping at the box width turns extra width into extra lines, so height is often the limit
    // that forces the shrinking.
    eng::TextStyle style{.pixelSize = c.largest, .wrapWidth = c.width};
    int size = eng::FitPixelSize(font, c.text, style, c.width, c.height, 8);
    EXPECT_EQ(size < c.largest, c.shrinks) << size;
    style.pixelSize = size;
    eng::TextExtent e = eng::MeasureText(font, c.text, style);
    EXPECT_LE(e.width, c.width);
    EXPECT_LE(e.height, c.height);
    // A text that kept its size was capped by the size asked for, so a larger one might still fit
    // and is not tried.
    if (c.shrinks) {
      style.pixelSize = size + 2;
      e = eng::MeasureText(font, c.text, style);
      EXPECT_TRUE(e.width > c.width || e.height > c.height) << "a little larger no longer fits";
    }
  }
  // The last argument is a floor. Even at 12 the sentence overflows a 30 × 10 box, yet 12 comes
  // back instead of zero or a failure.
  EXPECT_EQ(eng::FitPixelSize(font, kLong, {.pixelSize = 60, .wrapWidth = 30}, 30, 10, 12), 12)
      << "a box nothing fits gets the smallest size allowed";
}

TEST(BestFit, ALongTextStaysInsideItsWidgetOnScreen) {
  SKIP_WITHOUT_FONT();
  // A 600 × 160 unit widget at the centre of a 540 × 960 screen: pixels x 120..420, y 440..520.
  for (bool bestFit : {false, true}) {
    SCOPED_TRACE(bestFit ? "best fit" : "plain");
    UiScene s;
    SoftwareTarget target(540, 960, s.engine->GetResources());
    auto* text = s.Element("label", {.5f, .5f}, {0, 0}, {600, 160})->AddComponent<eng::UiText>();
    text->fontSize = 70;
    text->bestFit = bestFit;
    text->minFontSize = 16;
    text->text = kLong;
    target.Draw(s.scene());
    auto ink = [](Rgba p) { return p.r > 128; };
    int inside = target.Count(120, 440, 420, 520, ink);
    // This count covers the widget too, so it equals the inside count exactly when no ink lies
    // outside.
    int all = target.Count(0, 0, 540, 960, ink);
    // Without this minimum, a text that drew nothing would pass the best fit check with zero equal
    // to zero.
    EXPECT_GT(inside, 300);
    if (bestFit) {
      EXPECT_EQ(all, inside) << "nothing runs out of the widget";
    } else {
      // The plain run shows that the text really overflows at size 70, which gives the best fit
      // run its meaning.
      EXPECT_GT(all, inside) << "without best fit the text runs out of its widget";
    }
  }
}

}  // namespace
}  // namespace lk::test
