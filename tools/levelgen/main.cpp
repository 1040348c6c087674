// lumenknot-levelgen: proposes levels for the level set. It lays random boards with the pieces
// asked for, keeps those the solver proves in the wanted number of taps whose pieces all matter
// and that no single battery wins, puts three stars on the way (general stars, and on the same
// board red and blue ones), and writes each as a pair of level files with their hints, shortest
// first. Choosing, ordering and polishing them is the level designer's work.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "tools/levelgen/Candidate.h"

namespace {

const char kUsage[] =
    "usage: lumenknot-levelgen --pieces LIST [--grid 1|2] [--taps MIN-MAX] [--count N] [--tries N]\n"
    "                          [--seed S] [--jobs N] [--first K] [--out DIR]\n"
    "  LIST: nodes, blockers, volts, props, insulator, patrol, conductor, translator, bender,\n"
    "        conductor-blocker, semiconductor, semiconductor-translator, semiconductor-blocker,\n"
    "        lone-charge, swinging-field, cage (comma-separated; \"\" for the bare string)\n"
    "  writes K_1.txt and K_2.txt, K_1 ... in DIR (default: the current folder), shortest first\n";

// Returns 2 so that main can hand a bad command line straight back as its exit status, apart from
// the 1 that means no level was found.
int Usage(const std::string& error) {
  std::cerr << "lumenknot-levelgen: " << error << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  lk::levelgen::BoardRecipe recipe;
  lk::levelgen::Limits limits;
  // Past either cap a search gives up on its board. The time cap depends on the machine, so a slow
  // one may drop a board that a fast one settles.
  limits.solve.maxStates = 3'000'000;
  limits.solve.maxSeconds = 5;
  int count = 10, tries = 20000, jobs = 2, first = 1;
  unsigned seed = 1;
  std::string out = ".";
  // A flag is needed because an empty list is a valid answer (the bare string), so empty pieces
  // cannot mean that the option was left out.
  bool piecesGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Apart from help, each option takes the next argument as its value, so a name in last place
    // has nothing to read.
    if (i + 1 >= argc) return Usage(a + " needs a value");
    std::string v = argv[++i];
    if (a == "--pieces") {
      std::string unknown;
      if (!lk::levelgen::ReadPieces(v, recipe.pieces, unknown)) return Usage("no piece called '" + unknown + "'");
      piecesGiven = true;
    } else if (a == "--grid") {
      recipe.grid = std::atoi(v.c_str());
      if (recipe.grid != 1 && recipe.grid != 2) return Usage("--grid is 1 or 2");
    } else if (a == "--taps") {
      // Both numbers must be read: "4-7" gives 4 and 7, while "5" fills only the first and is
      // refused.
      if (std::sscanf(v.c_str(), "%d-%d", &limits.minTaps, &limits.maxTaps) != 2 || limits.minTaps > limits.maxTaps)
        return Usage("--taps needs MIN-MAX");
    } else if (a == "--count") {
      // atoi gives 0 for text that is no number, which the lower bound turns into 1.
      count = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--tries") {
      tries = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--seed") {
      seed = static_cast<unsigned>(std::strtoul(v.c_str(), nullptr, 10));
    } else if (a == "--jobs") {
      jobs = std::clamp(std::atoi(v.c_str()), 1, 64);
    } else if (a == "--first") {
      first = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--out") {
      out = v;
    } else {
      return Usage("unknown option " + a);
    }
  }
  if (!piecesGiven) return Usage("say which pieces with --pieces");
  std::error_code ec;
  std::filesystem::create_directories(out, ec);

  std::vector<lk::levelgen::Proposal> found;
  std::mutex mutex;
  std::atomic<int> tried{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < jobs; ++w)
    workers.emplace_back([&, w] {
      // Each worker needs its own stream, or all would lay the same boards. With at most 64
      // workers, seed 1 uses 7919 to 7982 and seed 2 starts at 15838, so small neighbouring seeds
      // share none.
      std::mt19937 rng(seed * 7919u + static_cast<unsigned>(w));
      while (tried++ < tries) {
        {
          // The lock covers only this check and is released before the slow proposal, so that the
          // workers search side by side.
          std::lock_guard<std::mutex> lock(mutex);
          if (static_cast<int>(found.size()) >= count) return;
        }
        if (auto proposal = lk::levelgen::Propose(recipe, limits, rng)) {
          std::lock_guard<std::mutex> lock(mutex);
          // Counted again because other workers may have filled the list while this one was
          // searching; a surplus proposal is dropped.
          if (static_cast<int>(found.size()) < count) found.push_back(std::move(*proposal));
        }
      }
    });
  // After the joins no worker touches the list, so the code below reads it without the lock.
  for (std::thread& worker : workers) worker.join();
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.generalTaps < b.generalTaps; });

  std::printf("%-8s %5s %5s %9s  %-40s %s\n", "files", "taps", "col.", "boards", "pieces", "the solution");
  for (size_t i = 0; i < found.size(); ++i) {
    const auto& p = found[i];
    // Numbers follow the sorted order: with --first 12, three levels become 12, 13 and 14.
    const std::string stem = std::to_string(first + static_cast<int>(i));
    // Binary mode keeps the line ends as written on every platform.
    std::ofstream(out + "/" + stem + "_1.txt", std::ios::binary) << lk::WriteLevelFile(p.general);
    std::ofstream(out + "/" + stem + "_2.txt", std::ios::binary) << lk::WriteLevelFile(p.coloured);
    std::printf("%-8s %5d %5d %9zu  %-40s %s\n", (stem + "_*").c_str(), p.generalTaps, p.colouredTaps, p.boards,
                p.pieces.c_str(), p.used.c_str());
  }
  // Each worker raises the counter once more when it finds the tries used up, so the raw count can
  // pass the limit.
  std::printf("%zu levels from %d boards tried\n", found.size(), std::min(tried.load(), tries));
  return found.empty() ? 1 : 0;
}
