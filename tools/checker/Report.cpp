/*
 * Turns finished checks into text: fixed-width rows for the terminal and a markdown page grouped
 * by location. Both are put together from the same small cell helpers, which write "-" for a
 * result that is not there. The checks are only read, so solving and playing must be over before a
 * row or the page is made. The page goes through locations and level numbers in rising order, and
 * its marks for new pieces depend on that.
 */
#include "tools/checker/Report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "tools/checker/TutorialScript.h"

namespace lk::check {

namespace {

const char* const kLocationNames[] = {"Couch Potatoes", "Saucy Chefs",    "Dear Diners",   "Little Sprinklers",
                                      "Pretty Minions", "Witty Scholars", "Sweet Dreamers"};

// The result is cut at 511 characters. Values go through C varargs, so strings must be passed as
// c_str(). TableRow appends its problem lines outside this function, so they are not cut.
std::string Format(const char* format, auto... values) {
  char text[512];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

std::string Optimal(const LevelCheck& c) { return c.solve.solved ? std::to_string(c.solve.taps.size()) : "-"; }

/// The hints' length, and a player's shorter way where a lone charge's push makes one.
std::string TapsCell(const LevelCheck& c) {
  // Reads "9 (7 without hints)" when playerTaps is 7, and just "9" when it is still -1.
  return Optimal(c) + (c.playerTaps >= 0 ? " (" + std::to_string(c.playerTaps) + " without hints)" : "");
}

std::string GameCell(const LevelCheck& c) {
  if (!c.played) return "-";
  return c.gameState + " " + std::to_string(c.gameStars) + "/" + std::to_string(c.stars);
}

std::string HintModeCell(const LevelCheck& c) {
  // Empty when PlayLevel never got to hint mode: the level was not played, or the loader refused
  // it.
  if (c.hintModeState.empty()) return "-";
  return c.hintModeState + " " + std::to_string(c.hintModeStars) + "/" + std::to_string(c.stars);
}

std::string TimerCell(const LevelCheck& c) {
  if (c.timerAllowed == 0) return "-";
  // The need is rounded for show only. PlayLevel compares the exact value, so 40.3 s against 40
  // prints as 40/40s and is still a problem.
  return Format("%.0f/%ds", c.timerNeeded, c.timerAllowed);
}

// A check keeps grid 0 when its file did not parse.
std::string GridName(int grid) { return grid == 0 ? "-" : grid == 1 ? "6x6" : "6x9"; }

// Fifteen levels make a location. Taking one off first keeps level 15 in location 1 (14 / 15 + 1)
// and puts 16 in location 2 (15 / 15 + 1); level 105 gives 7, the last entry of kLocationNames.
// The tutorials get 0.
int Location(const LevelCheck& c) { return c.name.number < 1 ? 0 : (c.name.number - 1) / 15 + 1; }

// An empty string gives no parts. In "ab, cd" the separator is found at 2, so "ab" is taken and
// the search goes on from 4 for "cd".
std::vector<std::string> Split(const std::string& names) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start < names.size()) {
    size_t at = names.find(", ", start);
    parts.push_back(names.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 2;
  }
  return parts;
}

/// The shortest solutions of a location's levels, for the line under its table.
struct TapSpread {
  int least = 0, most = 0, sum = 0, count = 0;
  void Add(int taps) {
    // The first value seeds least, because its initial 0 would win every min; count must therefore
    // go up last. Adding 9, 7 and 12 leaves least 7, most 12, sum 28 and count 3, an average of
    // 9.3.
    least = count == 0 ? taps : std::min(least, taps);
    most = std::max(most, taps);
    sum += taps;
    ++count;
  }
};

// The battery numbers come from kTutorialRegions, the same table the script check uses. The
// wording for a_1 is fixed text and has to be kept in step with kScript by hand.
std::string TutorialNote() {
  std::string regions;
  for (size_t i = 0; i < kTutorialRegions.size(); ++i)
    regions += Format("%s%d and %d",
                      i == 0                             ? ""
                      : i + 1 == kTutorialRegions.size() ? " and then "
                                                         : ", ",
                      kTutorialRegions[i][0], kTutorialRegions[i][1]);
  return "The hints of both follow their tutorial's script, and the checker holds them to it: in a_1 taps 1-2 are\n"
         "a blue battery attracting the red charge, 3-4 a red battery attracting the blue charge, 5-6 a red battery\n"
         "repelling the red charge, 7-8 a blue battery repelling the blue charge; in b_1 each pair of taps uses the\n"
         "batteries of one influence region, in the order the tutorial highlights them (the batteries " +
         regions + "). A finish of one or two taps follows.\n\n";
}

}  // namespace

// The widths must match those in TableRow, where %7.2f and its "s" together fill the 8 columns of
// "solve".
std::string TableHeader() {
  return Format("%-7s %-4s %5s %5s %5s %10s %8s %-11s %-11s %-9s %s\n", "level", "grid", "taps", "hints", "stars",
                "states", "solve", "game", "hint mode", "timer", "pieces");
}

std::string TableRow(const LevelCheck& c) {
  // The strings behind the c_str() calls live until the end of the whole statement, after Format
  // has copied their text.
  std::string row =
      Format("%-7s %-4s %5s %5s %5s %10zu %7.2fs %-11s %-11s %-9s %s\n", c.name.stem.c_str(), GridName(c.grid).c_str(),
             Optimal(c).c_str(), c.hintTaps < 0 ? "-" : std::to_string(c.hintTaps).c_str(),
             std::to_string(c.stars).c_str(), c.solve.states, c.solve.seconds, GameCell(c).c_str(),
             HintModeCell(c).c_str(), TimerCell(c).c_str(), c.pieces.c_str());
  // Only a note: refusedTaps has no part in Passed().
  if (c.refusedTaps > 0)
    row += "  note " + c.name.stem + ": the game ignored " + std::to_string(c.refusedTaps) +
           " tap(s) while a charge's animation blended; tapped again\n";
  for (const auto* list : {&c.problems, &c.gameProblems})
    for (const std::string& problem : *list) row += "  FAIL " + c.name.stem + ": " + problem + "\n";
  return row;
}

std::string LevelsPage(const std::vector<LevelCheck>& checks) {
  std::map<int, std::vector<const LevelCheck*>> byLocation;
  for (const LevelCheck& c : checks)
    if (c.name.valid) byLocation[Location(c)].push_back(&c);
  std::string page =
      "# Levels\n\n"
      "Written by `lumenknot-check` from the level files in `assets/levels/`; run it again after changing a level.\n"
      "*Taps* is the shortest solution the solver finds that wins both when a player taps it and in hint mode,\n"
      "where insulators and lone charges neither catch nor push (every level's hints are one, and the checker plays\n"
      "them both ways in the game); where a lone charge's push lets a player without hints win sooner, that length\n"
      "follows. *Boards* are the distinct boards the solver explored to prove it; *new* marks the pieces a level is\n"
      "the first to use; *the solution* lists what its hints make the pieces do. The bar shows the taps of the\n"
      "general variant.\n";
  // Kept across all locations, so a piece is new once on the whole page. The ordered maps see to
  // it that this is at the lowest level with it, the general variant before the coloured one.
  std::set<std::string> seen;
  for (const auto& [location, levels] : byLocation) {
    page += location == 0 ? "\n## Tutorial\n\n" + TutorialNote()
                          : "\n## Location " + std::to_string(location) + ": " + kLocationNames[location - 1] + "\n\n";
    page +=
        "| level | board | taps | taps (coloured) | boards | pieces | new | the solution | |\n"
        "|---|---|---|---|---|---|---|---|---|\n";
    // first is the general level or a tutorial, second the coloured one; either may be null when
    // its file is not there.
    std::map<int, std::pair<const LevelCheck*, const LevelCheck*>> byNumber;
    TapSpread spread;
    for (const LevelCheck* c : levels)
      (c->name.variant == 2 ? byNumber[c->name.number].second : byNumber[c->name.number].first) = c;
    for (const auto& [number, pair] : byNumber) {
      // An entry exists only because one of the two was stored, so this is not null; a coloured
      // level stands in when there is no general one.
      const LevelCheck* general = pair.first ? pair.first : pair.second;
      std::vector<std::string> fresh;
      for (const LevelCheck* c : {pair.first, pair.second})
        if (c)
          for (const std::string& piece : Split(c->pieces))
            if (seen.insert(piece).second) fresh.push_back(piece);
      std::string newText;
      for (const std::string& piece : fresh) newText += (newText.empty() ? "" : ", ") + ("**" + piece + "**");
      // An unsolved level gets no bar and stays out of the spread, where a 0 would pull down the
      // least and the average.
      size_t bar = general->solve.solved ? general->solve.taps.size() : 0;
      if (bar > 0) spread.Add(static_cast<int>(bar));
      std::string barText;
      for (size_t i = 0; i < bar; ++i) barText += "▮";
      page += Format("| %s | %s | %s | %s | %zu | %s | %s | %s | %s |\n",
                     number < 1 ? general->name.stem.c_str() : std::to_string(number).c_str(),
                     GridName(general->grid).c_str(), pair.first ? TapsCell(*pair.first).c_str() : "-",
                     pair.second ? TapsCell(*pair.second).c_str() : "-", general->solve.states, general->pieces.c_str(),
                     newText.c_str(), general->used.c_str(), barText.c_str());
    }
    // The count also guards the division when no level of the location was solved.
    if (location > 0 && spread.count > 0)
      page += Format("\nShortest solutions from %d to %d taps, %.1f on average.\n", spread.least, spread.most,
                     static_cast<double>(spread.sum) / spread.count);
  }
  return page;
}

}  // namespace lk::check
