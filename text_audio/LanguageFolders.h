// Folder names of the localised pictures: "English/Game/timeUp", "Russian/Menu/loading" ...
// Each picture family has its own rule for the languages that share another's pictures.
#pragma once

#include <string>

namespace lk {

/// The folder of a language's pictures; any number outside 1 to 6 is English.
std::string LanguageFolder(int language);
/// The game title: Spanish, Russian, Japanese and Chinese have their own; the rest use English's.
std::string LogoFolder(int language);
/// The insulators' speech pictures: French uses the English ones.
std::string ExpressionFolder(int language);

}  // namespace lk
