// The text of a level file as the editor writes it: a level description in, the exact bytes out.
// Records come in a fixed order, each ends with "," and CR LF, and HINTS comes last.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lk {

/// Every value a level file holds, grouped by record kind; list order is file order.
struct LevelDescription {
  struct LoneStatic {
    int row, col, color;
    float strength;
  };
  struct LoneVary {
    int row, col, color;
    float strengthStart, strengthEnd;
  };
  struct Placed {
    float x, y, angle;
  };
  struct Body {
    float x, y, angle;
    int type;
  };
  struct InsulatorVary {
    int row, col, targetRow, targetCol;
    float speed, waitTime;
  };

  int gridType = 1;
  std::vector<std::array<int, 3>> charges;  ///< colour, row, column
  std::vector<int> batteryColors;
  std::vector<int> batteryVolts;
  std::array<int, 2> bulb{};                ///< row, column
  std::vector<std::array<int, 6>> nodes;    ///< row, column, red row, red column, blue row, blue column
  std::vector<std::array<int, 4>> blockers2;
  std::vector<std::array<int, 2>> blockers4;
  std::vector<std::array<int, 4>> collectables;  ///< row, column, colour, points
  std::optional<std::array<int, 5>> buttonCage;  ///< button row, column, cage row, column, colour
  std::vector<std::array<int, 3>> cagesOnly;
  std::vector<std::array<int, 6>> emptyNodes;
  std::vector<LoneStatic> loneStatics;
  std::vector<LoneVary> loneVaries;
  std::vector<std::array<int, 2>> conductorSingles;
  std::vector<std::array<int, 4>> conductorFillers;      ///< row, column, angle, type
  std::vector<std::array<int, 5>> conductorTranslators;  ///< row, column, target row, column, angle
  std::vector<std::array<int, 7>> conductorBenders;      ///< row, column, bender row, column, target row, column, angle
  std::vector<Placed> conductorFaces;
  std::vector<std::array<int, 2>> semiconductorSingles;
  std::vector<std::array<int, 2>> semiconductorFillers;
  std::vector<std::array<int, 5>> semiconductorTranslators;  ///< row, column, target row, column, dir
  std::vector<Body> semiconductorBodies;
  std::vector<std::array<int, 2>> insulatorStatics;
  std::vector<InsulatorVary> insulatorVaries;
  /// Recorded hints (battery index, tap count); when empty, hintsLineFromFile is written instead.
  std::vector<std::pair<int, int>> hints;
  /// The HINTS line of the file the level was loaded from, without its line end ("" for none).
  std::string hintsLineFromFile;
};

/// The level file's text, byte for byte.
std::string WriteLevelFile(const LevelDescription& level);

/// A real number in its shortest form that reads back as the same float ("0.5", "1", "-4.5").
std::string FormatReal(float value);

}  // namespace lk
