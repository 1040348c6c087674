// lumenknot-solve: prints what the solver answers for every level file of a folder (the
// shortest win of a player, the shortest win both ways that the hints must be, the boards and
// taps it took), one line each in file-name order, so that two builds' answers can be compared.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/PrintableText.h"
#include "engine/resources/ShippedData.h"
#include "solver/Solver.h"

namespace {

namespace fs = std::filesystem;
using namespace lk::solver;

std::string Answer(const SolveResult& r) {
  std::string text = r.solved ? std::to_string(r.taps.size()) + " taps:" : "none (" + r.failure + ")";
  for (int slot : r.taps) text += " " + std::to_string(slot);
  text += "; " + std::to_string(r.states) + " boards, " + std::to_string(r.tried) + " taps tried, " +
          std::to_string(r.uncertain) + " uncertain";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::cerr << "usage: lumenknot-solve [DIR]   (default: the game's shipped levels)\n";
    return argc == 2 && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  const std::string dir = argc == 2 ? argv[1] : eng::ProgramData().assetsDir + "/levels";
  std::vector<fs::path> paths;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") paths.push_back(entry.path());
  if (error) {
    std::cerr << "lumenknot-solve: cannot read " << eng::Printable(dir) << ": " << error.message() << "\n";
    return 2;
  }
  std::sort(paths.begin(), paths.end());
  for (const fs::path& path : paths) {
    const std::string name = path.stem().string();
    std::string problem;
    const std::string text = lk::ReadLevelFileText(path.string(), name, problem);
    CompileResult compiled = CompileLevel(lk::ParseLevelFile(text, name), name);
    if (!problem.empty() || !compiled.error.empty()) {
      std::cout << eng::Printable(name)
                << ": not solved: " << eng::Printable(problem.empty() ? compiled.error : problem) << "\n";
      continue;
    }
    const HintSolve solved = SolveForHints(compiled.model);
    std::cout << eng::Printable(name) << " player: " << Answer(solved.player) << "\n"
              << eng::Printable(name) << " hints: " << Answer(solved.hints) << "\n";
  }
  return 0;
}
