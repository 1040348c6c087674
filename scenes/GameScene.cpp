#include "scenes/GameScene.h"

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "pieces/BatteryBlinker.h"
#include "engine/resources/Resources.h"
#include "progress/GameProgress.h"
#include "scenes/GameComponents.h"
#include "screens/MenuIngame.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

namespace {

/// The progress store's component lives once per process, on an object kept across scenes.
void EnsureGameProgress(eng::Scene& scene) {
  if (scene.FindAnywhere("GameProgress")) return;
  eng::GameObject* object = scene.CreateObject("GameProgress");
  scene.DontDestroyOnLoad(object);
  object->AddComponent<GameProgress>();
}

/// The guide of the first levels: six tiles on one line, centred on their parent.
void CreateTilesGuide(eng::Scene& scene, Game& game) {
  eng::GameObject* parent = scene.GetEngine().GetResources().Instantiate(scene, "Prefabs/Misc/tiles_color");
  if (!parent) return;
  parent->SetActive(false);
  game.m_tilesColorParent_GO = parent->Self();
  for (int i = 0; i < 6; ++i)
    if (eng::GameObject* tile = parent->FindChild("tile_" + std::to_string(i))) game.m_tilesColor_GO[i] = tile->Self();
}

/// The charger plug that follows the finger while a charger is dragged, with its crackling line.
void CreateCharger(eng::Scene& scene, Game& game) {
  eng::GameObject* plug = scene.GetEngine().GetResources().Instantiate(scene, "Prefabs/Misc/charger");
  if (!plug) {
    plug = scene.CreateObject("charger");
    auto* line = plug->AddComponent<eng::LineRenderer>();
    line->width = 0.15f;
    line->color = {1.0f, 0.9f, 0.3f, 1};
  }
  plug->SetActive(false);
  game.m_charger_GO = plug->Self();
  game.m_chargerLine = plug->GetComponentInChildren<eng::LineRenderer>();
}

}  // namespace

void BuildGameScene(eng::Scene& scene) {
  EnsureGameProgress(scene);
  eng::GameObject* camera = scene.CreateObject("Main Camera");
  camera->AddComponent<eng::Camera>();
  scene.CreateObject("AudioManagerIngame")->AddComponent<AudioManagerIngame>();
  scene.CreateObject("MenuIngame")->AddComponent<MenuIngame>();
  Game* game = scene.CreateObject("Game")->AddComponent<Game>();
  CreateTilesGuide(scene, *game);
  CreateCharger(scene, *game);
  scene.CreateObject("BatteryBlinker")->AddComponent<BatteryBlinker>()->m_gameScript = game;
}

void RegisterScenes(eng::Engine& engine) {
  RegisterGameComponents();
  engine.RegisterScene("game", BuildGameScene);
}

}  // namespace lk
