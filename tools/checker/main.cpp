// lumenknot-check: proves every level file of a folder. Each one must load through the game's
// loader, be solved by the solver, carry a shortest solution as its hints, win with every star
// when those hints are played in the real game headless, and, for a coloured variant, fit the
// timer objective at a person's pace. Prints one row per level and writes docs/levels.md.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/checker/LevelCheck.h"
#include "tools/checker/Report.h"

namespace {

namespace fs = std::filesystem;
using lk::check::LevelCheck;

const char kUsage[] =
    "usage: lumenknot-check [DIR] [--jobs N] [--doc FILE | --no-doc] [--max-seconds S]\n"
    "  DIR            the folder of level files (default: the game's assets/levels)\n"
    "  --jobs N       solver threads (default 2)\n"
    "  --doc FILE     where to write the level table (default: docs/levels.md when DIR is the default)\n"
    "  --no-doc       write no level table\n"
    "  --max-seconds S  give up a level's search after S seconds (default 60)\n";

struct Arguments {
  std::string dir = std::string(LK_ASSETS_DIR) + "/levels";
  std::string doc = LK_LEVELS_DOC;
  int jobs = 2;
  double maxSeconds = 60;
};

int Usage(const std::string& error) {
  std::cerr << "lumenknot-check: " << error << "\n" << kUsage;
  return 2;
}

/// Tutorials first, then by level number and variant; names that are no level last.
bool LevelOrder(const LevelCheck& a, const LevelCheck& b) {
  auto key = [](const LevelCheck& c) { return std::make_tuple(!c.name.valid, c.name.number, c.name.variant, c.name.stem); };
  return key(a) < key(b);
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
      if (!value(v) || (args.maxSeconds = std::atof(v.c_str())) <= 0) return Usage("--max-seconds needs a positive number");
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
  std::vector<LevelCheck> checks;
  std::vector<lk::solver::LevelModel> models;
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(args.dir))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  for (const std::string& path : paths) {
    lk::solver::LevelModel model;
    checks.push_back(lk::check::PrepareLevel(path, model));
    models.push_back(std::move(model));
  }
  std::vector<size_t> order(checks.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return LevelOrder(checks[a], checks[b]); });

  // The solver's searches run on worker threads while this thread plays the levels in the game
  // (the game keeps shared state of its own, so it plays one level at a time).
  lk::solver::SolveOptions options;
  options.maxSeconds = args.maxSeconds;
  std::atomic<size_t> nextSolve{0};
  std::vector<char> solved(checks.size(), 0);
  std::mutex mutex;
  std::condition_variable solvedOne;
  std::vector<std::thread> workers;
  for (int w = 0; w < args.jobs; ++w)
    workers.emplace_back([&] {
      for (size_t k; (k = nextSolve++) < order.size();) {
        size_t i = order[k];
        lk::check::SolveLevel(checks[i], models[i], options);
        std::lock_guard<std::mutex> lock(mutex);
        solved[i] = 1;
        solvedOne.notify_all();
      }
    });
  for (size_t i : order) {
    lk::check::PlayLevel(checks[i], models[i]);
    std::unique_lock<std::mutex> lock(mutex);
    solvedOne.wait(lock, [&] { return solved[i] != 0; });
  }
  for (std::thread& worker : workers) worker.join();
  lk::check::CheckLevelSet(checks);

  std::cout << lk::check::TableHeader();
  size_t failed = 0, states = 0;
  double solveSeconds = 0;
  for (size_t i : order) {
    const LevelCheck& c = checks[i];
    std::cout << lk::check::TableRow(c);
    failed += c.Passed() ? 0 : 1;
    states += c.solve.states;
    solveSeconds += c.solve.seconds;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("%zu levels, %zu failed; the solver explored %zu boards in %.2f s of search (%.1f M boards/s); %.1f s in all\n",
              checks.size(), failed, states, solveSeconds, solveSeconds > 0 ? states / solveSeconds / 1e6 : 0.0,
              seconds);
  if (!args.doc.empty()) {
    std::vector<LevelCheck> sorted;
    for (size_t i : order) sorted.push_back(checks[i]);
    std::ofstream out(args.doc, std::ios::binary);
    out << lk::check::LevelsPage(sorted);
    if (!out) {
      std::cerr << "lumenknot-check: could not write " << args.doc << "\n";
      return 2;
    }
  }
  return failed == 0 ? 0 : 1;
}
