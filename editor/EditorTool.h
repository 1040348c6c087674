// The level editor's controller. It survives scene changes; while it exists, the game scene
// runs as the editor's test play.
#pragma once

#include "engine/core/Component.h"

namespace lk {

class EditorTool : public eng::Component {
 public:
  /// The editor of this process, or null when the game runs without one.
  static EditorTool* instance;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void HintsRecordingStop() { m_hintsRecording = false; }

  bool m_hintsRecording = false;
  bool m_simulation = false;
};

}  // namespace lk
