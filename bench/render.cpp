// One frame of update plus software drawing of a 1080 × 1920 screen: about a hundred sprites
// (some turning, some pulsing), a few textured lines and a particle effect; and one large picture
// copied onto such a screen by our own software copy or by SDL's.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SoftwareCopy.h"
#include "engine/sdl/SoftwareTarget.h"

namespace {

namespace fs = std::filesystem;

/// Pictures for the scene, written to a fresh folder (removed with the object).
struct BenchAssets {
  BenchAssets() {
    dir = fs::temp_directory_path() / ("lumenknot-bench-render-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "sprites");
    Write(
        "cell",
        R"svg(<rect x="4" y="4" width="92" height="92" rx="12" fill="#3a3450" stroke="#6a6290" stroke-width="4"/>)svg");
    Write("charge", R"svg(<defs><radialGradient id="g"><stop offset="0" stop-color="#ffd0d0"/>)svg"
                    R"svg(<stop offset="1" stop-color="#d02020"/></radialGradient></defs>)svg"
                    R"svg(<circle cx="50" cy="50" r="46" fill="url(#g)"/>)svg");
    Write(
        "rope",
        R"svg(<rect width="100" height="100" fill="#e0c080"/><path d="M0 100 L50 0 L60 0 L10 100 Z" fill="#a08040"/>)svg");
    Write("spark", R"svg(<circle cx="50" cy="50" r="40" fill="#ffffff" fill-opacity="0.8"/>)svg");
  }
  ~BenchAssets() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void Write(const std::string& name, const std::string& body) {
    std::ofstream(dir / "sprites" / (name + ".svg"))
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg" << body
        << "</svg>";
  }
  fs::path dir;
};

/// Turns and pulses its object, as the game's idle animations do.
class Wobble : public eng::Component {
 public:
  void Update() override {
    gameObject().Rotate(45.0f * DeltaTime());
    gameObject().SetLocalScale(1.0f + 0.08f * std::sin(static_cast<float>(Time()) * 3.0f));
  }
};

void BuildScene(eng::Scene& scene) {
  scene.GetEngine().GetResources().UseSortingLayers(
      {{"Default", "Board", "Pieces", "Charges"}, "Default", "Default", "Default"});
  auto* camera = scene.CreateObject("Main Camera")->AddComponent<eng::Camera>();
  camera->SetOrthographicSize(14.85f);
  auto sprite = [&](const char* image, eng::Vec3 at, float size, const char* layer) {
    auto* s = scene.CreateObject(image)->AddComponent<eng::SpriteRenderer>();
    s->image = std::string("Sprites/") + image;
    s->size = {size, size};
    s->SetLayer(layer);
    s->gameObject().SetPosition(at);
    return s;
  };
  // An 8 × 10 board of cells, a dozen charges (half of them animated) and a few fading pieces.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 8; ++x) sprite("cell", {-7.0f + 2.0f * x, -9.0f + 2.0f * y, 0}, 2.0f, "Board");
  for (int i = 0; i < 12; ++i) {
    auto* s = sprite("charge", {-6.0f + 1.1f * i, -4.0f + 0.7f * i, 0}, 1.8f, "Charges");
    if (i % 2 == 0) s->gameObject().AddComponent<Wobble>();
  }
  for (int i = 0; i < 8; ++i) {
    auto* s = sprite("cell", {-6.0f + 1.7f * i, 11.0f, 0}, 1.5f, "Pieces");
    s->color.a = 0.6f;
    s->cutout = {true, 1.0f, 0.0f, false};
    s->material.SetFloat("_Cutoff", 0.1f * i);
  }
  for (int i = 0; i < 3; ++i) {
    auto* line = scene.CreateObject("string")->AddComponent<eng::LineRenderer>();
    line->points = {{-6, -8.0f + 6 * i, 0}, {0, -6.0f + 6 * i, 0}, {6, -8.0f + 6 * i, 0}};
    line->width = 0.3f;
    line->image = "Sprites/rope";
    line->tile = 0.6f;
  }
  auto* fx = scene.CreateObject("sparks")->AddComponent<eng::ParticleSystem>();
  fx->config.image = "Sprites/spark";
  fx->config.loop = true;
  fx->config.rate = 60;
  fx->config.maxParticles = 64;
  fx->config.speed = {1, 3};
  fx->config.spinDeg = {-90, 90};
}

void BM_UpdateAndSoftwareRender(benchmark::State& state) {
  BenchAssets assets;
  eng::EngineConfig config;
  config.assetsDir = assets.dir.string();
  config.screenWidth = 1080;
  config.screenHeight = 1920;
  eng::Engine engine(config, nullptr, nullptr);
  engine.RegisterScene("bench", BuildScene);
  engine.LoadSceneNow("bench");
  eng::HeadlessRunner runner(engine);
  for (int i = 0; i < 60; ++i) {  // warm up: particles fill in, rasters are cached
    runner.Step();
    runner.Render();
  }
  for (auto _ : state) {
    runner.Step();
    runner.Render();
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UpdateAndSoftwareRender)->Unit(benchmark::kMillisecond);

/// A 512 × 512 picture like the board's lights and halos (a soft disc: clear corners, an opaque
/// middle, part-clear between) copied pixel for pixel onto a 1080 × 1920 target with alpha.
/// Arguments: look (0 blended, 1 faded to half, 2 tinted and faded, 3 replacing), own (1: our
/// copy, 0: SDL's renderer).
void BM_PictureCopy(benchmark::State& state) {
  const int look = static_cast<int>(state.range(0));
  const bool own = state.range(1) != 0;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = own ? eng::CreateSurfaceRenderer(target) : SDL_CreateSoftwareRenderer(target);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      const float d = std::hypot(x - 255.5f, y - 255.5f) / 256.0f;
      const auto alpha = static_cast<Uint32>(255.0f * std::clamp(1.6f - 1.6f * d, 0.0f, 1.0f));
      static_cast<Uint32*>(picture->pixels)[y * 512 + x] = alpha << 24 | 0xffd890;
    }
  SDL_Texture* texture = eng::ReadableTexture(renderer, picture);
  SDL_SetTextureBlendMode(texture, look == 3 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (look == 1) SDL_SetTextureAlphaMod(texture, 128);
  if (look == 2) {
    SDL_SetTextureAlphaMod(texture, 200);
    SDL_SetTextureColorMod(texture, 255, 180, 90);
  }
  const SDL_Rect source{0, 0, 512, 512};
  const SDL_FRect dest{300, 700, 512, 512};
  for (auto _ : state) {
    if (!own || !eng::CopyOwnPixels(renderer, texture, source, dest))
      SDL_RenderCopyF(renderer, texture, &source, &dest);
    SDL_RenderFlush(renderer);
  }
  state.counters["Mpixels/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 512 * 512 / 1e6, benchmark::Counter::kIsRate);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(picture);
  if (own)
    eng::DestroySurfaceRenderer(renderer);
  else
    SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_PictureCopy)
    ->ArgNames({"look", "own"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
