#include "scenes/GameScene.h"

#include "board/Game.h"
#include "editor/EditorPlayControls.h"
#include "editor/EditorTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "pieces/AmbientChargePulse.h"
#include "pieces/AmbientInsect.h"
#include "pieces/AmbientPulsar.h"
#include "pieces/BatteryBlinker.h"
#include "pieces/ConductorCreator.h"
#include "pieces/GameRecorder.h"
#include "pieces/Hints.h"
#include "pieces/InsulatorCreator.h"
#include "pieces/SemiconductorCreator.h"
#include "pieces/StarAnimator.h"
#include "progress/GameProgress.h"
#include "rewards/InApp.h"
#include "scenes/EditorScene.h"
#include "scenes/GameComponents.h"
#include "scenes/MenuScene.h"
#include "screens/MenuIngame.h"
#include "text_audio/AudioManagerIngame.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

namespace {

/// The guide of the first levels: six tiles on one line, centred on their parent.
void CreateTilesGuide(eng::Scene& scene, Game& game) {
  eng::GameObject* parent = scene.GetEngine().GetResources().Instantiate(scene, "Prefabs/Misc/tiles_color");
  if (!parent) return;
  parent->SetActive(false);
  game.SetTileGuide(*parent);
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
  game.SetChargerPlug(*plug);
}

/// The hint player, the string recorder and the star animator that the board works with.
void CreateHintsAndRecorder(eng::Scene& scene, Game& game) {
  scene.CreateObject("Hints")->AddComponent<Hints>();
  auto* recorder = scene.CreateObject("GameRecorder")->AddComponent<GameRecorder>();
  recorder->m_gameScript = game.RefTo<Game>();
  game.SetRecorder(recorder->RefTo<GameRecorder>());
  scene.CreateObject("StarAnimator")->AddComponent<StarAnimator>()->m_gameScript = game.RefTo<Game>();
}

/// An object from a template, or a bare one of the template's name when there is no art.
eng::GameObject* CreateFromTemplate(eng::Scene& scene, const std::string& path, eng::GameObject* parent = nullptr) {
  if (eng::GameObject* object = scene.GetEngine().GetResources().Instantiate(scene, path, {0, 0, 0}, 0, parent))
    return object;
  return scene.CreateObject(path.substr(path.rfind('/') + 1), parent);
}

/// The effects that keep the board alive: the random pulse of the string, each charge's pulses
/// towards the bulb (arrows in the first levels, glows later; the one that does not fit the level
/// removes itself) and the firefly.
void CreateAmbientEffects(eng::Scene& scene, Game& game) {
  CreateFromTemplate(scene, "Prefabs/Ambient/pulse")->AddComponent<Pulsar>()->m_gameScript = game.RefTo<Game>();
  for (int color : {1, 2}) {
    const bool red = color == 1;
    eng::GameObject* holder = scene.CreateObject(red ? "PulsarRed" : "PulsarBlue");
    game.SetPulsar(red, *holder);
    for (bool arrow : {true, false}) {
      std::string path = std::string("Prefabs/Ambient/") + (arrow ? "pulse_arrow_" : "pulse_") + (red ? "red" : "blue");
      auto* pulse = CreateFromTemplate(scene, path, holder)->AddComponent<Pulsar2>();
      pulse->m_gameScript = game.RefTo<Game>();
      pulse->m_color = color;
      pulse->m_bArrow = arrow;
    }
  }
  eng::GameObject* holder = scene.CreateObject("Insect");
  auto* insect = holder->AddComponent<Insect>();
  insect->m_gameScript = game.RefTo<Game>();
  insect->m_insectGO = CreateFromTemplate(scene, "Prefabs/Ambient/insect", holder)->Self();
}

}  // namespace

void EnsureGameProgress(eng::Scene& scene) {
  if (scene.FindAnywhere("GameProgress")) return;
  eng::GameObject* object = scene.CreateObject("GameProgress");
  scene.DontDestroyOnLoad(object);
  object->AddComponent<GameProgress>();
}

void BuildGameScene(eng::Scene& scene) {
  EnsureGameProgress(scene);
  eng::GameObject* camera = scene.CreateObject("Main Camera");
  camera->AddComponent<eng::Camera>();
  scene.CreateObject("AudioManagerIngame")->AddComponent<AudioManagerIngame>();
  scene.CreateObject("LocalisationManager")->AddComponent<LocalisationManager>();
  scene.CreateObject("MenuIngame")->AddComponent<MenuIngame>();
  scene.CreateObject("InApp")->AddComponent<InApp>();
  Game* game = scene.CreateObject("Game")->AddComponent<Game>();
  if (EditorTool* editor = EditorTool::Instance(scene.GetEngine()))
    game->SetTestPlay(editor->RefTo<TestPlay>());  // a test play from the editor
  CreateTilesGuide(scene, *game);
  CreateCharger(scene, *game);
  scene.CreateObject("BatteryBlinker")->AddComponent<BatteryBlinker>()->m_gameScript = game->RefTo<Game>();
  CreateHintsAndRecorder(scene, *game);
  CreateAmbientEffects(scene, *game);
  scene.CreateObject("ConductorCreator")->AddComponent<ConductorCreator>()->m_gameScript = game->RefTo<Game>();
  scene.CreateObject("SemiconductorCreator")->AddComponent<SemiconductorCreator>()->m_gameScript = game->RefTo<Game>();
  scene.CreateObject("InsulatorCreator")->AddComponent<InsulatorCreator>()->m_gameScript = game->RefTo<Game>();
  AddEditorPlayControls(scene, *game);
}

void RegisterScenes(eng::Engine& engine) {
  RegisterGameComponents(engine.GetResources());
  engine.RegisterScene("game", BuildGameScene);
  engine.RegisterScene("menu", BuildMenuScene);
  engine.RegisterScene("editor", BuildEditorScene);
}

}  // namespace lk
