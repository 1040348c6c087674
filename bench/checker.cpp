// The whole level checker over the shipped levels on two solver threads, as the test command
// runs it: every level loaded, solved, and its hints played in the game headless.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/checker/CheckRun.h"

namespace {

void BM_CheckShippedLevels(benchmark::State& state) {
  const std::string dir = std::string(LK_ASSETS_DIR) + "/levels";
  size_t levels = 0, failed = 0, boards = 0;
  for (auto _ : state) {
    const auto checks = lk::check::CheckFolder(dir, {2, 60});
    levels = checks.size();
    failed = 0;
    for (const auto& c : checks) {
      failed += c.Passed() ? 0 : 1;
      boards += c.solve.states;
    }
  }
  state.counters["levels"] = static_cast<double>(levels);
  state.counters["failed"] = static_cast<double>(failed);
  state.counters["boards/s"] = benchmark::Counter(static_cast<double>(boards), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckShippedLevels)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
