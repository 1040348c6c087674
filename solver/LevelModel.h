// The board of one level as the solver sees it: every piece reduced to cells, bit masks and the
// few distances that matter, compiled once from the records the game's own parser reads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/LevelFile.h"
#include "board/Rules.h"
#include "solver/Geometry.h"

namespace lk::solver {

constexpr int kColumns = BOARD_COLUMNS;
constexpr int kMaxCells = MAX_BOARD_ROWS * kColumns;
constexpr int kMaxSlots = MAX_BATTERY_SLOTS;
constexpr int kMaxNodes = 14;
constexpr int kMaxStars = 16;
constexpr uint8_t kNoCell = 255;

/// A cell index counts row-major from 0 at (1,1); rows and columns stay 1-based as in the game.
constexpr int CellIndex(int row, int col) { return (row - 1) * kColumns + (col - 1); }
constexpr int RowOf(int cell) { return cell / kColumns + 1; }
constexpr int ColOf(int cell) { return cell % kColumns + 1; }
inline Point CentreOf(int cell) {
  static constexpr auto kCentres = [] {
    std::array<Point, kMaxCells> centres{};
    for (int i = 0; i < kMaxCells; ++i) centres[i] = CellCentre(RowOf(i), ColOf(i));
    return centres;
  }();
  return kCentres[cell];
}

/// What stands on a cell that a push would carry a charge onto (the first piece of each list).
enum class Conductor : uint8_t { None, Single, Translator, Bender, Blocker };
enum class Semiconductor : uint8_t { None, Single, Translator, Blocker };

struct Transport {
  Conductor conductor = Conductor::None;
  int8_t targetRow = 0, targetCol = 0;  ///< translator and bender: where the ride sets the charge down
  int8_t benderRow = 0, benderCol = 0;
  Semiconductor semiconductor = Semiconductor::None;
  int8_t exitRow = 0, exitCol = 0;  ///< translator semiconductor: its target cell
  uint8_t semiconductorDir = 0;     ///< translator semiconductor: the one battery axis it takes
};

struct Slot {
  uint8_t color = 3;  ///< 1 red, 2 blue, 3 prop
  int8_t volts = -1;
  uint8_t dir = 1;        ///< 1 pushes along rows, 2 along columns
  int8_t away = 1;        ///< the push that repels: +1 towards higher columns or rows
  bool tappable = false;  ///< props have no tappable area
  uint64_t lane = 0;      ///< cells whose charges it acts on
};

struct LoneCharge {
  uint8_t cell;
  uint8_t color;             ///< 1 red, 2 blue
  float minReach, maxReach;  ///< scene units from its centre; equal for a static field
  Point centre;
};

/// An insulator and the ground it can cover: one point, or the whole lane of a patrol.
struct InsulatorLane {
  Point from, to;
};

struct NodeInfo {
  uint8_t cell;
  int8_t redRow, redCol, blueRow, blueCol;  ///< disconnect cells as the level file gives them
};

/// The cells that unhook a node, towards a neighbouring node of the string.
struct DisconnectCells {
  int8_t row1 = 0, col1 = 0, row2 = 0, col2 = 0;
  bool diagonal = false;
};

/// The cells that unhook a node at (row, col) towards a neighbour at (row2, col2), as the string
/// computes them when the node is picked up: the step that lets the string run straight past it.
DisconnectCells CellsTowards(int row, int col, int row2, int col2);

struct Star {
  uint8_t cell;
  uint8_t color;  ///< 1 red star, 2 blue star, 3 general star
};

/// What a battery's push does to a charge on a cell, where the board and the cage alone decide
/// it: nothing (outside its lane), a bump, or a one-cell move onto a free cell with nothing on
/// the way; any other push (a piece on the target cell, a field or an insulator near it) is
/// played out in full.
enum class UnitStep : uint8_t { Outside, Bump, Move, Other };

struct UnitStepRule {
  std::array<UnitStep, 2> step{};  ///< with the cage shut, and open (alike on a board without one)
  uint8_t to = 0;                  ///< Move: the cell it ends on
};

struct LevelModel {
  std::string name;
  int gridType = 1;
  int rows = 6;
  int cellCount = 36;
  int slotCount = 8;
  std::array<Slot, kMaxSlots> slots{};
  /// Per cell: the battery slots whose lanes cover it (bit i for slot i).
  std::array<uint32_t, kMaxCells> lanesOver{};
  uint8_t redStart = 0, blueStart = 0;
  uint8_t bulbCell = 0;
  int bulbNode = -1;

  uint64_t blocked = 0;
  /// Cells holding a lone charge of each colour (index 1 red, 2 blue): a push never enters them.
  std::array<uint64_t, 3> loneCells{};
  std::vector<LoneCharge> lones;
  std::vector<InsulatorLane> insulators;

  bool hasCage = false;
  uint8_t buttonCell = 0;
  uint8_t cagedColor = 0;
  uint64_t cageCells = 0;

  std::array<Transport, kMaxCells> transport{};
  bool hasConductors = false, hasSemiconductors = false;

  std::vector<NodeInfo> nodes;                                              ///< in string order, red end first
  std::array<uint8_t, kMaxCells> nodeAt{};                                  ///< node index on a cell, or kNoCell
  std::array<std::array<DisconnectCells, kMaxNodes>, kMaxNodes> towards{};  ///< [node][neighbour]

  std::vector<Star> stars;
  uint32_t allStars = 0;
  std::array<uint32_t, 2> starsFor{};         ///< the stars each charge can pick up
  std::array<uint32_t, kMaxCells> starsAt{};  ///< the stars lying on each cell

  /// Per charge (0 red, 1 blue) and cell: what a charge resting there meets (see RestRule).
  std::array<std::array<uint8_t, kMaxCells>, 2> rest{};
  /// Per charge and cell: where the field of a like lone charge pushes a charge resting there.
  std::array<std::array<uint8_t, kMaxCells>, 2> pushedTo{};
  /// Per charge, cell and direction (0 right, 1 left, 2 down, 3 up): what catches a one-cell move.
  std::array<std::array<std::array<uint8_t, 4>, kMaxCells>, 2> stepCatch{};
  /// Per node: the cells whose centres lie beyond the string's breaking length from the node's.
  std::array<uint64_t, kMaxNodes> beyondString{};
  /// Per charge, cell and battery slot: the push when it is a plain one (see UnitStep).
  std::array<std::array<std::array<UnitStepRule, kMaxSlots>, kMaxCells>, 2> unitSteps{};

  bool OnBoard(int row, int col) const { return row >= 1 && row <= rows && col >= 1 && col <= kColumns; }
  bool StarFor(int star, int charge) const { return stars[star].color == 3 || stars[star].color == charge + 1; }
};

/// What a charge finds on a cell where it would rest.
enum RestRule : uint8_t {
  kRestFree = 0,
  kRestDeadly = 1,     ///< an insulator or an unlike field catches it
  kRestPushed = 2,     ///< a like field surely pushes it on (pushedTo says where)
  kRestUncertain = 3,  ///< a like field might or might not push it, or two fields compete
};

struct CompileResult {
  LevelModel model;
  std::string error;  ///< empty when the level is within what the model covers
};

/// Builds the model from the parsed file; refuses boards the model does not cover.
CompileResult CompileLevel(const LevelFile& file, const std::string& name);

/// The board as hint mode plays it: insulators and the lone charges' fields neither catch nor
/// push, while a lone charge still stops a push of its own colour onto its cell.
LevelModel HintModeModel(const LevelModel& model);

/// The field reach of a lone charge of this strength (in cells).
inline float FieldReach(float strength) { return 2 * strength + LONE_CHARGE_MAIN_RADIUS; }

/// What catches a charge.
enum class Catch : uint8_t { None, Insulator, LoneCharge };

/// A charge travelling from a to b is caught on the way: by an insulator or its patrol lane, by
/// an unlike field at its largest, or by touching a lone charge.
Catch PathCatch(const LevelModel& model, int charge, Point a, Point b);
/// The same for a charge that may be anywhere in the triangle abc (a move cut short and pushed on).
Catch AreaCatch(const LevelModel& model, int charge, Point a, Point b, Point c);
/// The path comes within the largest reach of a like field.
bool PathNearLikeField(const LevelModel& model, int charge, Point a, Point b);
/// The rest rule of any point (a cell centre or a half-cell step).
RestRule RestAt(const LevelModel& model, int charge, Point p);

}  // namespace lk::solver
