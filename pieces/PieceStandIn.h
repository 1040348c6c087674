// A board piece whose template is missing (a test level played without art) still needs a place
// on the board: the enemies measure their distance to the charges from their scene object.
#pragma once

namespace lk {

class BoardPiece;

/// Gives the piece a bare scene object of this name on its cell when it has none.
void EnsureStandInObject(BoardPiece& piece, const char* name);

}  // namespace lk
