/*
 * Works out a translator's direction afresh at every placement, before the line is drawn.
 */
#include "editor/SemiconductorEditors.h"

namespace lk {

void SemiTransEditor::Place() {
  m_dir = m_col == m_targetCol ? 2 : 1;
  TargetPieceEditor::Place();
}

}  // namespace lk
