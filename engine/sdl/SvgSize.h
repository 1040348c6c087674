// The size an SVG document declares on its root element, read without drawing it: the natural
// size its rasteriser gives the picture, for a picture's proportions.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

struct DeclaredSize {
  int width = 0;
  int height = 0;
};

/// The width and height attributes of the document's <svg> element when both are whole
/// numbers of pixels ("240", "240px"); nothing for any other form (units, percentages,
/// fractions, a missing attribute), which only the rasteriser itself can tell.
std::optional<DeclaredSize> SvgDeclaredSize(std::string_view document);

}  // namespace eng
