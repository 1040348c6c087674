// lumenknot-textart [--out DIR]: writes every localised picture below DIR (the assets folder by
// default). Exit status 1 when the font is missing or a word has a character the font lacks.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/textart/Pictures.h"

int main(int argc, char** argv) {
  std::string out = LK_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::printf(
          "usage: lumenknot-textart [--out DIR]\n"
          "Draws the localised pictures (words as glyph outlines of Noto Sans CJK Bold) into DIR/<language>/.\n");
      return a == "--help" ? 0 : 2;
    }
  }
  std::string error;
  auto font = textart::OutlineFont::Open("Noto Sans CJK SC", error);
  if (!font) {
    std::fprintf(stderr, "lumenknot-textart: %s\n", error.c_str());
    return 1;
  }
  int written = 0;
  for (const auto& picture : textart::AllPictures(*font)) {
    for (const auto& line : picture.words)
      for (char32_t c : textart::Utf32(line))
        if (!font->Has(c)) {
          std::fprintf(stderr, "lumenknot-textart: %s: U+%04X is not in %s\n", picture.path.c_str(),
                       static_cast<unsigned>(c), font->File().c_str());
          return 1;
        }
    std::filesystem::path file = std::filesystem::path(out) / picture.path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << picture.svg;
    ++written;
  }
  std::printf("%d pictures written below %s\n", written, out.c_str());
  return 0;
}
