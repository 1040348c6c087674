// The speech pictures of the insulators: a growl, a puzzled "huh" and a laugh. Each is an effect
// template whose particles show the picture of the player's language (the word in a bubble,
// drawn by tools/textart); French shows the English pictures.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace lk {

class BoardForPieces;

struct InsulatorExpression {
  const char* effect;         ///< the effect template
  const char* pictureSuffix;  ///< appended to the language folder
};

inline constexpr InsulatorExpression kExpressionGrr{"InsulatorGrr", "/Game/InsulatorExpression02Fx"};
inline constexpr InsulatorExpression kExpressionHuh{"InsulatorHuh", "/Game/InsulatorExpression01Fx"};
inline constexpr InsulatorExpression kExpressionHaha{"InsulatorHaha", "/Game/InsulatorExpression03Fx"};

/// Creates the expression at a position with the picture of the stored language (when that
/// language has one; otherwise the effect keeps its own). Null when the effect does not exist.
eng::GameObject* ShowInsulatorExpression(BoardForPieces& game, const InsulatorExpression& expression,
                                         eng::Vec3 position);

}  // namespace lk
