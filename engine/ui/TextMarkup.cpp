// Colour markup parsing: find the tags, pair them, keep the unpaired ones as text.
#include "engine/ui/TextMarkup.h"

#include <cctype>
#include <optional>

namespace eng {

namespace {

// Colour tags are collected in one pass over the text, matched in a second with a stack of open
// tags, and turned into runs in a third. Pairing is settled before a run is built, so a tag left
// without a partner needs no special output: it stays inside the slice copied between its paired
// neighbours.
struct Tag {
  size_t begin, end;  // the tag's characters [begin, end)
  bool opening;
  Color color;
  bool paired = false;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, about 0.502 after the division.
    // With six digits the fourth channel keeps its initial 1, so the colour is opaque.
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Only s is lowered before comparing, so prefix must be written in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

/// The tag that starts at text[at] ('<'), if it is one of ours and well formed.
std::optional<Tag> ReadTag(std::string_view text, size_t at) {
  std::string_view rest = text.substr(at);
  if (StartsWithNoCase(rest, "</color>")) return Tag{at, at + 8, false, {}};
  if (!StartsWithNoCase(rest, "<color=#")) return std::nullopt;
  size_t close = rest.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  // The 8 is the length of "<color=#". In "<color=#ff0000>" close is 14, which leaves six digits.
  auto color = ParseHexColor(rest.substr(8, close - 8));
  if (!color) return std::nullopt;
  return Tag{at, at + close + 1, true, *color};
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color)
    runs.back().text += text;
  else
    runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextRun> ParseColorMarkup(std::string_view text, Color baseColor) {
  std::vector<Tag> tags;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
    if (auto tag = ReadTag(text, at)) {
      tags.push_back(*tag);
      // The loop resumes its search at + 1, which is now tag->end, so a tag directly after this
      // one is still found.
      at = tag->end - 1;
    }

  std::vector<size_t> open;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].opening) {
      open.push_back(i);
    } else if (!open.empty()) {
      // A closing tag takes the latest open one. When two are opened and one closed, the inner
      // pair matches and the outer tag stays text.
      tags[open.back()].paired = tags[i].paired = true;
      open.pop_back();
    }
  }

  std::vector<TextRun> runs;
  std::vector<Color> colors{baseColor};
  size_t cursor = 0;
  for (const Tag& tag : tags) {
    // The cursor stays put here, so the next slice includes this tag's characters.
    if (!tag.paired) continue;
    Append(runs, text.substr(cursor, tag.begin - cursor), colors.back());
    if (tag.opening)
      colors.push_back(tag.color);
    else
      colors.pop_back();
    cursor = tag.end;
  }
  Append(runs, text.substr(cursor), colors.back());
  return runs;
}

}  // namespace eng
