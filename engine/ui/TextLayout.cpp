// Greedy line breaking over words, spaces and CJK characters.
#include "engine/ui/TextLayout.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace eng {

namespace {

enum class AtomKind { Word, Space, Newline };

/// What a line break cannot split: a word (possibly in several colours), a run of one space,
/// a newline, or one CJK character (closed: nothing joins it but closing punctuation).
struct Atom {
  AtomKind kind;
  std::vector<TextRun> parts;
  bool closed = false;
  bool opening = false;      ///< ends with an opening bracket or quote: what follows stays with it
  bool closing = false;      ///< starts with closing punctuation: it never begins a line
  bool openingMark = false;  ///< nothing but an opening quote ("« texte »"): no break after it
};

/// Punctuation that may not begin a line: ",.!?:;" and their CJK forms, closing brackets and
/// quotes, the ellipsis, the prolonged-sound mark and the small kana.
bool NoBreakBefore(uint32_t cp) {
  static constexpr std::u32string_view kClosing =
      U",.!?:;)]}\u00BB\u2019\u201D\u2026\u3001\u3002\u300D\u300F\u3011\uFF01\uFF09\uFF0C\uFF1A\uFF1B\uFF1F\u30FC"
      U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7";
  return kClosing.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

/// Opening brackets and quotes, which may not end a line.
bool NoBreakAfter(uint32_t cp) {
  static constexpr std::u32string_view kOpening = U"([{\u00AB\u201C\u201E\u2018\u300C\u300E\u3010\uFF08";
  return kOpening.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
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
    std::string_view ch = s.substr(i, std::min(Utf8SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i));
    i += ch.size();
    uint32_t cp = DecodeUtf8Char(ch);
    AtomKind kind = cp == '\n' ? AtomKind::Newline : (cp == ' ' || cp == '\t') ? AtomKind::Space : AtomKind::Word;
    const bool word = kind == AtomKind::Word;
    const bool alone = word && BreaksAnywhere(cp);
    const bool afterWord = !atoms.empty() && atoms.back().kind == AtomKind::Word;
    const bool joins =
        word && afterWord && (NoBreakBefore(cp) || atoms.back().opening || (!alone && !atoms.back().closed));
    if (!joins) atoms.push_back({kind, {}, alone, false, word && NoBreakBefore(cp)});
    Atom& atom = atoms.back();
    AppendPart(atom.parts, ch, run.color);
    if (joins && alone) atom.closed = true;
    atom.opening = word && NoBreakAfter(cp);
    atom.openingMark = atom.opening && atom.parts.size() == 1 && atom.parts[0].text.size() == ch.size();
  }
}

void Absorb(Atom& into, const Atom& from) {
  for (const auto& part : from.parts) AppendPart(into.parts, part.text, part.color);
}

/// French sets a space inside its punctuation ("jeu ?", "« charge »"): the space there does not
/// break, so the punctuation moves with its word.
void GlueSpacedPunctuation(std::vector<Atom>& atoms) {
  std::vector<Atom> glued;
  for (size_t i = 0; i < atoms.size(); ++i) {
    const Atom& atom = atoms[i];
    const bool wordBefore =
        glued.size() >= 2 && glued.back().kind == AtomKind::Space && glued[glued.size() - 2].kind == AtomKind::Word;
    const bool wordAfter =
        i + 2 < atoms.size() && atoms[i + 1].kind == AtomKind::Space && atoms[i + 2].kind == AtomKind::Word;
    if (atom.kind == AtomKind::Word && atom.closing && wordBefore) {
      Atom space = glued.back();
      glued.pop_back();
      Absorb(glued.back(), space);
      Absorb(glued.back(), atom);
    } else if (atom.kind == AtomKind::Word && atom.openingMark && wordAfter) {
      glued.push_back(atom);
      Absorb(glued.back(), atoms[i + 1]);
      Absorb(glued.back(), atoms[i + 2]);
      i += 2;
    } else {
      glued.push_back(atom);
    }
  }
  atoms = std::move(glued);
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
  GlueSpacedPunctuation(atoms);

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
