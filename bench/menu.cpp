// The main menu left untouched: what one frame costs, updated and drawn in software at the
// window's 540 x 960, once its opening motion is over and nothing on it moves; and what a second
// of it costs when frames are paced as the window paces them (slept through while nothing would
// change).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/PreferenceStore.h"
#include "scenes/GameScene.h"

namespace {

/// The main menu in a headless engine at the window's size, its frames paced as asked.
struct MenuScene {
  eng::EngineConfig config;
  std::unique_ptr<eng::Engine> engine =
      std::make_unique<eng::Engine>(config, eng::OpenMemoryStore(), eng::Audio::Create(false, config.generatedDir));
  eng::HeadlessRunner runner{*engine};

  explicit MenuScene(eng::HeadlessRunner::Pace pace) {
    lk::RegisterScenes(*engine);
    engine->SetScreenSize(540, 960);
    runner.SetPace(pace);
    engine->LoadSceneNow("menu");
  }
};

void BM_StillMenuFrame(benchmark::State& state) {
  MenuScene menu(eng::HeadlessRunner::Pace::Fixed);
  eng::HeadlessRunner& runner = menu.runner;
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

void BM_StillMenuSecond(benchmark::State& state) {
  MenuScene menu(eng::HeadlessRunner::Pace::Resting);
  eng::Engine* engine = menu.engine.get();
  eng::HeadlessRunner& runner = menu.runner;
  runner.Step(600);
  const int64_t framesBefore = engine->GetClock().FrameCount();
  for (auto _ : state) {
    const double until = engine->GetClock().Time() + 1.0;
    while (engine->GetClock().Time() < until) runner.Step();
  }
  state.counters["frames_per_second"] = benchmark::Counter(
      static_cast<double>(engine->GetClock().FrameCount() - framesBefore) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StillMenuSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
