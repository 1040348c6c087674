#include "tools/checker/CheckRun.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <tuple>

namespace lk::check {

namespace {

namespace fs = std::filesystem;

/// Tutorials first, then by level number and variant; names that are no level last.
bool LevelOrder(const LevelCheck& a, const LevelCheck& b) {
  auto key = [](const LevelCheck& c) {
    return std::make_tuple(!c.name.valid, c.name.number, c.name.variant, c.name.stem);
  };
  return key(a) < key(b);
}

}  // namespace

std::vector<LevelCheck> CheckFolder(const std::string& dir, const RunOptions& runOptions) {
  std::vector<std::string> paths;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() == ".txt") paths.push_back(entry.path().string());
  std::vector<LevelCheck> checks;
  std::vector<solver::LevelModel> models(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) checks.push_back(PrepareLevel(paths[i], models[i]));
  std::vector<size_t> order(checks.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return LevelOrder(checks[a], checks[b]); });

  // Every worker takes the next level, solves it and plays it in a game of its own (each game
  // has its own engine, and engines share nothing), so a level's check is one thread's work.
  solver::SolveOptions options;
  options.maxSeconds = runOptions.maxSeconds;
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  const int jobs = std::clamp(runOptions.jobs, 1, static_cast<int>(std::max<size_t>(1, order.size())));
  for (int w = 0; w < jobs; ++w)
    workers.emplace_back([&] {
      for (size_t k; (k = next++) < order.size();) {
        size_t i = order[k];
        SolveLevel(checks[i], models[i], options);
        PlayLevel(checks[i], models[i]);
      }
    });
  for (std::thread& worker : workers) worker.join();
  CheckLevelSet(checks);

  std::vector<LevelCheck> sorted;
  sorted.reserve(checks.size());
  for (size_t i : order) sorted.push_back(std::move(checks[i]));
  return sorted;
}

}  // namespace lk::check
