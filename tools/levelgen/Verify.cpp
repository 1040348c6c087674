/*
 * Writes the level text to a scratch file, has the checker load, solve and play it, then removes
 * the file and gathers both problem lists into one result.
 */
#include "tools/levelgen/Verify.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "tools/checker/LevelCheck.h"

namespace lk::levelgen {

namespace {

/// The game keeps shared state of its own: it plays one level at a time.
std::mutex& GameMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

Verification VerifyLevel(const std::string& stem, const std::string& text, const std::string& scratchDir) {
  Verification v;
  std::filesystem::create_directories(scratchDir);
  const std::string path = scratchDir + "/" + stem + ".txt";
  {
    // The inner block closes the stream, so the text is flushed to disk before PrepareLevel opens
    // the path.
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  solver::LevelModel model;
  check::LevelCheck c = check::PrepareLevel(path, model);
  check::SolveLevel(c, model, solver::SolveOptions{});
  {
    // Only the play is serialised; loading and solving may overlap between threads.
    std::lock_guard<std::mutex> lock(GameMutex());
    check::PlayLevel(c, model);
  }
  std::filesystem::remove(path);
  for (const auto* list : {&c.problems, &c.gameProblems})
    for (const std::string& p : *list) v.problems += p + "\n";
  v.passed = c.Passed();
  v.states = c.solve.states;
  v.timerNeeded = c.timerNeeded;
  v.timerAllowed = c.timerAllowed;
  return v;
}

}  // namespace lk::levelgen
