/*
 * Draws the editor's controls over a game scene that test-plays a level. AddEditorPlayControls
 * attaches the component, hands it the Game and gives that Game the red dot, shown only if hints
 * are being recorded. Update then picks its label from the editor's flags, recording before
 * simulation, and keeps the dot in place. Without an EditorTool neither does anything.
 */
#include "editor/EditorPlayControls.h"

#include "board/Game.h"
#include "editor/EditorTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/imgui/DebugUi.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"

namespace lk {

void EditorPlayControls::Update() {
  EditorTool* editor = EditorTool::Instance(engine());
  if (!editor || !m_gameScript) return;
  eng::DebugUi ui(engine());
  const eng::Color amber{1.0f, 0.82f, 0.23f, 1};
  if (editor->m_hintsRecording)
    ui.Label("REC  Battery Taps  : " + std::to_string(editor->m_hintsTotalTapCount), {150, 20},
             {1.0f, 0.45f, 0.45f, 1});
  else if (editor->m_simulation)
    ui.Label("Playing the level's hints", {150, 20}, amber);
  else
    ui.Label("Test play: " + editor->m_strLevelFile, {150, 20}, amber);
  if (ui.Button("Back to Editor", {10, 12, 130, 34})) m_gameScript->LoadEditorScene();

  // The red dot sits in the view's top left corner.
  if (eng::GameObject* dot = m_gameScript->RecordingDot().get())
    if (eng::Camera* camera = engine().MainCamera()) {
      // Half the view's height; times the aspect it is half the width. With 5 and an aspect of 1.5
      // the dot lands at (-6.7, 2.8).
      float half = camera->OrthographicSize();
      dot->SetPosition({-half * camera->Aspect() + 0.8f, half - 2.2f, 0});
    }
}

void AddEditorPlayControls(eng::Scene& scene, Game& game) {
  EditorTool* editor = EditorTool::Instance(scene.GetEngine());
  if (!editor) return;
  scene.CreateObject("EditorPlayControls")->AddComponent<EditorPlayControls>()->m_gameScript = game.RefTo<Game>();
  eng::Resources& resources = scene.GetEngine().GetResources();
  eng::GameObject* dot = resources.Instantiate(scene, "PrefabsEditor/red_dot", {0, 0, 0});
  if (!dot) return;
  game.SetRecordingDot(*dot);
  dot->SetActive(editor->m_hintsRecording);
}

}  // namespace lk
