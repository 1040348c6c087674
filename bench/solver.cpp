// The solver's speed: whole searches over boards of growing size (boards per second), the search
// for hints that must win in hint mode too, and single taps of the model.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/LevelFile.h"
#include "solver/Solver.h"

namespace {

using namespace lk::solver;

/// A tall board: the bulb first on a string of four nodes, three stars far up the board
/// (24 taps, some 200,000 boards).
const char* const kTallLevel =
    "GRID_TYPE,2,\nCHARGE,1,6,2,\nCHARGE,2,7,6,\n"
    "BATTERY_COLORS,1,1,1,1,2,1,2,1,1,1,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\n"
    "BULB,6,3,\nNODE,6,3,7,3,7,3,\nNODE,5,1,5,0,5,2,\nNODE,5,2,6,2,5,3,\nNODE,7,4,8,4,6,4,\n"
    "COLLECTABLE_COLORED,2,2,3,1,\nCOLLECTABLE_COLORED,3,5,3,1,\nCOLLECTABLE_COLORED,4,5,3,1,\n";

/// A tall board with limited batteries: the volts widen every board into many (14 taps, some
/// 950,000 boards).
const char* const kVoltsLevel =
    "GRID_TYPE,2,\nCHARGE,1,6,6,\nCHARGE,2,1,5,\n"
    "BATTERY_COLORS,2,1,2,1,2,2,1,2,2,2,\nBATTERY_VOLTS,4,4,-1,5,-1,-1,3,4,3,-1,\n"
    "BULB,4,3,\nNODE,4,3,4,2,4,2,\nNODE,3,5,2,5,2,5,\n"
    "COLLECTABLE_COLORED,4,4,3,1,\nCOLLECTABLE_COLORED,4,6,3,1,\nCOLLECTABLE_COLORED,1,2,3,1,\n";

/// A small board with a cage, a single conductor and a semiconductor.
const char* const kPiecesLevel =
    "GRID_TYPE,1,\nCHARGE,1,1,1,\nCHARGE,2,6,6,\n"
    "BATTERY_COLORS,1,2,1,2,2,1,1,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n"
    "BULB,3,4,\nNODE,3,4,3,3,3,5,\nBUTTON_CAGE,6,1,4,4,1,\nCAGE_ONLY,4,5,1,\n"
    "CONDUCTOR_SINGLE,2,3,\nSEMICONDUCTOR_SINGLE,5,4,\n"
    "COLLECTABLE_COLORED,1,4,3,1,\nCOLLECTABLE_COLORED,6,3,3,1,\nCOLLECTABLE_COLORED,2,6,3,1,\n";

LevelModel Model(const char* text) {
  CompileResult compiled = CompileLevel(lk::ParseLevelFile(text, "bench"), "bench");
  if (!compiled.error.empty()) std::abort();
  return compiled.model;
}

void BM_Solve(benchmark::State& state, const char* text) {
  const LevelModel model = Model(text);
  size_t boards = 0, taps = 0;
  for (auto _ : state) {
    SolveResult result = Solve(model);
    benchmark::DoNotOptimize(result.taps.data());
    boards += result.states;
    taps += result.tried;
    state.counters["taps"] = static_cast<double>(result.taps.size());
    state.counters["boards"] = static_cast<double>(result.states);
  }
  state.counters["boards/s"] = benchmark::Counter(static_cast<double>(boards), benchmark::Counter::kIsRate);
  state.counters["taps/s"] = benchmark::Counter(static_cast<double>(taps), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_Solve, tall, kTallLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, volts, kVoltsLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, pieces, kPiecesLevel)->Unit(benchmark::kMillisecond);

/// A shipped level whose shortest win leans on a lone charge's push, so that the hints are searched
/// with both boards of every tap sequence at once (the player's search counts too).
void BM_SolveForHints(benchmark::State& state, const char* level) {
  const std::string path = std::string(LK_ASSETS_DIR) + "/levels/" + level + ".txt";
  std::string error;
  const std::string text = lk::ReadLevelFileText(path, level, error);
  if (!error.empty()) std::abort();
  const LevelModel model = Model(text.c_str());
  size_t boards = 0;
  for (auto _ : state) {
    HintSolve result = SolveForHints(model);
    benchmark::DoNotOptimize(result.hints.taps.data());
    boards += result.hints.states;
    state.counters["taps"] = static_cast<double>(result.hints.taps.size());
    state.counters["boards"] = static_cast<double>(result.hints.states);
  }
  state.counters["boards/s"] = benchmark::Counter(static_cast<double>(boards), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_SolveForHints, 77_1, "77_1")->Unit(benchmark::kMillisecond);

void BM_Tap(benchmark::State& state) {
  const LevelModel model = Model(kTallLevel);
  const BoardState start = InitialState(model);
  int slot = 0;
  for (auto _ : state) {
    BoardState board = start;
    benchmark::DoNotOptimize(ApplyTap(model, board, slot));
    slot = (slot + 1) % model.slotCount;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Tap);

/// Every shipped level solved optimally, shared out over two threads as the checker does.
void BM_SolveShippedLevels(benchmark::State& state) {
  std::vector<LevelModel> models;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LK_ASSETS_DIR) + "/levels")) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string name = entry.path().stem().string();
    CompileResult compiled = CompileLevel(lk::ParseLevelFile(text.str(), name), name);
    if (compiled.error.empty()) models.push_back(std::move(compiled.model));
  }
  size_t boards = 0;
  for (auto _ : state) {
    std::atomic<size_t> next{0}, explored{0};
    auto work = [&] {
      for (size_t i; (i = next++) < models.size();) explored += Solve(models[i]).states;
    };
    std::thread other(work);
    work();
    other.join();
    boards += explored;
  }
  state.counters["levels"] = static_cast<double>(models.size());
  state.counters["boards/s"] = benchmark::Counter(static_cast<double>(boards), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveShippedLevels)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
