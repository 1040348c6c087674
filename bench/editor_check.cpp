// The editor's Check on every shipped level, one after another on one thread, as a designer would
// press it: the slowest level's time is what a designer waits at most for a board like those.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/BoardCheck.h"

namespace {

std::vector<std::string> ShippedLevelTexts() {
  std::vector<std::string> texts;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LK_ASSETS_DIR) + "/levels")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    texts.push_back(text.str());
  }
  return texts;
}

void BM_CheckEveryShippedLevel(benchmark::State& state) {
  const std::vector<std::string> texts = ShippedLevelTexts();
  double slowest = 0;
  int winnable = 0;
  for (auto _ : state) {
    winnable = 0;
    for (const std::string& text : texts) {
      const auto start = std::chrono::steady_clock::now();
      const lk::CheckVerdict verdict = lk::CheckLevelText(text);
      slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      winnable += verdict.Winnable() && !verdict.hints.empty();
    }
  }
  state.counters["levels"] = static_cast<double>(texts.size());
  state.counters["winnable_with_hints"] = winnable;
  state.counters["slowest_s"] = slowest;
}
BENCHMARK(BM_CheckEveryShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
