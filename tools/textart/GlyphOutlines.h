// Glyph outlines of a font as SVG path data, so a picture carries its words as shapes (the
// game's SVG rasteriser draws no <text>).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace textart {

/// A vector at em size 1: x to the right, y up from the baseline.
struct Point {
  double x = 0, y = 0;
};

class OutlineFont {
 public:
  /// The bold face of a fontconfig family ("Noto Sans CJK SC"); null with a message when missing.
  static std::unique_ptr<OutlineFont> Open(const std::string& family, std::string& error);
  ~OutlineFont();

  const std::string& File() const { return m_file; }
  /// Width of a text in ems, letters spaced by `tracking` ems.
  double Advance(std::u32string_view text, double tracking) const;
  /// Whether the face has a glyph of its own for the character.
  bool Has(char32_t c) const;
  /// Path data of the text with its baseline starting at (x, y) picture pixels, `size` pixels
  /// to the em (picture y grows downwards).
  std::string Path(std::u32string_view text, double x, double y, double size, double tracking) const;
  /// The box the text's ink covers, in ems from the start of its baseline (y up).
  struct Bounds {
    double left = 0, bottom = 0, right = 0, top = 0;
  };
  Bounds Ink(std::u32string_view text, double tracking) const;

 private:
  OutlineFont() = default;
  struct Face;
  std::unique_ptr<Face> m_face;
  std::string m_file;
};

/// UTF-8 to code points.
std::u32string Utf32(std::string_view utf8);

}  // namespace textart
