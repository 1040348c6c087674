/*
 * Turns a compact table, one row per level, into the recipes the generator works from. BuildPlan
 * walks the rows in order, ReadFocus translates the focus name, and ReadMix splits the piece text
 * into tokens whose counts ReadSpan parses. A misspelt name, a malformed count or a level out of
 * sequence throws std::invalid_argument with the level number in its message, so a bad row stops
 * the plan instead of yielding a wrong recipe. LevelPlan builds the list on its first call and
 * hands out the same constant list afterwards. FocusName goes the other way, from the enum back to
 * the table's spelling.
 */
#include "tools/levelgen/Plan.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace lk::levelgen {

namespace {

/// One row of the plan as written below.
struct Row {
  // Both tap bounds are inclusive and become Recipe::taps. The level must equal the row's position
  // counted from 1, which BuildPlan checks.
  int level, grid, tapsMin, tapsMax;
  // One of the names in kFocusNames; the empty string stands for a level without a focus piece.
  const char* focus;
  /// The pieces: tokens "key" + count or "key" + min-max, separated by spaces. Keys: r and b
  /// (nodes on the red and the blue side), blk (walls), prop (prop slots), ins, pat (insulators,
  /// patrols), lim and v (batteries that run out and their taps), cs, ct, cb (single conductors,
  /// translators, benders), ss, sr (single semiconductors, runs), lc, lv (fixed and swinging
  /// lone charges), cage, and teach (the level introduces its focus piece).
  const char* mix;
  // Copied unchanged into the recipe. Editing it changes the seed the level grows from, even when
  // the rest of the row stays the same.
  uint64_t seed;
};

// Location by location the shortest solutions grow, with a breather now and then; a new piece
// comes first in a level of its own (teach), then joins the others.
constexpr Row kRows[] = {
    // Location 1, Couch Potatoes: the 6x6 board, nodes and walls, insulators from level 6. The
    // other locations' art draws the tall board, so they play on it.
    {1, 1, 4, 5, "", "prop2-3", 101},
    {2, 1, 5, 6, "", "r0-1 prop2-3", 102},
    {3, 1, 5, 7, "", "r1 b0-1 prop1-2", 103},
    {4, 1, 6, 8, "", "r1 b1 blk0-1 prop1-2", 104},
    {5, 1, 5, 6, "", "r0-1 b0-1 blk1 prop1-2", 105},
    {6, 1, 5, 7, "ins", "ins1 prop1-2 teach", 106},
    {7, 1, 7, 9, "ins", "r1 b0-1 ins1 prop1-2", 107},
    {8, 1, 8, 10, "", "r1-2 b1 blk1 prop1-2", 108},
    {9, 1, 6, 8, "ins", "r0-1 b1 ins1-2 prop1-2", 109},
    {10, 1, 9, 11, "", "r1-2 b1-2 blk1-2 prop0-2", 110},
    {11, 1, 9, 11, "ins", "r1 b1 blk0-1 ins1-2 prop0-2", 111},
    {12, 1, 10, 12, "", "r2 b1 blk1-2 prop0-2", 112},
    {13, 1, 7, 9, "ins", "r1 b1 ins2 prop1-2", 113},
    {14, 1, 11, 13, "ins", "r1-2 b1-2 blk1 ins1-2 prop0-2", 114},
    {15, 1, 12, 14, "", "r2 b2 blk1-2 ins0-1 prop0-2", 115},
    // Location 2, Saucy Chefs: the tall board, batteries that run out (17), conductors (23).
    {16, 2, 7, 9, "", "r1 b1 blk1 prop2-4", 116},
    {17, 2, 7, 9, "lim", "r0-1 b0-1 lim1 v2-3 prop1-2 teach", 117},
    {18, 2, 9, 11, "lim", "r1 b1 blk1 lim1-2 v2-4 prop1-3", 118},
    {19, 2, 10, 12, "ins", "r1 b1-2 blk1 ins1-2 prop1-3", 119},
    {20, 2, 8, 10, "lim", "r1 b1 ins1 lim1 v2-3 prop1-2", 120},
    {21, 2, 11, 13, "", "r2 b1-2 blk1-2 prop1-3", 121},
    {22, 2, 12, 14, "lim", "r1-2 b1 blk1 ins1 lim1-2 v2-4 prop1-3", 122},
    {23, 2, 7, 9, "cs", "r0-1 b0-1 cs1 prop1-2 teach", 123},
    {24, 2, 10, 12, "cs", "r1 b1 blk1 cs1-2 prop1-3", 124},
    {25, 2, 11, 13, "cs", "r1 b1 ins1 cs1-2 prop1-3", 125},
    {26, 2, 9, 11, "lim", "r1 b1 cs1 lim1 v2-3 prop1-2", 126},
    {27, 2, 12, 14, "ins", "r1-2 b1 blk1 ins1-2 cs1 prop1-3", 127},
    {28, 2, 10, 12, "ct", "r1 b0-1 ct1 prop1-3", 128},
    {29, 2, 13, 15, "cs", "r1-2 b1-2 blk1 cs1-2 lim0-1 v3-4 prop1-3", 129},
    {30, 2, 14, 16, "ct", "r1-2 b1 ins1 ct1 cs0-1 prop1-3", 130},
    // Location 3, Dear Diners: translators and benders, patrolling insulators.
    {31, 2, 10, 12, "ct", "r1 b1 blk1 ct1 prop1-3", 131},
    {32, 2, 11, 13, "ins", "r1 b1 ins2 cs1 lim0-1 v3-4 prop1-2", 132},
    {33, 2, 12, 14, "ct", "r1-2 b1 ins1 ct1 lim1 v3-4 prop1-3", 133},
    {34, 2, 11, 13, "cb", "r1 b0-1 cb1 prop1-3", 134},
    {35, 2, 13, 15, "cb", "r1 b1 blk1 cb1 cs0-1 prop1-3", 135},
    {36, 2, 9, 11, "lim", "r1 b1 lim2 v2-3 cs0-1 prop1-2", 136},
    {37, 2, 14, 16, "ins", "r1-2 b1-2 ins1-2 ct1 prop1-3", 137},
    {38, 2, 12, 14, "pat", "r1 b1 pat1 prop1-3", 138},
    {39, 2, 15, 17, "cb", "r1-2 b1 blk1 cb1 lim0-1 v3-4 prop1-3", 139},
    {40, 2, 11, 13, "pat", "r1 b1 pat1 ins0-1 cs0-1 prop1-3", 140},
    {41, 2, 13, 15, "cs", "r1-2 b1 ins1 cs1-2 lim0-1 v3-4 prop1-2", 141},
    {42, 2, 16, 18, "ct", "r1-2 b1-2 blk1 ct1 pat0-1 prop1-3", 142},
    {43, 2, 14, 16, "lim", "r1 b1-2 lim2 v2-4 cb0-1 prop1-3", 143},
    {44, 2, 17, 19, "pat", "r2 b1-2 pat1 ins0-1 ct0-1 prop1-3", 144},
    {45, 2, 18, 20, "cb", "r2 b1-2 blk1 cb1 ins1 lim0-1 v3-4 prop1-3", 145},
    // Location 4, Little Sprinklers: everything so far, semiconductors from level 54.
    {46, 2, 12, 14, "ct", "r1 b1 ct1 ins1 lim0-1 v3-4 prop1-3", 146},
    {47, 2, 13, 15, "ins", "r1-2 b1 ins2 cs1 prop1-2", 147},
    {48, 2, 14, 16, "cb", "r1-2 b1 cb1 pat0-1 prop1-3", 148},
    {49, 2, 15, 17, "lim", "r1-2 b1-2 blk1 lim2 v2-4 cs0-1 prop1-3", 149},
    {50, 2, 13, 15, "pat", "r1 b1 pat1 ct1 prop1-3", 150},
    {51, 2, 16, 18, "ct", "r2 b1 blk1 ct1 ins1 prop1-3", 151},
    {52, 2, 14, 16, "cs", "r1-2 b1-2 cs2 ins1 lim0-1 v3-4 prop1-2", 152},
    {53, 2, 17, 19, "cb", "r2 b1-2 cb1 ins1 lim1 v3-4 prop1-3", 153},
    {54, 2, 10, 12, "ss", "r0-1 b0-1 ss1 prop1-3 teach", 154},
    {55, 2, 14, 16, "ss", "r1 b1 blk1 ss1 prop1-3", 155},
    {56, 2, 16, 18, "ss", "r1 b1 ss1-2 ins1 prop1-3", 156},
    {57, 2, 13, 15, "sr", "r1 b0-1 sr1 prop1-3", 157},
    {58, 2, 15, 17, "ss", "r1 b1 ss1 cs1 lim0-1 v3-4 prop1-2", 158},
    {59, 2, 18, 20, "sr", "r1-2 b1 sr1 ins1 cs0-1 prop1-3", 159},
    {60, 2, 19, 21, "ss", "r2 b1-2 blk1 ss1 ct1 ins0-1 prop1-3", 160},
    // Location 5, Pretty Minions: the pieces together.
    {61, 2, 14, 16, "sr", "r1 b1 sr1 lim1 v3-4 prop1-3", 161},
    {62, 2, 15, 17, "ins", "r1-2 b1 ins2 ss1 prop1-2", 162},
    {63, 2, 16, 18, "cb", "r1-2 b1 cb1 ss1 prop1-3", 163},
    {64, 2, 17, 19, "pat", "r1-2 b1-2 pat1 cs1 lim0-1 v3-4 prop1-3", 164},
    {65, 2, 14, 16, "ct", "r1 b1 ct1 sr1 prop1-3", 165},
    {66, 2, 18, 20, "lim", "r2 b1 lim2 v2-4 ins1 ss0-1 prop1-3", 166},
    {67, 2, 16, 18, "cs", "r1-2 b1-2 cs1-2 ins1 ss0-1 prop1-2", 167},
    {68, 2, 19, 21, "sr", "r2 b1-2 sr1 ct1 ins0-1 prop1-3", 168},
    {69, 2, 15, 17, "ss", "r1 b1 ss2 pat0-1 prop1-3", 169},
    {70, 2, 20, 22, "cb", "r2 b1-2 blk1 cb1 ins1 lim0-1 v3-4 prop1-3", 170},
    {71, 2, 18, 20, "pat", "r2 b1 pat1 ss1 cs0-1 prop1-3", 171},
    {72, 2, 17, 19, "lim", "r1-2 b1-2 lim2 v2-4 cs1 ins1 prop1-2", 172},
    {73, 2, 21, 23, "ct", "r2 b2 ct1 sr1 ins0-1 prop1-3", 173},
    {74, 2, 17, 19, "ins", "r1-2 b1 ins2 cb1 prop1-3", 174},
    {75, 2, 22, 24, "ss", "r2 b2 blk1 ss1 ct1 lim0-1 v3-4 prop1-3", 175},
    // Location 6, Witty Scholars: lone charges from level 76, swinging fields later.
    {76, 2, 11, 13, "lc", "r0-1 b0-1 lc1 prop1-3 teach", 176},
    {77, 2, 17, 19, "lc", "r1 b1 lc1 blk0-1 prop1-3", 177},
    {78, 2, 18, 20, "lc", "r1 b1 lc1 ins1 prop1-2", 178},
    {79, 2, 20, 22, "lc", "r1-2 b1 lc1-2 cs0-1 prop1-3", 179},
    {80, 2, 16, 18, "ct", "r1 b1 ct1 lc1 prop1-3", 180},
    {81, 2, 21, 23, "lc", "r2 b1 lc1 lim1 v3-4 ins0-1 prop1-3", 181},
    {82, 2, 19, 21, "ss", "r1-2 b1 ss1 lc1 prop1-2", 182},
    {83, 2, 17, 19, "lv", "r1 b1 lv1 prop1-3", 183},
    {84, 2, 22, 24, "lc", "r2 b1-2 lc1 cb1 prop1-3", 184},
    {85, 2, 23, 25, "lv", "r1-2 b1-2 lv1 ins1 cs0-1 prop1-3", 185},
    {86, 2, 18, 20, "pat", "r1 b1 pat1 lc1 prop1-3", 186},
    {87, 2, 21, 23, "lc", "r1-2 b1-2 lc1-2 lim0-1 v3-4 prop1-2", 187},
    {88, 2, 24, 26, "lv", "r2 b1-2 lv1 sr1 prop1-3", 188},
    {89, 2, 22, 24, "lc", "r2 b1 lc1 ct1 ins0-1 prop1-3", 189},
    {90, 2, 23, 26, "lv", "r2 b2 lv1 lc1 ss0-1 prop1-3", 190},
    // Location 7, Sweet Dreamers: the button cage from level 99, and the hardest boards.
    {91, 2, 18, 20, "lc", "r1-2 b1 lc1 ins1 lim0-1 v3-4 prop1-3", 191},
    {92, 2, 19, 21, "cs", "r1-2 b1-2 cs1-2 lc1 prop1-2", 192},
    {93, 2, 21, 23, "cb", "r2 b1-2 cb1 lc1 prop1-3", 193},
    {94, 2, 22, 24, "ss", "r2 b1-2 ss1 ins1 lim1 v3-4 prop1-3", 194},
    {95, 2, 19, 21, "lv", "r1-2 b1 lv1 ct1 prop1-3", 195},
    {96, 2, 23, 25, "lim", "r2 b2 lim2 v2-4 lc1 ins0-1 prop1-3", 196},
    {97, 2, 21, 23, "pat", "r2 b1-2 pat1 cs1 prop1-2", 197},
    {98, 2, 24, 26, "sr", "r2 b2 sr1 lc1 ins0-1 prop1-3", 198},
    {99, 2, 13, 15, "cage", "r0-1 b0-1 cage prop1-3 teach", 199},
    {100, 2, 19, 21, "cage", "r1 b1 cage ins1 prop1-3", 200},
    {101, 2, 22, 24, "cage", "r1-2 b1 cage cs1 lim0-1 v3-4 prop1-3", 201},
    {102, 2, 20, 22, "cage", "r1-2 b1 cage lc1 ins0-1 prop1-2", 202},
    {103, 2, 24, 26, "cage", "r2 b1-2 cage ct1 ins0-1 prop1-3", 203},
    {104, 2, 25, 27, "cage", "r2 b2 cage lv0-1 ss0-1 lim0-1 v3-4 prop1-3", 204},
    {105, 2, 26, 28, "cage", "r2 b2 cage cb1 lc1 ins0-1 prop1-3", 205},
};

// One pair of enum value and spelling, searched by name in ReadFocus and by value in FocusName.
struct FocusNameRow {
  Focus focus;
  const char* name;
};
// Names must be unique, since ReadFocus takes the first match. Apart from the empty one they are
// spelled like the mix tokens, so a row with focus "ct" lists its translator as "ct1". A new Focus
// value needs an entry here before a row can use it.
constexpr FocusNameRow kFocusNames[] = {
    {Focus::None, ""},        {Focus::Insulator, "ins"}, {Focus::Patrol, "pat"},  {Focus::Limited, "lim"},
    {Focus::Conductor, "cs"}, {Focus::Translator, "ct"}, {Focus::Bender, "cb"},   {Focus::Semiconductor, "ss"},
    {Focus::SemiRun, "sr"},   {Focus::Lone, "lc"},       {Focus::Swinging, "lv"}, {Focus::Cage, "cage"},
};

// Compares the text itself, so "" finds the first entry and gives Focus::None. An unknown name
// throws rather than falling back to None, which would drop the demand that the board needs its
// piece.
Focus ReadFocus(const std::string& name, int level) {
  for (const FocusNameRow& row : kFocusNames)
    if (name == row.name) return row.focus;
  throw std::invalid_argument("level " + std::to_string(level) + ": unknown focus '" + name + "'");
}

// Reads "2" as the range 2 to 2 and "1-3" as 1 to 3. `token` is the whole word, key included, and
// serves only the error message.
Span ReadSpan(const std::string& text, int level, const std::string& token) {
  char* end = nullptr;
  Span span;
  span.min = static_cast<int>(std::strtol(text.c_str(), &end, 10));
  // A single number is a range with equal ends; the next step replaces the maximum only when a
  // dash follows.
  span.max = span.min;
  // strtol leaves `end` on the first character it didn't read. For "1-3" that is the dash, so the
  // second call starts behind it and moves `end` on to the terminator.
  if (*end == '-') span.max = static_cast<int>(std::strtol(end + 1, &end, 10));
  // Three things are refused: a key without a count ("blk"), text left over after the numbers
  // ("1-3x") and a reversed range ("3-1"). The last matters because Proposer::Count treats a
  // maximum below the minimum as a fixed count and would hide the slip.
  if (text.empty() || *end != '\0' || span.max < span.min)
    throw std::invalid_argument("level " + std::to_string(level) + ": bad count in '" + token + "'");
  return span;
}

// Fills recipe.mix and recipe.teaches from the row's tokens, which may stand in any order. Pieces
// the row doesn't name keep the defaults of PieceMix: none of them, and 2 to 4 taps for `volts`.
// If a key occurs twice, the later count wins.
void ReadMix(const Row& row, Recipe& recipe) {
  PieceMix& mix = recipe.mix;
  const std::string text = row.mix;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string token = text.substr(at, end - at);
    // Moved on before the token is looked at, so that the `continue` branches below still advance.
    // After the last token it lies one past the size, which ends the loop.
    at = end + 1;
    // Two spaces in a row, or one at the start, give an empty token, which is skipped rather than
    // reported as an unknown piece.
    if (token.empty()) continue;
    // "cage" and "teach" are bare words without a count, so they must be handled before the split
    // below; ReadSpan would refuse their empty count.
    if (token == "cage") {
      mix.cage = true;
      continue;
    }
    if (token == "teach") {
      recipe.teaches = true;
      continue;
    }
    // Ends up as the index of the first character that isn't a letter: for "ins0-1" it is 3,
    // giving the key "ins" and the count "0-1". The cast is needed because isalpha is undefined
    // for negative char values.
    size_t digits = 0;
    while (digits < token.size() && std::isalpha(static_cast<unsigned char>(token[digits]))) ++digits;
    const std::string key = token.substr(0, digits);
    const Span span = ReadSpan(token.substr(digits), row.level, token);
    struct Key {
      const char* name;
      // A pointer to member names the field without an object, so one loop can store any piece's
      // range in the recipe at hand.
      Span PieceMix::*field;
    };
    // A new countable piece needs a Span in PieceMix and an entry here; tokens with a key not
    // listed throw.
    static const Key kKeys[] = {
        {"r", &PieceMix::redNodes},     {"b", &PieceMix::blueNodes},    {"blk", &PieceMix::blockers},
        {"prop", &PieceMix::props},     {"ins", &PieceMix::insulators}, {"pat", &PieceMix::patrols},
        {"lim", &PieceMix::limited},    {"v", &PieceMix::volts},        {"cs", &PieceMix::singles},
        {"ct", &PieceMix::translators}, {"cb", &PieceMix::benders},     {"ss", &PieceMix::semiSingles},
        {"sr", &PieceMix::semiRuns},    {"lc", &PieceMix::lones},       {"lv", &PieceMix::swinging},
    };
    bool known = false;
    // Whole keys are compared, so "v" and "lv" don't collide. The comma joins the two assignments
    // under the one `if`: the range is stored and the key marked as known.
    for (const Key& k : kKeys)
      if (key == k.name) mix.*(k.field) = span, known = true;
    if (!known) throw std::invalid_argument("level " + std::to_string(row.level) + ": unknown piece '" + token + "'");
  }
}

std::vector<Recipe> BuildPlan() {
  std::vector<Recipe> plan;
  for (const Row& row : kRows) {
    Recipe r;
    r.level = row.level;
    r.grid = row.grid;
    r.taps = {row.tapsMin, row.tapsMax};
    r.focus = ReadFocus(row.focus, row.level);
    r.seed = row.seed;
    ReadMix(row, r);
    // Checked before the push, when plan.size() + 1 is the number due next. This catches gaps,
    // repeats and swapped rows, and it is what lets main find level 23 at index 22.
    if (r.level != static_cast<int>(plan.size()) + 1)
      throw std::invalid_argument("the plan skips level " + std::to_string(plan.size() + 1));
    plan.push_back(r);
  }
  return plan;
}

}  // namespace

// The workers of the level set tool may call this at the same moment; C++ initialises a local
// static once, with other callers waiting. The list isn't changed afterwards, so references to its
// recipes stay valid while the workers run.
const std::vector<Recipe>& LevelPlan() {
  static const std::vector<Recipe> plan = BuildPlan();
  return plan;
}

// Returns a string literal, so the pointer needs no owner and can go straight to printf.
// Focus::None gives "", which leaves nothing to print for levels without a focus.
const char* FocusName(Focus focus) {
  for (const FocusNameRow& row : kFocusNames)
    if (row.focus == focus) return row.name;
  // Reached only for a value without an entry in kFocusNames; callers get a printable empty string
  // instead of null.
  return "";
}

}  // namespace lk::levelgen
