// FreeType outlines (in font units, unhinted) turned into SVG path commands.
#include "tools/textart/GlyphOutlines.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>

#include "engine/ui/Utf8.h"

namespace textart {

// Owns the FreeType handles. The face is released before the library it came from, and the null
// checks let a half-finished Open clean up after itself.
struct OutlineFont::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

/// The file and index of the family's bold face, as fontconfig finds it.
bool FindBold(const std::string& family, std::string& file, int& index) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return false;
  bool found = false;
  std::string pattern = family + ":weight=bold";
  if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
    // Fontconfig needs both substitutions on the pattern before it is matched.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    // A match is the closest font available, even when the family is not installed. The exact name
    // comparison below turns such a substitute away, and an alias such as "sans-serif" with it.
    if (FcPattern* match = FcFontMatch(config, pat, &result)) {
      FcChar8* path = nullptr;
      FcChar8* name = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
          FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
          family == reinterpret_cast<const char*>(name)) {
        // The path belongs to the match, so it is copied before the match is destroyed.
        file = reinterpret_cast<const char*>(path);
        // The index picks one face out of a collection file. It stays 0 when the match carries
        // none.
        index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = true;
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  FcConfigDestroy(config);
  return found;
}

/// Writes path commands, mapping font units to picture pixels.
struct PathWriter {
  std::string out;
  double scale, x0, y0;
  void Add(char command, std::initializer_list<const FT_Vector*> points) {
    out += command;
    bool first = true;
    for (const FT_Vector* p : points) {
      char buffer[48];
      // Fonts measure y upwards and pictures downwards, hence the minus: with scale 0.1 and y0 =
      // 100, a point at y = 700 lands at 30.0.
      std::snprintf(buffer, sizeof buffer, "%s%.1f,%.1f", first ? "" : " ", x0 + p->x * scale, y0 - p->y * scale);
      out += buffer;
      first = false;
    }
  }
};

// FreeType reports the start of a contour but not its end, so each new start closes the contour
// before it. Path closes the last one of a glyph. Returning 0 here and in the other callbacks lets
// the decomposition go on.
int MoveTo(const FT_Vector* to, void* w) {
  auto* writer = static_cast<PathWriter*>(w);
  if (!writer->out.empty() && writer->out.back() != 'Z') writer->out += 'Z';
  writer->Add('M', {to});
  return 0;
}
int LineTo(const FT_Vector* to, void* w) {
  static_cast<PathWriter*>(w)->Add('L', {to});
  return 0;
}
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* w) {
  static_cast<PathWriter*>(w)->Add('Q', {control, to});
  return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* w) {
  static_cast<PathWriter*>(w)->Add('C', {c1, c2, to});
  return 0;
}

}  // namespace

std::unique_ptr<OutlineFont> OutlineFont::Open(const std::string& family, std::string& error) {
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<OutlineFont> font(new OutlineFont());
  int index = 0;
  if (!FindBold(family, font->m_file, index)) {
    error = "the font '" + family + "' (bold) is not installed (Debian package fonts-noto-cjk)";
    return nullptr;
  }
  font->m_face = std::make_unique<Face>();
  // On failure, returning null destroys the font, and Face's destructor frees whichever handles
  // were already opened.
  if (FT_Init_FreeType(&font->m_face->library) != 0 ||
      FT_New_Face(font->m_face->library, font->m_file.c_str(), index, &font->m_face->face) != 0) {
    error = "FreeType cannot open " + font->m_file;
    return nullptr;
  }
  return font;
}

// Defined here because Face is complete only in this file, and the unique_ptr needs the full type
// to delete it.
OutlineFont::~OutlineFont() = default;

// Glyph index 0 stands for a missing character.
bool OutlineFont::Has(char32_t c) const { return FT_Get_Char_Index(m_face->face, c) != 0; }

double OutlineFont::Advance(std::u32string_view text, double tracking) const {
  FT_Face face = m_face->face;
  double units = 0;
  for (char32_t c : text)
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
      units += static_cast<double>(face->glyph->advance.x);
  // Tracking lies between letters only: three letters at 0.1 add 0.2 em. The empty case is split
  // off because size() - 1 would wrap around.
  return units / face->units_per_EM + tracking * (text.empty() ? 0 : static_cast<double>(text.size() - 1));
}

OutlineFont::Bounds OutlineFont::Ink(std::u32string_view text, double tracking) const {
  FT_Face face = m_face->face;
  const double em = face->units_per_EM;
  // The box starts inside out, so the first inked glyph sets all four sides. If nothing has ink,
  // left stays greater than right and a zero box is returned.
  Bounds b{1e9, 1e9, -1e9, -1e9};
  double x = 0;
  for (char32_t c : text) {
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) continue;
    // A space has no points and leaves the box alone, but still moves the pen below.
    if (face->glyph->outline.n_points > 0) {
      FT_BBox box;
      // The control box takes in the curves' control points, so it can be somewhat larger than the
      // ink itself.
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      b.left = std::min(b.left, x + box.xMin / em);
      b.right = std::max(b.right, x + box.xMax / em);
      b.bottom = std::min(b.bottom, box.yMin / em);
      b.top = std::max(b.top, box.yMax / em);
    }
    x += face->glyph->advance.x / em + tracking;
  }
  if (b.left > b.right) return {};
  return b;
}

std::string OutlineFont::Path(std::u32string_view text, double x, double y, double size, double tracking) const {
  FT_Face face = m_face->face;
  const double scale = size / face->units_per_EM;
  // The two zeros are FreeType's shift and delta; the callbacks thus receive plain font units, and
  // PathWriter does the scaling.
  FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
  PathWriter writer{"", scale, x, y};
  for (char32_t c : text) {
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) continue;
    // Only the pen's x moves from glyph to glyph; y0 stays on the baseline. Tracking is in ems, so
    // it is multiplied by the size when the pen advances.
    writer.x0 = x;
    FT_Outline_Decompose(&face->glyph->outline, &funcs, &writer);
    if (!writer.out.empty() && writer.out.back() != 'Z') writer.out += 'Z';
    x += face->glyph->advance.x * scale + tracking * size;
  }
  return writer.out;
}

std::u32string Utf32(std::string_view utf8) {
  std::u32string out;
  for (uint32_t cp : eng::CodePoints(utf8)) out += static_cast<char32_t>(cp);
  return out;
}

}  // namespace textart
