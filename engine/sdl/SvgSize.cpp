// Reads the root element's width and height attributes of an SVG document.
#include "engine/sdl/SvgSize.h"

#include <cctype>

namespace eng {

namespace {

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':'; }

/// The value of the attribute `name` inside an element's opening tag, or nothing.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name (not the end of "stroke-width"), then '=' and a quoted value.
    if (at == 0 || IsNameChar(tag[at - 1])) continue;
    size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, close - i - 1);
  }
  return std::nullopt;
}

/// A whole, positive number of pixels: "240" or "240px", spaces around allowed.
std::optional<int> WholePixels(std::string_view value) {
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.remove_prefix(1);
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.remove_suffix(1);
  if (value.ends_with("px")) value.remove_suffix(2);
  if (value.empty() || value.size() > 6) return std::nullopt;
  int number = 0;
  for (char c : value) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number <= 0) return std::nullopt;
  return number;
}

}  // namespace

std::optional<DeclaredSize> SvgDeclaredSize(std::string_view document) {
  // The first <svg element, past any prolog, comment or doctype.
  size_t open = 0;
  while ((open = document.find("<svg", open)) != std::string_view::npos) {
    const size_t after = open + 4;
    if (after < document.size() && !IsNameChar(document[after])) break;
    open = after;
  }
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = document.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view tag = document.substr(open + 4, close - open - 4);
  const std::optional<std::string_view> width = Attribute(tag, "width");
  const std::optional<std::string_view> height = Attribute(tag, "height");
  if (!width || !height) return std::nullopt;
  const std::optional<int> w = WholePixels(*width);
  const std::optional<int> h = WholePixels(*height);
  if (!w || !h) return std::nullopt;
  return DeclaredSize{*w, *h};
}

}  // namespace eng
