// Every text widget the localisation manager fills, in the scenes as the game builds them, holds
// its text in every language inside its rectangle, measured by the real text layout at the size
// best fit draws it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/sdl/TextRender.h"
#include "engine/sdl/UiFont.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiText.h"
#include "tests/support/GameHarness.h"
#include "tests/ui/SkipWithoutFont.h"
#include "text_audio/LocalisationManager.h"

namespace lk::test {
namespace {

/// Makes the widget and everything above it active, so it is laid out as when it shows.
void ShowWithParents(eng::GameObject* object) {
  for (; object; object = object->Parent()) object->SetActive(true);
}

TEST(WidgetFit, EveryFilledWidgetHoldsItsTextInEveryLanguage) {
  SKIP_WITHOUT_FONT();
  LevelSetup setup;
  setup.assetsDir = LK_ASSETS_DIR;
  GameHarness h(SmallLevel(), setup);
  h.Step();
  LocalisationManager* texts = LocalisationManager::Instance(h.engine().scene());
  ASSERT_NE(texts, nullptr);
  const eng::Vec2 screen{static_cast<float>(h.engine()->ScreenWidth()), static_cast<float>(h.engine()->ScreenHeight())};
  int checked = 0;
  eng::UiFont font;
  for (int language = 0; language < LocalisationManager::TOTAL_LANGUAGES; ++language) {
    texts->LoadText(language);
    texts->SetText();
    for (eng::Ref<eng::UiText>* field : texts->TextWidgets()) {
      eng::UiText* text = field->get();
      if (!text) continue;
      ShowWithParents(&text->gameObject());
      const eng::UiElement* element = nullptr;
      const auto elements = eng::CollectUiElements(h.engine().scene(), screen);
      for (const auto& e : elements)
        if (e.object == &text->gameObject()) element = &e;
      ASSERT_NE(element, nullptr) << text->gameObject().Path();
      const eng::Vec2 box = element->placement.rect.size * element->canvasScale;
      eng::TextStyle style = eng::WidgetTextStyle(*text, box, element->canvasScale);
      if (text->bestFit)
        style.pixelSize = eng::FitPixelSize(font, text->text, style, static_cast<int>(box.x), static_cast<int>(box.y),
                                            eng::MinimumPixelSize(*text, element->canvasScale));
      const eng::TextExtent extent = eng::MeasureText(font, text->text, style);
      SCOPED_TRACE(text->gameObject().Path() + " in " + kLanguageColumns[language] + ": " + text->text);
      EXPECT_FALSE(text->text.empty());
      EXPECT_LE(extent.width, box.x);
      EXPECT_LE(extent.height, box.y);
      ++checked;
    }
  }
  EXPECT_GE(checked, LocalisationManager::TOTAL_LANGUAGES) << "the lost scoreboard's title at least";
}

}  // namespace
}  // namespace lk::test
