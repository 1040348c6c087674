// lumenknot-levelset: makes the shipped level files from the level plan. Every level grows from
// its recorded seed, so running it again writes the same files; each file passes the level
// checker's checks before it replaces the one on disk.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/levelgen/Generate.h"
#include "tools/levelgen/Plan.h"
#include "tools/levelgen/Tutorials.h"

namespace {

namespace fs = std::filesystem;
using namespace lk::levelgen;

const char kUsage[] =
    "usage: lumenknot-levelset [--levels LIST] [--out DIR] [--jobs N] [--dry-run] [--stats]\n"
    "  --levels LIST  levels to make: numbers and ranges (\"1-15,23\"), a and b for the tutorials,\n"
    "                 or all (the default)\n"
    "  --out DIR      where the level files go (default: the game's assets/levels)\n"
    "  --jobs N       levels made at once (default: the machine's cores)\n"
    "  --dry-run      make and check the levels, write nothing\n"
    "  --stats        also print the solution lengths met and why boards were refused\n";

struct Arguments {
  // Filled by ReadLevels and left empty until then; main turns an empty list into the whole set.
  std::vector<int> levels;  ///< -1 and 0 for the tutorials
  std::string out = std::string(LK_ASSETS_DIR) + "/levels";
  // hardware_concurrency may return 0 when the core count is unknown, so the maximum with 1 keeps
  // at least one worker.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  bool dryRun = false, stats = false;
};

int Usage(const std::string& error) {
  std::cerr << "lumenknot-levelset: " << error << "\n" << kUsage;
  return 2;
}

// Appends to `levels` as it goes, so a second --levels option adds to the first. On false the list
// may already hold the items before the bad one; main then exits instead of using it.
bool ReadLevels(const std::string& text, std::vector<int>& levels) {
  size_t at = 0;
  for (;;) {
    size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(at, end - at);
    if (item == "all") {
      levels.push_back(-1), levels.push_back(0);
      for (int l = 1; l <= 105; ++l) levels.push_back(l);
    } else if (item == "a" || item == "b") {
      levels.push_back(item == "a" ? -1 : 0);
    } else {
      int from = 0, to = 0, used = 0;
      // %n records how many characters were read, and comparing that with the item's length
      // refuses trailing text: "3-7" reads 3 characters of 3 and passes, "3-7x" fails here and
      // again as a single number.
      if (std::sscanf(item.c_str(), "%d-%d%n", &from, &to, &used) == 2 && used == static_cast<int>(item.size())) {
      } else if (std::sscanf(item.c_str(), "%d%n", &from, &used) == 1 && used == static_cast<int>(item.size())) {
        to = from;
      } else {
        return false;
      }
      // The upper bound keeps `LevelPlan()[level - 1]` inside the 105 rows of the plan. A reversed
      // range such as "7-3" is refused rather than taken as empty.
      if (from < 1 || to > 105 || to < from) return false;
      for (int l = from; l <= to; ++l) levels.push_back(l);
    }
    // The last item ends at the end of the text. After a trailing comma one more, empty item is
    // read, which neither pattern matches, so "1," is refused.
    if (end == text.size()) return true;
    at = end + 1;
  }
}

/// Writes the file under a temporary name first, so that the folder never holds half a level.
bool WriteAtomically(const std::string& path, const std::string& text) {
  // The temporary file sits beside its target, so the rename stays within one folder and can
  // replace the old file in a single step.
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  return !ec;
}

// The map is ordered by key, so lengths print in rising order, as in " 7:12 8:3" for twelve
// solutions of 7 taps and three of 8.
std::string Histogram(const std::map<int, int>& lengths) {
  std::string text;
  for (const auto& [length, count] : lengths) text += " " + std::to_string(length) + ":" + std::to_string(count);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Steps `i` past the value it returns, so the loop doesn't read that value as an option; null
    // means the command line ended first.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--levels") {
      const char* v = value();
      if (!v || !ReadLevels(v, args.levels)) return Usage("--levels needs a list like 1-15,23,a,b");
    } else if (a == "--out") {
      const char* v = value();
      if (!v) return Usage("--out needs a folder");
      args.out = v;
    } else if (a == "--jobs") {
      const char* v = value();
      // atoi gives 0 for text without a leading number, which the lower bound refuses.
      if (!v || (args.jobs = std::atoi(v)) < 1 || args.jobs > 64) return Usage("--jobs needs 1 to 64");
    } else if (a == "--dry-run") {
      args.dryRun = true;
    } else if (a == "--stats") {
      args.stats = true;
    } else {
      return Usage("unknown argument " + a);
    }
  }
  if (args.levels.empty()) ReadLevels("all", args.levels);
  std::error_code ec;
  // A dry run writes no level files, so it doesn't need the folder to exist.
  if (!args.dryRun && !fs::is_directory(args.out, ec)) return Usage("'" + args.out + "' is not a folder");
  // The process id keeps two runs at the same time out of each other's scratch folder; each worker
  // adds its own number below it.
  const std::string scratch =
      (fs::temp_directory_path() / ("lumenknot-levelset-" + std::to_string(::getpid()))).string();

  std::atomic<size_t> next{0};
  std::atomic<int> failed{0};
  std::mutex printing;
  auto write = [&](const std::string& stem, const std::string& text) {
    return args.dryRun || WriteAtomically(args.out + "/" + stem + ".txt", text);
  };
  auto work = [&](int worker) {
    MakeOptions options;
    options.scratchDir = scratch + "/" + std::to_string(worker);
    // The atomic increment hands each list position to exactly one worker, so quick and slow
    // levels balance out. Lines therefore print in the order levels finish, not in list order.
    for (size_t k; (k = next++) < args.levels.size();) {
      const int level = args.levels[k];
      if (level < 1) {
        const TutorialResult t = MakeTutorial(level, options.scratchDir);
        std::lock_guard<std::mutex> lock(printing);
        if (!t.made) {
          ++failed;
          std::printf("%-5s FAILED: %s\n", t.stem.c_str(), t.why.c_str());
        } else if (!write(t.stem, t.text)) {
          ++failed;
          std::printf("%-5s could not be written\n", t.stem.c_str());
        } else {
          std::printf("%-5s tutorial, %d taps\n", t.stem.c_str(), t.taps);
        }
        std::fflush(stdout);
        continue;
      }
      const Recipe& recipe = LevelPlan()[level - 1];
      const MadeLevel m = MakeLevel(recipe, options);
      // Taken only after MakeLevel returns, so boards grow in parallel while file writes and a
      // level's whole report, statistics included, stay together.
      std::lock_guard<std::mutex> lock(printing);
      if (!m.made) {
        ++failed;
        std::printf("%-5d FAILED after %d boards (%d accepted): %s\n", level, m.proposals, m.accepted, m.why.c_str());
      } else if (!write(LevelStem(level, 1), m.texts[0]) || !write(LevelStem(level, 2), m.texts[1])) {
        ++failed;
        std::printf("%-5d could not be written\n", level);
      } else {
        std::printf(
            "%-5d grid %d, %2d taps, score %5.1f, %5d boards (%d accepted), %8zu/%8zu states, timer %.0f/%.0f s%s%s\n",
            level, recipe.grid, m.taps, m.score, m.proposals, m.accepted, m.states[0], m.states[1], m.timer[0],
            m.timer[1], recipe.focus == Focus::None ? "" : ", about ", FocusName(recipe.focus));
      }
      if (args.stats) {
        std::printf("      lengths met:%s\n", Histogram(m.lengths).c_str());
        for (const auto& [why, count] : m.refusals) std::printf("      %6d x %s\n", count, why.c_str());
      }
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < args.jobs; ++w) workers.emplace_back(work, w);
  for (std::thread& t : workers) t.join();
  fs::remove_all(scratch, ec);
  // Any failed level gives exit code 1, while a bad command line gives 2 through Usage.
  return failed == 0 ? 0 : 1;
}
