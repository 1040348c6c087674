// Level loading and headless play: reading one level file, building a board from it, and how many
// frames of play the headless engine runs per second of CPU.
#include <benchmark/benchmark.h>

#include "board/Game.h"
#include "board/LevelFile.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/GameProgress.h"
#include "scenes/GameScene.h"

namespace {

const char* kLevel =
    "GRID_TYPE,2,\r\nCHARGE,1,2,3,\r\nCHARGE,2,8,4,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,1,2,1,\r\n"
    "BATTERY_VOLTS,-1,-1,3,-1,-1,2,-1,-1,-1,-1,\r\nBULB,5,3,\r\nNODE,3,3,3,2,4,3,\r\nNODE,5,3,5,2,5,4,\r\n"
    "NODE,7,4,7,3,8,4,\r\nBLOCKER_2,1,5,1,6,\r\nBLOCKER_4,8,1,\r\nCOLLECTABLE_COLORED,4,4,3,1,\r\n"
    "COLLECTABLE_COLORED,6,2,3,1,\r\nCOLLECTABLE_COLORED,9,6,3,1,\r\nINSULATOR_STATIC,2,6,\r\n"
    "LONE_CHARGE_STATIC,6,6,2,1.5,\r\nCONDUCTOR_SINGLE,4,1,\r\nHINTS,4,1,8,2,1,1";

void BM_ParseLevelFile(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(lk::ParseLevelFile(kLevel, "bench"));
}
BENCHMARK(BM_ParseLevelFile);

std::unique_ptr<eng::Engine> GameEngine() {
  eng::EngineConfig config;
  auto engine =
      std::make_unique<eng::Engine>(config, eng::OpenMemoryStore(), eng::Audio::Create(false, config.generatedDir));
  lk::RegisterScenes(*engine);
  return engine;
}

/// Opening the game scene on a level: the board, its art and every piece.
void BM_LoadLevelIntoGameScene(benchmark::State& state) {
  auto engine = GameEngine();
  lk::Shared(*engine).m_currentLocation = 1;
  lk::Shared(*engine).m_currentLevel = 20;
  lk::Shared(*engine).m_currentObjective = 1;
  std::string path = "/tmp/lumenknot-bench-level.txt";
  FILE* f = fopen(path.c_str(), "wb");
  fputs(kLevel, f);
  fclose(f);
  lk::Shared(*engine).m_strLevelToPlay = path;
  for (auto _ : state) {
    engine->LoadSceneNow("game");
    engine->Frame(1.0f / 60);  // the board builds in its first frame
  }
}
BENCHMARK(BM_LoadLevelIntoGameScene)->Unit(benchmark::kMicrosecond);

/// Frames of a level being played (pieces animating, no drawing): the simulation's speed.
void BM_HeadlessFrames(benchmark::State& state) {
  auto engine = GameEngine();
  lk::Shared(*engine).m_currentLocation = 1;
  lk::Shared(*engine).m_currentLevel = 20;
  lk::Shared(*engine).m_currentObjective = 1;
  lk::Shared(*engine).m_strLevelToPlay = "/tmp/lumenknot-bench-level.txt";
  engine->LoadSceneNow("game");
  for (int i = 0; i < 180; ++i) engine->Frame(1.0f / 60);
  for (auto _ : state) engine->Frame(1.0f / 60);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFrames);

/// A frame of a shipped level left untouched (only its ambient motion: halos, pulses on the
/// string, blinking faces, the room's lights), updated and drawn in software at a phone's
/// 1080 x 1920 as the window draws it without a GPU: only what changed, or, with `whole`, all of it.
/// Arguments: the level's number (its location follows), whole.
void BM_AmbientFrameAt1080x1920(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  auto engine = GameEngine();
  engine->SetScreenSize(1080, 1920);
  eng::HeadlessRunner runner(*engine);
  runner.SetPartialDrawing(state.range(1) == 0);
  lk::Shared(*engine).m_currentLocation = (level - 1) / 15 + 1;
  lk::Shared(*engine).m_currentLevel = level;
  lk::Shared(*engine).m_currentObjective = 1;
  lk::Shared(*engine).m_strLevelToPlay = std::string(LK_ASSETS_DIR) + "/levels/" + std::to_string(level) + "_1.txt";
  engine->LoadSceneNow("game");
  for (int i = 0; i < 180; ++i) {
    runner.Step();
    runner.Render();  // rasters settle at their drawn sizes, as in a window
  }
  for (auto _ : state) {
    runner.Step();
    runner.Render();
  }
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AmbientFrameAt1080x1920)
    ->ArgNames({"level", "whole"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
