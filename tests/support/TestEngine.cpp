/*
 * Builds an engine on a memory store with silent audio and drives it by direct Frame calls of
 * fixed length, so a test decides how much game time passes. The temporary folder is independent
 * of the engine and lives as long as its object.
 */
#include "tests/support/TestEngine.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/audio/Audio.h"
#include "engine/prefs/PreferenceStore.h"

namespace lk::test {

TestEngine::TestEngine(eng::EngineConfig config)
    : engine(std::make_unique<eng::Engine>(config, eng::OpenMemoryStore(),
                                           eng::Audio::Create(false, config.generatedDir))) {}

void TestEngine::Step(int n) {
  for (int i = 0; i < n; ++i) engine->Frame(kFrame);
}

void TestEngine::RunFor(float seconds) {
  double until = engine->GetClock().Time() + seconds - 1e-6;
  while (engine->GetClock().Time() < until) engine->Frame(kFrame);
}

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto candidate = base / ("lumenknot-test-" + std::to_string(rd()));
    // The result is false when the folder already exists, and another number is drawn; other
    // failures throw.
    if (std::filesystem::create_directory(candidate)) {
      path = candidate.string();
      return;
    }
  }
}

TempDir::~TempDir() {
  // With an error code the removal does not throw on a file system error, which a destructor must
  // not let out.
  std::error_code ec;
  std::filesystem::remove_all(path, ec);
}

std::string TempDir::Write(const std::string& relative, const std::string& content) const {
  auto file = std::filesystem::path(path) / relative;
  std::filesystem::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(file, std::ios::binary) << content;
  return file.string();
}

}  // namespace lk::test
