#include "editor/PaletteDock.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace lk {

void PaletteDock::LateUpdate() {
  eng::Camera* camera = engine().MainCamera();
  if (!camera) return;
  // The template's buttons sit around its origin: two rows 1.45 apart, 1.3 tall.
  gameObject().SetPosition({0, -camera->OrthographicSize() + HEIGHT * 0.5f, 0});
}

}  // namespace lk
