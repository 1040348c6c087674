// Test levels for the transport and the static pieces: the pieces' own art (templates, pictures,
// animators) beside the small tappable battery templates, without the characters' art, so the
// charges have no animator and a tap never waits for a charge's blend.
#pragma once

#include <string>

#include "board/Charge.h"
#include "tests/support/GameHarness.h"

namespace lk::test {

/// The asset folder described above (made once per test program).
const std::string& PieceArtDir();

/// Location 1, level 1, with the pieces' art.
LevelSetup WithPieceArt(int location = 1);

/// A 6 x 6 level: red and blue on the cells given ("row,col"), the bulb and its node at (4,4),
/// every battery endless unless told. Batteries by slot: 0, 1 top; 2, 3 bottom; 4, 5 left; 6, 7 right.
std::string BoardLevel(const std::string& red, const std::string& blue, const std::string& colors,
                       const std::string& extraRecords = "", const std::string& volts = "-1,-1,-1,-1,-1,-1,-1,-1");

/// Battery colours of the small board by slot (1 red, 2 blue): red at the top (slots 0, 1), at the
/// bottom right (3) and at the left of rows 1-3 (4); blue at the bottom left (2), the left of rows
/// 4-6 (5) and on the whole right side (6, 7).
inline const std::string kRedLeftTop = "1,1,2,1,1,2,2,2";

inline std::pair<int, int> Cell(const Charge& c) { return {c.m_row, c.m_col}; }

}  // namespace lk::test
