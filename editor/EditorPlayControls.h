// The editor's controls inside the game scene while it test-plays a level: the way back to the
// editor, and, while hints are being recorded, a red dot and the count of recorded taps.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Scene;
}

namespace lk {

class Game;

class EditorPlayControls : public eng::Component {
 public:
  eng::Ref<Game> m_gameScript;
  void Update() override;
};

/// Adds the test play's controls to a game scene opened from the editor; nothing without an editor.
void AddEditorPlayControls(eng::Scene& scene, Game& game);

}  // namespace lk
