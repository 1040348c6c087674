// The string recorder: a snapshot of the two charges' cells and of the string's chain of nodes,
// taken at the level's start and at the start of every battery tap (before its first change of
// the board), so that a player who continues after a loss goes on from before the fatal tap.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class BoardForPieces;

class GameRecorder : public eng::Component {
 public:
  /// Records both cells and the chain red charge -> nodes -> blue charge as it is now.
  void RecordGame();
  /// Puts both charges back on their recorded cells at once and the string back on the recorded nodes.
  void RestoreRecordedGame();

  eng::Ref<BoardForPieces> m_gameScript;
  int m_blueRow = 0, m_blueCol = 0;
  int m_redRow = 0, m_redCol = 0;
  /// The recorded chain of the string from the red charge to the blue charge.
  std::vector<eng::Ref<eng::GameObject>> m_listNodeGO;
};

}  // namespace lk
