// Fitting and drawing the words of a picture.
#include "tools/textart/TextBlock.h"

#include <algorithm>
#include <cstdio>

namespace textart {

namespace {

std::string Number(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
}

}  // namespace

std::string Letters(const OutlineFont& font, const std::vector<std::string>& utf8Lines, Box box,
                    const Lettering& style) {
  std::vector<std::u32string> lines;
  for (const auto& l : utf8Lines) lines.push_back(Utf32(l));
  // The ink of every line at one em, stacked lineGap apart, with room for the outline.
  std::vector<OutlineFont::Bounds> ink;
  double widest = 0, top = 0, bottom = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    ink.push_back(font.Ink(lines[i], style.tracking));
    widest = std::max(widest, ink.back().right - ink.back().left);
    const double baseline = -style.lineGap * static_cast<double>(i);  // y up
    if (i == 0) top = baseline + ink.back().top;
    bottom = baseline + ink.back().bottom;
  }
  const double pad = style.outlineEm;
  const double emWide = widest + 2 * pad, emTall = top - bottom + 2 * pad + style.shadowEm;
  const double size = std::min({style.maxSize, box.w / emWide, box.h / emTall});
  // Centre the block: its top (with the outline) at the box's middle minus half its height.
  const double blockTop = box.y + (box.h - emTall * size) / 2 + pad * size;
  std::string path;
  for (size_t i = 0; i < lines.size(); ++i) {
    const double baselineY = blockTop + (top + style.lineGap * static_cast<double>(i)) * size;
    const double inkWidth = (ink[i].right - ink[i].left) * size;
    const double x = box.x + (box.w - inkWidth) / 2 - ink[i].left * size;
    path += font.Path(lines[i], x, baselineY, size, style.tracking);
  }
  const std::string stroke = Number(2 * style.outlineEm * size);
  std::string out;
  out += "<g transform=\"translate(0," + Number(style.shadowEm * size) + ")\"><path d=\"" + path + "\" fill=\"" +
         style.outline + "\" stroke=\"" + style.outline + "\" stroke-width=\"" + stroke +
         "\" stroke-linejoin=\"round\"/></g>\n";
  out += "<path d=\"" + path + "\" fill=\"" + style.outline + "\" stroke=\"" + style.outline + "\" stroke-width=\"" +
         stroke + "\" stroke-linejoin=\"round\"/>\n";
  out += "<path d=\"" + path + "\" fill=\"" + style.fill + "\"/>\n";
  return out;
}

}  // namespace textart
