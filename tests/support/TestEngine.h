// An engine for tests: memory preference store, silent audio, fixed 1/60 s frames.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace lk::test {

constexpr float kFrame = 1.0f / 60.0f;

struct TestEngine {
  explicit TestEngine(eng::EngineConfig config = {});
  eng::Engine& operator*() { return *engine; }
  eng::Engine* operator->() { return engine.get(); }
  eng::Scene& scene() { return engine->GetScene(); }
  /// Runs n frames of 1/60 s.
  void Step(int n = 1);
  /// Runs frames until at least this many seconds of game time have passed.
  void RunFor(float seconds);

  std::unique_ptr<eng::Engine> engine;
};

/// A fresh folder under the system's temporary folder, removed with the object.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  /// Writes a file below the folder (creating sub-folders) and returns its full path.
  std::string Write(const std::string& relative, const std::string& content) const;
  std::string path;
};

}  // namespace lk::test
