/*
 * Turns the argument list into a checked Options value or a one-line error, without opening any
 * file. ParseOptions looks for help and version first, then for a command word in first place,
 * then walks the flags from left to right, and last checks the rules that join several flags. The
 * small parsers above it judge one value each. The options are handed over only when every check
 * has passed, so a caller that finds them unset has an error, help or version to show instead.
 */
#include "app/Options.h"

#include <charconv>
#include <vector>

#include "app/TextSheet.h"

namespace lk {

namespace {

// The whole text must be the number: "12a", " 12", "+12" and "" all fail, and so does a value too
// large for the type of out. With "12a" out has already become 12 when false comes back, so
// callers must drop it on failure.
bool ParseNumber(const std::string& text, auto& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first x, so "540x960x2" leaves "960x2" for the height, which is refused. Both
// sides must lie between 64 and 8192.
bool ParseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 8192 &&
         h <= 8192;
}

}  // namespace

// Dots and slashes are refused, so a name can never also be a .txt path: callers tell the two
// apart by this test and the file ending.
bool IsLevelName(const std::string& level) {
  if (level.empty() || level.size() > 64) return false;
  // The cast matters: isalnum is undefined for a negative char, which a byte of UTF-8 text can be.
  for (char c : level)
    if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

// The sizes and frame count in brackets are typed by hand. They repeat the defaults in Options and
// the editor's size set in ParseOptions, so change them together.
const char* UsageText() {
  return "Lumen Knot " LK_VERSION
         ", a puzzle game about two charges tied by a string.\n"
         "usage: lumenknot [--level LEVEL] [flags]              the game, in a window\n"
         "       lumenknot --editor [--level NAME] [flags]      the level editor\n"
         "       lumenknot sim LEVEL --taps \"T T ...\" [--json] [--hint-mode] [flags]\n"
         "       lumenknot shot [--level LEVEL | --editor] --out FILE.png [--frames N]\n"
         "                 [--size WxH] [--taps \"T ...\"] [--texts KEY,KEY...] [flags]\n"
         "       lumenknot script FILE [--out DIR] [--size WxH] [--services test] [flags]\n"
         "LEVEL: a level name (1_1, 12_2, a_1) or the path of a .txt level file.\n"
         "T: a battery slot 0-9, wS (wait S seconds), cN (the charger onto slot N), or\n"
         "   hints alone (the file's hints). sim prints the outcome (--json: in JSON);\n"
         "shot draws a PNG after N frames (150) at WxH (1080x1920), --texts over it\n"
         "(--lang) as a translator's proof; script plays a script of taps and checks.\n"
         "flags:\n"
         "  --data-dir DIR     where progress is kept (~/.local/share/lumen-knot)\n"
         "  --levels-dir DIR   the player's levels (playing: DATA_DIR/levels; else none)\n"
         "  --window WxH       the window's size (540x960; the editor 500x1000)\n"
         "  --fullscreen       fill the screen (F11 switches while playing)\n"
         "  --renderer software|gpu  CPU or GPU drawing (--verbose: which; first frame)\n"
         "  --lang N           language: 0 English ... 6 Chinese\n"
         "  --seed S           the random seed (sim plays seed 1 unless told)\n"
         "  --objective 1|2|3  the objective a level plays: general, coloured, timer\n"
         "  --as NAME          a level file given as a path plays as that level\n"
         "  --hint-mode        start as a level restarted for a hint; --help, --version\n"
         "keys: Escape goes back, F11 switches full screen (the game), Ctrl+Q quits.\n";
}

// Needs argc of at least 1, since the copy starts after the program's name. When a flag is
// repeated, the last one wins.
ParsedOptions ParseOptions(int argc, char** argv) {
  ParsedOptions result;
  Options o;
  std::vector<std::string> args(argv + 1, argv + argc);
  size_t i = 0;
  // Asking for help or the version wins over everything else on the line, even a wrong argument.
  for (const std::string& a : args) {
    result.help = result.help || a == "--help" || a == "-h";
    result.version = result.version || a == "--version";
  }
  if (result.help || result.version) return result;
  // A command word counts only as the first argument; after a flag, "sim" is reported as an
  // unknown argument. With no word the command stays Play.
  if (!args.empty() && args[0] == "shot") {
    o.command = Options::Command::Shot;
    i = 1;
  } else if (!args.empty() && args[0] == "sim") {
    o.command = Options::Command::Sim;
    if (args.size() < 2 || args[1].starts_with("--")) {
      result.error = "sim needs a level: lumenknot sim LEVEL --taps \"4 4 0\"";
      return result;
    }
    o.level = args[1];
    i = 2;
  } else if (!args.empty() && args[0] == "script") {
    o.command = Options::Command::Script;
    if (args.size() < 2 || args[1].starts_with("--")) {
      result.error = "script needs a file: lumenknot script FILE";
      return result;
    }
    o.scriptFile = args[1];
    // Script pictures go to the current folder unless --out says otherwise. A shot gets no such
    // default and is refused below without --out.
    o.out = ".";
    i = 2;
  }
  // Fills in the error and returns a copy of the result, whose options are still unset.
  auto fail = [&result](std::string message) {
    result.error = std::move(message);
    return result;
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i onto it, so the loop does not read it again as a flag.
    // The name in a stays valid, because args itself never changes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--editor") {
      o.editor = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--hint-mode") {
      o.hintMode = true;
    } else if (a == "--level" || a == "--data-dir" || a == "--levels-dir" || a == "--seed" || a == "--window" ||
               a == "--lang" || a == "--out" || a == "--frames" || a == "--size" || a == "--taps" ||
               a == "--objective" || a == "--as" || a == "--texts" || a == "--services" || a == "--renderer") {
      if (!value(v)) return fail(a + " needs a value");
      // An empty value would silently mean the default, which is not what was asked for.
      if (v.empty()) return fail(a + " needs a value, not an empty text");
      // Each flag listed in the condition above needs its own branch here. The last branch does
      // not test the name but takes what is left, --size, so a flag added only to the list would
      // be read as a size.
      if (a == "--level")
        o.level = v;
      else if (a == "--data-dir")
        o.dataDir = v;
      else if (a == "--levels-dir")
        o.levelsDir = v;
      else if (a == "--out")
        o.out = v;
      else if (a == "--taps")
        o.taps = v;
      else if (a == "--texts") {
        std::string error;
        o.texts = ParseTextSheetKeys(v, error);
        if (!error.empty()) return fail(error);
      } else if (a == "--services") {
        if (v != "desktop" && v != "test") return fail("--services needs desktop or test");
        o.services = v;
      } else if (a == "--renderer") {
        if (v != "software" && v != "gpu") return fail("--renderer needs software or gpu");
        o.renderer = v;
      } else if (a == "--as") {
        if (!IsLevelName(v)) return fail("--as needs a level name like 12_2");
        o.as = v;
      } else if (a == "--objective") {
        // 0 is refused here because it stands for an objective that was not given.
        if (!ParseNumber(v, o.objective) || o.objective < 1 || o.objective > 3)
          return fail("--objective needs 1 (general), 2 (coloured) or 3 (timer)");
      } else if (a == "--seed") {
        if (!ParseNumber(v, o.seed)) return fail("--seed needs a whole number, not '" + v + "'");
        // Kept apart from the value, so that --seed 0 still counts as a chosen seed.
        o.seedGiven = true;
      } else if (a == "--lang") {
        if (!ParseNumber(v, o.lang) || o.lang < 0 || o.lang > 6) return fail("--lang needs a language number 0 to 6");
      } else if (a == "--frames") {
        if (!ParseNumber(v, o.frames) || o.frames < 1 || o.frames > 100000)
          return fail("--frames needs a number of frames");
      } else if (a == "--window") {
        if (!ParseSize(v, o.windowWidth, o.windowHeight)) return fail("--window needs a size like 540x960");
        o.windowGiven = true;
      } else if (!ParseSize(v, o.shotWidth, o.shotHeight)) {
        return fail("--size needs a size like 1080x1920");
      }
    } else {
      return fail("unknown argument '" + a + "' (see --help)");
    }
  }
  // These checks wait until the loop is done, since flags may come in any order. Whether a .txt
  // file exists is not asked here.
  if (!o.level.empty() && !IsLevelName(o.level) && !o.level.ends_with(".txt"))
    return fail("'" + o.level + "' is neither a level name nor a .txt level file");
  if (o.command == Options::Command::Shot && o.out.empty()) return fail("shot needs --out FILE.png");
  if (!o.texts.empty() && o.command != Options::Command::Shot)
    return fail("--texts draws over a shot: lumenknot shot ... --texts KEYS");
  if (o.editor && o.command == Options::Command::Script) return fail("script plays the game, not the level editor");
  if (o.editor && (o.command == Options::Command::Sim || !o.taps.empty()))
    return fail("--editor opens the level editor: it takes no taps (sim and --taps play a level)");
  // A path such as "my/level.txt" passes the check above but is refused for the editor.
  if (o.editor && !o.level.empty() && !IsLevelName(o.level))
    return fail("the editor loads levels by name (from the levels folder or the shipped levels)");
  // The editor's tool bar and palette want a taller view than a phone's 9:16.
  if (o.editor && !o.windowGiven) {
    // Set after the loop, so --window wins whether it stands before or after --editor.
    o.windowWidth = 500;
    o.windowHeight = 1000;
  }
  result.options = o;
  return result;
}

}  // namespace lk
