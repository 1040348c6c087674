#include "scenes/EditorScene.h"

#include "editor/EditorTool.h"
#include "editor/PaletteDock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"

namespace lk {

void BuildEditorScene(eng::Scene& scene) {
  auto* camera = scene.CreateObject("Main Camera")->AddComponent<eng::Camera>();
  camera->SetBackgroundColor({0.07f, 0.07f, 0.1f, 1});
  if (eng::GameObject* palette =
          scene.GetEngine().GetResources().Instantiate(scene, "PrefabsEditor/palette", {0, 0, 0}))
    palette->AddComponent<PaletteDock>();
  // A controller that already exists (back from a test play) keeps the board; this one then goes.
  scene.CreateObject("EditorTool")->AddComponent<EditorTool>();
}

}  // namespace lk
