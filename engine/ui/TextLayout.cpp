// Greedy line breaking over words, spaces and CJK characters.
#include "engine/ui/TextLayout.h"

#include <cstdint>
#include <string>

namespace eng {

namespace {

enum class AtomKind { Word, Space, Newline };

/// What a line break cannot split: a word (possibly in several colours), a run of one space,
/// a newline, or one CJK character (closed: nothing joins it).
struct Atom {
  AtomKind kind;
  std::vector<TextRun> parts;
  bool closed = false;
};

/// Length in bytes of the UTF-8 sequence that starts with byte b (1 for a stray byte).
size_t SequenceLength(unsigned char b) {
  if (b >= 0xF0) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

uint32_t Decode(std::string_view s) {
  auto b = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return b;
  uint32_t cp = b & (0x7F >> s.size());
  for (size_t i = 1; i < s.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

/// Scripts written without spaces: a line may break before and after any of their characters.
bool BreaksAnywhere(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}

void AppendPart(std::vector<TextRun>& parts, std::string_view text, Color color) {
  if (!parts.empty() && parts.back().color == color)
    parts.back().text += text;
  else
    parts.push_back({std::string(text), color});
}

void SplitRun(const TextRun& run, std::vector<Atom>& atoms) {
  std::string_view s = run.text;
  for (size_t i = 0; i < s.size();) {
    std::string_view ch = s.substr(i, std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i));
    i += ch.size();
    uint32_t cp = Decode(ch);
    AtomKind kind = cp == '\n' ? AtomKind::Newline : (cp == ' ' || cp == '\t') ? AtomKind::Space : AtomKind::Word;
    bool alone = kind == AtomKind::Word && BreaksAnywhere(cp);
    bool joins = kind == AtomKind::Word && !alone && !atoms.empty() && atoms.back().kind == AtomKind::Word &&
                 !atoms.back().closed;
    if (!joins) atoms.push_back({kind, {}, alone});
    AppendPart(atoms.back().parts, ch, run.color);
  }
}

void TrimTrailingSpaces(TextLine& line) {
  while (!line.runs.empty()) {
    std::string& t = line.runs.back().text;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
    if (!t.empty()) break;
    line.runs.pop_back();
  }
}

}  // namespace

std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, int maxWidth,
                                 const std::function<int(std::string_view)>& measure) {
  std::vector<Atom> atoms;
  for (const auto& run : runs) SplitRun(run, atoms);

  std::vector<TextLine> lines(1);
  int width = 0;  // of the current line so far, spaces included
  auto newLine = [&] {
    TrimTrailingSpaces(lines.back());
    lines.emplace_back();
    width = 0;
  };
  for (const Atom& atom : atoms) {
    if (atom.kind == AtomKind::Newline) {
      newLine();
      continue;
    }
    int w = 0;
    for (const auto& part : atom.parts) w += measure(part.text);
    if (atom.kind == AtomKind::Word && maxWidth > 0 && width + w > maxWidth && !lines.back().runs.empty()) newLine();
    for (const auto& part : atom.parts) AppendPart(lines.back().runs, part.text, part.color);
    width += w;
  }
  TrimTrailingSpaces(lines.back());
  for (auto& line : lines)
    for (const auto& r : line.runs) line.width += measure(r.text);
  return lines;
}

}  // namespace eng
