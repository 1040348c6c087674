// Writes an SVG picture as a square PNG of a given size (the desktop icons are made this way).
#pragma once

#include <string>

namespace eng {

/// Rasterises svgFile to size x size pixels into pngFile; "" on success, else one line saying why not.
std::string WriteSvgAsPng(const std::string& svgFile, int size, const std::string& pngFile);

}  // namespace eng
