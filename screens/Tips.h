// Tips: the loading tip shown on the curtain while a level loads, taken in turn.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lk {

class GameProgress;

class Tips : public eng::Component {
 public:
  static constexpr int MAX_TIPS = 8;

  eng::Ref<GameProgress> m_gameProgressScript;

  void Awake() override;
  /// Tip forcedTipNum (1 to 8), or with 0 the next one of the rotation 2, 3, 5, 6, 7, 2, ...
  /// (stored under "tip_number"); the text is in the player's language.
  std::string GetTip(int forcedTipNum);
  /// The rotation's step: the tip that follows the stored number.
  static int NextTipNumber(int stored);
};

}  // namespace lk
