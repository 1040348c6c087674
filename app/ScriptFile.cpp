/*
 * Turns the text of a script into a list of checked steps, or into one error message with its line
 * number. ParseScript goes line by line: SplitWords cuts the line into words, the kVerbs table
 * picks the command from the first word or two, and ReadArguments checks the remaining words and
 * stores them in the step. Nothing is played here. The first bad line throws away the steps read
 * before it, so a caller gets either the whole script or an error.
 */
#include "app/ScriptFile.h"

#include <array>
#include <charconv>
#include <sstream>

namespace lk {

namespace {

/// Splits a line into words; false (with a message) for an unclosed quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    // A quote opens a quoted text only at the start of a word; inside a bare word such as ab"c it
    // is an ordinary character.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // The closing quote is tested before this line, so the character after a backslash is
        // taken as it stands and \" does not end the text. A backslash at the very end of the line
        // has nothing to escape, and the text then counts as not closed.
        if (c == '\\' && i < line.size()) c = line[i++];
        word += c;
      }
      if (!closed) {
        error = "a quoted text is not closed";
        return false;
      }
      // Without this test "a"b would be read as the two words a and b.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        error = "a quoted text runs into the next word";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    // An empty quoted text is pushed too, so `pref KEY ""` has its two arguments. ReadArguments
    // refuses an empty word where a name is needed.
    words.push_back(word);
  }
  return true;
}

bool ParseFloat(const std::string& text, float& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number has to use up the whole word: "1.5s" stops at the s and is refused.
  return ec == std::errc() && end == text.data() + text.size();
}

/// A picture name is a plain file name: nothing typed can write outside the output folder.
bool IsPictureName(const std::string& name) {
  // The empty test comes first because name[0] is read last. Refusing a leading dot rules out
  // "..", and the loop below lets no path separator through.
  if (name.empty() || name.size() > 100 || name[0] == '.') return false;
  for (char c : name)
    if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
  return true;
}

// One row of the command table. ParseScript takes a space inside `words` as the sign of a two-word
// command, so the two words are joined by exactly one space.
struct Verb {
  const char* words;  ///< "tap" or "expect visible"
  ScriptStep::Kind kind;
  const char* usage;
};

// No row is a bare "expect", which is why ParseScript has its own message for it. The state names
// in the last row are repeated in IsGameStateName and in StateName of app/SimCommand.cpp; a new
// state has to go into all three.
constexpr std::array kVerbs{
    Verb{"wait", ScriptStep::Kind::Wait, "wait SECONDS"},
    Verb{"tap", ScriptStep::Kind::Tap, "tap NAME"},
    Verb{"tapat", ScriptStep::Kind::TapAt, "tapat X Y"},
    Verb{"drag", ScriptStep::Kind::Drag, "drag X1 Y1 X2 Y2 SECONDS"},
    Verb{"key", ScriptStep::Kind::KeyBack, "key back"},
    Verb{"battery", ScriptStep::Kind::Battery, "battery SLOT (0 to 9)"},
    Verb{"hints", ScriptStep::Kind::Hints, "hints"},
    Verb{"shot", ScriptStep::Kind::Shot, "shot NAME (letters, digits, _ - .)"},
    Verb{"quit", ScriptStep::Kind::Quit, "quit"},
    Verb{"network", ScriptStep::Kind::Network, "network on|off"},
    Verb{"pref", ScriptStep::Kind::SetPref, "pref KEY VALUE"},
    Verb{"expect scene", ScriptStep::Kind::ExpectScene, "expect scene NAME"},
    Verb{"expect visible", ScriptStep::Kind::ExpectVisible, "expect visible NAME"},
    Verb{"expect hidden", ScriptStep::Kind::ExpectHidden, "expect hidden NAME"},
    Verb{"expect text", ScriptStep::Kind::ExpectText, "expect text NAME \"TEXT\""},
    Verb{"expect pref", ScriptStep::Kind::ExpectPref, "expect pref KEY VALUE"},
    Verb{"expect state", ScriptStep::Kind::ExpectState,
         "expect state INITIALIZING|PLAYING|LOST|WON|CHARGING|TUTORIAL_POPUP"},
};

/// Fills the step from the words after its verb; false when they do not fit the verb.
bool ReadArguments(ScriptStep& step, const std::vector<std::string>& args) {
  using K = ScriptStep::Kind;
  // Wants exactly `count` words, all of them numbers. The count may not exceed the five places of
  // step.numbers. Callers test ranges after && so that they look only at values that were read.
  auto numbers = [&](size_t count) {
    if (args.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
      if (!ParseFloat(args[i], step.numbers[i])) return false;
    return true;
  };
  switch (step.kind) {
    // A NaN fails both comparisons, so "wait nan" is refused like a negative time.
    case K::Wait: return numbers(1) && step.numbers[0] >= 0 && step.numbers[0] <= 3600;
    case K::TapAt: return numbers(2);
    case K::Drag: return numbers(5) && step.numbers[4] >= 0 && step.numbers[4] <= 60;
    case K::Battery:
      // The range is tested before the cast, which keeps the cast within int. The cast then finds
      // fractions: 3.5 becomes 3, differs from 3.5 and is refused.
      return numbers(1) && step.numbers[0] >= 0 && step.numbers[0] <= 9 &&
             step.numbers[0] == static_cast<float>(static_cast<int>(step.numbers[0]));
    case K::KeyBack: return args.size() == 1 && args[0] == "back";
    case K::Network:
      if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return false;
      step.name = args[0];
      return true;
    case K::Hints:
    case K::Quit: return args.empty();
    case K::Shot:
      if (args.size() != 1 || !IsPictureName(args[0])) return false;
      step.name = args[0];
      return true;
    case K::Tap:
    case K::ExpectScene:
    case K::ExpectVisible:
    case K::ExpectHidden:
      if (args.size() != 1 || args[0].empty()) return false;
      step.name = args[0];
      return true;
    case K::ExpectState:
      if (args.size() != 1 || !IsGameStateName(args[0])) return false;
      step.name = args[0];
      return true;
    case K::ExpectText:
    case K::ExpectPref:
    case K::SetPref:
      if (args.size() != 2 || args[0].empty()) return false;
      step.name = args[0];
      step.text = args[1];
      return true;
  }
  return false;
}

}  // namespace

bool IsGameStateName(const std::string& name) {
  for (const char* state : {"INITIALIZING", "PLAYING", "LOST", "WON", "CHARGING", "TUTORIAL_POPUP"})
    if (name == state) return true;
  return false;
}

ScriptParse ParseScript(const std::string& source) {
  ScriptParse result;
  std::istringstream in(source);
  std::string line;
  // The counter moves on for skipped lines as well, so the numbers match what an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    // Clears the steps and returns a copy of the result, which the caller's `return fail(...)`
    // hands straight back.
    auto fail = [&](std::string message) {
      result.errorLine = number;
      result.error = std::move(message);
      result.steps.clear();
      return result;
    };
    // A comment is prose: its quotes need not pair.
    if (const size_t first = line.find_first_not_of(" \t\r"); first != std::string::npos && line[first] == '#')
      continue;
    std::vector<std::string> words;
    std::string error;
    if (!SplitWords(line, words, error)) return fail(error);
    if (words.empty()) continue;
    const Verb* verb = nullptr;
    size_t used = 1;
    for (const Verb& v : kVerbs) {
      std::string_view w = v.words;
      bool two = w.find(' ') != std::string_view::npos;
      // For "expect visible pause" the first two words joined equal the row's text, `used` becomes
      // 2 and only "pause" is left as an argument. The size test keeps words[1] from being read on
      // a one-word line.
      if (two ? words.size() >= 2 && words[0] + " " + words[1] == w : words[0] == w) {
        verb = &v;
        used = two ? 2 : 1;
        break;
      }
    }
    if (!verb) {
      if (words[0] == "expect") return fail("expect needs scene, visible, hidden, text, pref or state");
      return fail("unknown command '" + words[0] + "'");
    }
    ScriptStep step;
    step.kind = verb->kind;
    step.line = number;
    if (!ReadArguments(step, std::vector<std::string>(words.begin() + static_cast<long>(used), words.end())))
      return fail(std::string("use ") + verb->usage);
    result.steps.push_back(step);
  }
  return result;
}

}  // namespace lk
