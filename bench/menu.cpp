// The main menu left untouched: what one frame costs, updated and drawn in software at the
// window's 540 x 960, once its opening motion is over and nothing on it moves.
#include <benchmark/benchmark.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/GameScene.h"

namespace {

void BM_StillMenuFrame(benchmark::State& state) {
  eng::EngineConfig config;
  auto engine =
      std::make_unique<eng::Engine>(config, eng::OpenMemoryStore(), eng::Audio::Create(false, config.generatedDir));
  lk::RegisterScenes(*engine);
  engine->SetScreenSize(540, 960);
  eng::HeadlessRunner runner(*engine);
  engine->LoadSceneNow("menu");
  for (int i = 0; i < 600; ++i) {
    runner.Step();
    runner.Render();
  }
  for (auto _ : state) {
    runner.Step();
    runner.Render();
  }
}
BENCHMARK(BM_StillMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
