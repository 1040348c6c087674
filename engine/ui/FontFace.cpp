// Finding the interface font's face through fontconfig.
#include "engine/ui/FontFace.h"

#include <fontconfig/fontconfig.h>

#include <cctype>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Asks fontconfig for the interface font and keeps the answer for the rest of the run.
// FindUiFontFace first insists on the wanted family, then takes whatever face answers to
// sans-serif, and logs the substitute or the lack of one. Match does each lookup on a
// configuration it loads and destroys itself.
constexpr const char* kUiFamily = "Noto Sans CJK SC";

std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

/// The best face fontconfig has for a pattern such as "Noto Sans CJK SC" or "sans-serif".
std::optional<FontFace> Match(const char* pattern, bool familyMustMatch) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  std::optional<FontFace> face;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (pat) {
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pat, &result)) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FontFace f;
        // The matched pattern owns this string, so it is copied before FcPatternDestroy.
        f.file = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &f.index);
        bool familyFound = false;
        FcChar8* family = nullptr;
        // A face can carry several family names: the first is kept unless one equals the pattern,
        // ignoring case.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
          std::string name = reinterpret_cast<const char*>(family);
          if (i == 0) f.family = name;
          if (Lower(name) == Lower(pattern)) {
            familyFound = true;
            f.family = name;
          }
        }
        // FcFontMatch returns the closest font even when the family is absent; only the name
        // comparison tells a hit from a substitute.
        if (familyFound || !familyMustMatch) face = f;
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  FcConfigDestroy(config);
  return face;
}

}  // namespace

std::optional<FontFace> FindUiFontFace() {
  // An empty result is kept too, so a font installed later is not noticed until the next start.
  static const std::optional<FontFace> face = [] {
    if (auto wanted = Match(kUiFamily, true)) return wanted;
    auto fallback = Match("sans-serif", false);
    if (fallback)
      Log(std::string("UI font: '") + kUiFamily + "' is not installed; using '" + fallback->family + "' (" +
          fallback->file + "), which may lack CJK characters");
    else
      Log(std::string("UI font: neither '") + kUiFamily +
          "' nor any sans font is installed; interface texts are not drawn");
    return fallback;
  }();
  return face;
}

}  // namespace eng
