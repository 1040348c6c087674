// lumenknot-check: proves every level file of a folder. Each one must load through the game's
// loader, be solved by the solver, carry a shortest solution as its hints, win with every star
// when those hints are played in the real game headless, and, for a coloured variant, fit the
// timer objective at a person's pace. Prints one row per level and writes docs/levels.md.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/PrintableText.h"
#include "engine/resources/ShippedData.h"
#include "tools/checker/CheckRun.h"
#include "tools/checker/Report.h"

namespace {

namespace fs = std::filesystem;
using lk::check::LevelCheck;

const char kUsage[] =
    "usage: lumenknot-check [DIR] [--jobs N] [--doc FILE | --no-doc] [--max-seconds S]\n"
    "  DIR            the folder of level files (default: the game's shipped levels)\n"
    "  --jobs N       worker threads, each checking one level at a time (default: every core)\n"
    "  --doc FILE     where to write the level table (default: docs/levels.md when DIR is the default)\n"
    "  --no-doc       write no level table\n"
    "  --max-seconds S  give up a level's search after S seconds (default 60)\n";

struct Arguments {
  std::string dir = eng::ProgramData().assetsDir + "/levels";
  /// The level table belongs to the sources: an installed checker writes none unless asked.
  std::string doc = eng::ProgramData().installed ? "" : LK_LEVELS_DOC;
  int jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
  double maxSeconds = 60;
};

int Usage(const std::string& error) {
  std::cerr << "lumenknot-check: " << eng::Printable(error) << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  bool dirGiven = false, docGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--jobs") {
      if (!value(v) || (args.jobs = std::atoi(v.c_str())) < 1 || args.jobs > 64) return Usage("--jobs needs 1 to 64");
    } else if (a == "--max-seconds") {
      if (!value(v) || (args.maxSeconds = std::atof(v.c_str())) <= 0)
        return Usage("--max-seconds needs a positive number");
    } else if (a == "--doc") {
      if (!value(args.doc)) return Usage("--doc needs a file");
      docGiven = true;
    } else if (a == "--no-doc") {
      args.doc.clear();
      docGiven = true;
    } else if (!a.empty() && a[0] == '-') {
      return Usage("unknown option " + a);
    } else if (!dirGiven) {
      args.dir = a;
      dirGiven = true;
    } else {
      return Usage("only one folder, please");
    }
  }
  if (dirGiven && !docGiven) args.doc.clear();  // the level table describes the shipped levels only
  std::error_code ec;
  if (!fs::is_directory(args.dir, ec)) return Usage("'" + args.dir + "' is not a folder");

  const auto began = std::chrono::steady_clock::now();
  const std::vector<LevelCheck> checks = lk::check::CheckFolder(args.dir, {args.jobs, args.maxSeconds});

  std::cout << lk::check::TableHeader();
  size_t failed = 0, states = 0;
  double solveSeconds = 0;
  for (const LevelCheck& c : checks) {
    std::cout << lk::check::TableRow(c);
    failed += c.Passed() ? 0 : 1;
    states += c.solve.states;
    solveSeconds += c.solve.seconds;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf(
      "%zu levels, %zu failed; the solver explored %zu boards in %.2f s of search (%.1f M boards/s); %.1f s in all\n",
      checks.size(), failed, states, solveSeconds, solveSeconds > 0 ? states / solveSeconds / 1e6 : 0.0, seconds);
  if (!args.doc.empty()) {
    std::ofstream out(args.doc, std::ios::binary);
    out << lk::check::LevelsPage(checks);
    if (!out) {
      std::cerr << "lumenknot-check: could not write " << args.doc << "\n";
      return 2;
    }
  }
  return failed == 0 ? 0 : 1;
}
