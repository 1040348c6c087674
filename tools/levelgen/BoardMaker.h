// Random boards for the level generator: a grid, the two charges, batteries, the string over its
// nodes and the pieces asked for, laid out the way a level file describes them (no stars yet).
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "editor/LevelWriter.h"

namespace lk::levelgen {

/// The pieces a generated level is built around.
enum Piece : uint32_t {
  kNodes = 1u << 0,
  kBlockers = 1u << 1,
  kVolts = 1u << 2,
  kProps = 1u << 3,
  kInsulator = 1u << 4,
  kPatrol = 1u << 5,
  kConductor = 1u << 6,
  kTranslator = 1u << 7,
  kBender = 1u << 8,
  kConductorBlocker = 1u << 9,
  kSemiconductor = 1u << 10,
  kSemiconductorTranslator = 1u << 11,
  kSemiconductorBlocker = 1u << 12,
  kLoneCharge = 1u << 13,
  kSwingingField = 1u << 14,
  kCage = 1u << 15,
};

/// The names on the command line, in the order above.
const std::vector<std::pair<Piece, const char*>>& PieceNames();
/// Reads "nodes,blockers,insulator"; false with the unknown name in `error`.
bool ReadPieces(const std::string& list, uint32_t& pieces, std::string& error);

struct BoardRecipe {
  int grid = 1;  ///< 1 the 6 x 6 board, 2 the 6 x 9 board
  uint32_t pieces = 0;
};

/// A random board with the recipe's pieces; the string and every piece on distinct cells.
LevelDescription MakeBoard(const BoardRecipe& recipe, std::mt19937& rng);

/// The same board without the pieces of one kind (to see whether they matter).
LevelDescription WithoutPieces(const LevelDescription& board, Piece piece);

}  // namespace lk::levelgen
