// The credits page's text, put together from the localised headings and licence words.
#include "text_audio/CreditsText.h"

#include "text_audio/LocalisationManager.h"

namespace lk {

namespace {
// The line break belongs to the heading, so the text joined after it starts on its own line.
std::string Heading(const std::string& text) { return "<color=#ffd15a>" + text + "</color>\n"; }
}  // namespace

std::string CreditsText(const LocalisationManager& texts) {
  // The licence word brings its own leading space and line end, so a library name followed by it
  // makes a whole line. That is why a single extra "\n" after fontconfig is enough to leave a
  // blank line.
  const std::string zlib = " (" + texts.m_strCreditsZlibLicence + ")\n";
  const std::string mit = " (" + texts.m_strCreditsMitLicence + ")\n";
  return Heading("Lumen Knot") + texts.m_strCreditsMakers + "\n\n" + Heading(texts.m_strCreditsMadeWith) +
         "SDL2, SDL2_image, SDL2_ttf, SDL2_mixer" + zlib + "SQLite (" + texts.m_strCreditsPublicDomain + ")\n" +
         "Dear ImGui" + mit + "nlohmann/json" + mit + "fontconfig" + mit + "\n" + Heading(texts.m_strCreditsFont) +
         "Noto Sans CJK (SIL Open Font License 1.1)";
}

}  // namespace lk
