// The language folder rules of the localised pictures.
#include "text_audio/LanguageFolders.h"

#include "text_audio/LocalisationManager.h"

namespace lk {

using enum LocalisationManager::LANGUAGE;

std::string LanguageFolder(int language) {
  // TOTAL_LANGUAGES is a count, not a language: used as an index it would read past the seven
  // columns, so it falls back to English as well.
  if (language < 1 || language >= TOTAL_LANGUAGES) language = ENGLISH;
  return kLanguageColumns[language];
}

std::string LogoFolder(int language) {
  // German, French and numbers outside the enum are not listed, so they get the English logo.
  const bool own = language == SPANISH || language == RUSSIAN || language == JAPANESE || language == CHINESE_SIMPLIFIED;
  return LanguageFolder(own ? language : ENGLISH);
}

std::string ExpressionFolder(int language) { return LanguageFolder(language == FRENCH ? ENGLISH : language); }

}  // namespace lk
