// The level editor's scene: its camera, the palette of piece buttons and the editor's controller
// (which, once made, lives on across scenes).
#pragma once

namespace eng {
class Scene;
}

namespace lk {

/// Builds the scene "editor".
void BuildEditorScene(eng::Scene& scene);

}  // namespace lk
