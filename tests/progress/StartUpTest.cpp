// GameProgress as the game runs it: a component on the object "GameProgress" that the first
// scene creates, which starts the game's progress and then lives through every scene change.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameStore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/GameProgress.h"
#include "tests/support/TestEngine.h"

namespace lk {
namespace {

/// One start of the application over the store file at path.
struct AppRun {
  // Opens the store at path, gives it to a new engine and loads the menu scene, so one object
  // stands for one whole run of the game.
  explicit AppRun(const std::string& path) {
    eng::EngineConfig config;
    engine =
        std::make_unique<eng::Engine>(config, lk::OpenGameStore(path), eng::Audio::Create(false, config.generatedDir));
    // Both scenes create their own GameProgress, so each change of scene brings a second instance
    // beside the one that lived on.
    for (const char* name : {"menu", "game"})
      engine->RegisterScene(
          name, [](eng::Scene& scene) { scene.CreateObject("GameProgress")->AddComponent<GameProgress>(); });
    // Set to 30 so that the 60 found later must come from the component's start.
    engine->GetClock().SetTargetFrameRate(30);
    engine->LoadSceneNow("menu");
  }
  GameProgress* Progress() const { return engine->GetScene().FindComponent<GameProgress>("GameProgress"); }
  eng::PreferenceStore& Store() const { return engine->GetPrefs(); }

  // Pointers from Progress() and the reference from Store() are good only while this engine lives.
  std::unique_ptr<eng::Engine> engine;
};

// Looks at every object, as a search by name would return one match and not show a duplicate; the
// IsAlive test leaves out removed objects still in the list.
size_t LiveInstances(const eng::Scene& scene) {
  size_t n = 0;
  for (const auto& object : scene.Objects())
    if (object->IsAlive() && object->GetComponent<GameProgress>()) ++n;
  return n;
}

class StartUp : public ::testing::Test {
 protected:
  // Declared before path, whose initialiser reads dir.path.
  test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
};

TEST_F(StartUp, TheFirstStartInitialisesTheStoreOfTheEngine) {
  AppRun run(path);
  ASSERT_NE(run.Progress(), nullptr);
  EXPECT_EQ(GameProgress::Instance(*run.engine), run.Progress());
  EXPECT_TRUE(Shared(*run.engine).bObjectExists);
  EXPECT_EQ(run.Store().GetInt("run_count"), 1);
  EXPECT_EQ(run.Store().GetInt("sfx_status"), 1);
  EXPECT_TRUE(run.Store().HasKey("new_level_unlocked"));
  EXPECT_EQ(run.engine->GetClock().TargetFrameRate(), 60);
}

TEST_F(StartUp, TheNextStartCountsTheRunAndClearsTheUnlockEffect) {
  {
    // The block ends the first run before the second opens the same file.
    AppRun first(path);
    first.Progress()->SetNewLevelUnlocked(1);
    first.Progress()->AddTotalCoinsCollectedBy(-100);
  }
  AppRun second(path);
  EXPECT_EQ(second.Store().GetInt("run_count"), 2);
  // The fallback -1 tells a stored 0 from a missing key.
  EXPECT_EQ(second.Store().GetInt("new_level_unlocked", -1), 0);
  EXPECT_EQ(second.Progress()->GetTotalCoinsCollected(), 400);
}

TEST_F(StartUp, OneInstanceLivesThroughSceneChangesAndLaterOnesRemoveThemselves) {
  AppRun run(path);
  GameProgress* first = run.Progress();
  for (const char* scene : {"game", "menu", "game"}) {
    run.engine->LoadSceneNow(scene);
    // A frame runs before the count, so that a new instance has had the chance to remove itself.
    run.engine->Frame(test::kFrame);
    EXPECT_EQ(run.Progress(), first) << scene;
    EXPECT_EQ(GameProgress::Instance(*run.engine), first) << scene;
    EXPECT_EQ(LiveInstances(run.engine->GetScene()), 1u) << scene;
  }
  EXPECT_EQ(run.Store().GetInt("run_count"), 1) << "later instances do not count a run";
}

TEST_F(StartUp, EveryEngineGetsItsOwnInstanceEvenWhileAnotherRuns) {
  // Headless runs and the level checker's threads run several engines in one process.
  test::TestEngine engines[2];
  // The first engine is still alive when the second starts, so an instance kept per process would
  // make the second pass fail.
  for (int run = 0; run < 2; ++run) {
    test::TestEngine& engine = engines[run];
    engine->RegisterScene("menu",
                          [](eng::Scene& scene) { scene.CreateObject("GameProgress")->AddComponent<GameProgress>(); });
    engine->LoadSceneNow("menu");
    GameProgress* progress = engine.scene().FindComponent<GameProgress>("GameProgress");
    ASSERT_NE(progress, nullptr) << run;
    EXPECT_EQ(GameProgress::Instance(*engine), progress) << run;
    EXPECT_TRUE(Shared(*engine).bObjectExists) << run;
    // Each engine has its own store: a shared one would have counted 2 on the second pass.
    EXPECT_EQ(engine->GetPrefs().GetInt("run_count"), 1) << run;
  }
  EXPECT_NE(GameProgress::Instance(*engines[0]), GameProgress::Instance(*engines[1]));
}

}  // namespace
}  // namespace lk
