/*
 * Turns a parsed level file into the model the solver plays on, with the geometry worked out
 * beforehand. CompileLevel fills the battery slots, then reads the records into cells, masks and
 * lists, and last derives tables from them, so the order of these steps matters. The tables hold,
 * for each charge and cell, what happens to a charge resting there and what catches it on a step
 * to a neighbour. They come from the same distance tests that are offered to callers for free
 * paths and swept areas. A level that breaks a rule comes back with an error text and a model that
 * may be half filled.
 */
#include "tools/solver/LevelModel.h"

#include <algorithm>

namespace lk::solver {

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

/// The battery slots: lane, axis and the sense that pushes away from the battery.
struct SlotShape {
  // Bounds are inclusive and count from 1, columns before rows. Lanes with dir 2 span all rows and
  // those with dir 1 all columns, so dir names the axis of the push.
  int left, right, top, bottom, dir, away;
};

// The position in the list is the slot number, which also picks the colour and volts from the
// level file, so the order must not change. Grid type 1 has eight slots on six rows; any other
// type has ten on nine rows.
std::vector<SlotShape> SlotShapes(int gridType) {
  if (gridType == 1)
    return {{1, 3, 1, 6, 2, 1},  {4, 6, 1, 6, 2, 1},  {1, 3, 1, 6, 2, -1}, {4, 6, 1, 6, 2, -1},
            {1, 6, 1, 3, 1, 1},  {1, 6, 4, 6, 1, 1},  {1, 6, 1, 3, 1, -1}, {1, 6, 4, 6, 1, -1}};
  return {{1, 3, 1, 9, 2, 1}, {4, 6, 1, 9, 2, 1}, {1, 3, 1, 9, 2, -1}, {4, 6, 1, 9, 2, -1}, {1, 6, 1, 3, 1, 1},
          {1, 6, 4, 6, 1, 1}, {1, 6, 7, 9, 1, 1}, {1, 6, 1, 3, 1, -1}, {1, 6, 4, 6, 1, -1}, {1, 6, 7, 9, 1, -1}};
}

}  // namespace

// Gives the neighbour cells of (r, c) that lie towards (r2, c2). A slanted direction yields two,
// the one beside and the one above or below, with the flag set: from (2, 3) towards (5, 1) they
// are (2, 2) and (3, 3). A straight one yields a single cell: from (2, 3) towards (2, 6) it is (2,
// 4).
DisconnectCells CellsTowards(int r, int c, int r2, int c2) {
  const int sc = c < c2 ? 1 : -1, sr = Sign(r2 - r);
  DisconnectCells d;
  if (c != c2 && r != r2) {
    d = {static_cast<int8_t>(r), static_cast<int8_t>(c + sc), static_cast<int8_t>(r + sr), static_cast<int8_t>(c), true};
  } else if (c != c2) {
    d.row1 = static_cast<int8_t>(r), d.col1 = static_cast<int8_t>(c + sc);
  } else {
    d.row1 = static_cast<int8_t>(r + sr), d.col1 = static_cast<int8_t>(c);
  }
  return d;
}

namespace {

/// Where a like field pushes a charge resting on (row, col): straight away from the lone charge,
/// sideways along the edge when the board ends; kNoCell when it cannot be moved at all.
uint8_t PushDestination(const LevelModel& m, const LoneCharge& lone, int row, int col) {
  // The signs give one step away from the lone charge, slanted when both differ: a field at (3, 3)
  // sends a charge on (3, 4) to (3, 5).
  const int a = Sign(row - RowOf(lone.cell)), b = Sign(col - ColOf(lone.cell));
  int r = row + a, c = col + b;
  const bool rowOk = r >= 1 && r <= m.rows, colOk = c >= 1 && c <= kColumns;
  if (rowOk && colOk) return static_cast<uint8_t>(CellIndex(r, c));
  // The push leaves the board by row, so the charge stays in its row. Pushed from (1, 3) by a
  // field at (2, 3) it goes to (1, 4), or one column back if the next is off the board. A slanted
  // push keeps its own column step.
  if (colOk) {
    if (b == 0) c = c + 1 > kColumns ? c - 1 : c + 1;
    return c >= 1 ? static_cast<uint8_t>(CellIndex(row, c)) : kNoCell;
  }
  // The same for a push that leaves by column: the row changes instead, the next one first.
  if (rowOk) {
    if (a == 0) r = r + 1 > m.rows ? r - 1 : r + 1;
    return r >= 1 ? static_cast<uint8_t>(CellIndex(r, col)) : kNoCell;
  }
  // Both ways are closed in a corner, as for a charge on (1, 1) with the field at (2, 2).
  return kNoCell;
}

// Returns false so that a caller can record the error and leave in one statement.
bool Fail(CompileResult& result, const std::string& what) {
  result.error = result.model.name + ": " + what;
  return false;
}

// Reads the records in one pass, in file order, and the order counts: the first of several
// conductors on a cell wins, and the bulb must come before its node. Keywords without a branch
// here are passed over.
bool ReadRecords(const LevelFile& file, CompileResult& result) {
  LevelModel& m = result.model;
  int charges = 0;
  bool bulb = false;
  std::array<bool, kMaxCells> conductorSet{}, semiconductorSet{};
  auto cellOf = [](const LevelRecord& r, int i) { return static_cast<uint8_t>(CellIndex(r.Int(i), r.Int(i + 1))); };
  // A blocker may overhang the edge: a BLOCKER_4 at row 6 of a six-row board also names row 7.
  // Those cells are dropped, since the mask has bits only for cells of the board.
  auto block = [&](int row, int col) {
    if (m.OnBoard(row, col)) m.blocked |= 1ull << CellIndex(row, col);
  };
  for (const LevelRecord& r : file.records) {
    const std::string& k = r.keyword;
    // The first CHARGE is the red one; a later one sets the blue start.
    if (k == "CHARGE") {
      (charges++ == 0 ? m.redStart : m.blueStart) = cellOf(r, 1);
    } else if (k == "BULB") {
      m.bulbCell = cellOf(r, 0);
      bulb = true;
    } else if (k == "NODE") {
      if (m.nodes.size() == kMaxNodes) return Fail(result, "more than " + std::to_string(kMaxNodes) + " nodes");
      NodeInfo n{cellOf(r, 0), static_cast<int8_t>(r.Int(2)), static_cast<int8_t>(r.Int(3)),
                 static_cast<int8_t>(r.Int(4)), static_cast<int8_t>(r.Int(5))};
      // nodeAt holds a single index per cell, so a second node would hide the first.
      if (m.nodeAt[n.cell] != kNoCell) return Fail(result, "two nodes share the cell of line " + std::to_string(r.line));
      m.nodeAt[n.cell] = static_cast<uint8_t>(m.nodes.size());
      // Only a node read after the BULB record can match, because the bulb's cell is unknown until
      // then.
      if (bulb && n.cell == m.bulbCell && m.bulbNode < 0) m.bulbNode = static_cast<int>(m.nodes.size());
      m.nodes.push_back(n);
    } else if (k == "BLOCKER_2") {
      block(r.Int(0), r.Int(1));
      block(r.Int(2), r.Int(3));
    } else if (k == "BLOCKER_4") {
      for (int dr = 0; dr < 2; ++dr)
        for (int dc = 0; dc < 2; ++dc) block(r.Int(0) + dr, r.Int(1) + dc);
    } else if (k == "COLLECTABLE_COLORED") {
      int color = r.Int(2);
      if (color < 1 || color > 3) continue;  // coins and volts never appear; mementos do not count
      if (m.stars.size() == kMaxStars) return Fail(result, "more than " + std::to_string(kMaxStars) + " stars");
      m.stars.push_back({cellOf(r, 0), static_cast<uint8_t>(color)});
    } else if (k == "BUTTON_CAGE") {
      m.hasCage = true;
      m.buttonCell = cellOf(r, 0);
      if (m.OnBoard(r.Int(2), r.Int(3))) m.cageCells |= 1ull << CellIndex(r.Int(2), r.Int(3));
      m.cagedColor = static_cast<uint8_t>(r.Int(4) == 1 ? 1 : 2);
    } else if (k == "CAGE_ONLY") {
      m.cageCells |= 1ull << cellOf(r, 0);
    } else if (k == "LONE_CHARGE_STATIC" || k == "LONE_CHARGE_VARY_FIELD") {
      // A static field gets equal reaches, which is how RestAt tells it from a swinging one. The
      // two strengths of a swinging field may stand in either order.
      float s1 = r.Float(3), s2 = k == "LONE_CHARGE_STATIC" ? s1 : r.Float(4);
      LoneCharge lone{cellOf(r, 0), static_cast<uint8_t>(r.Int(2) == 1 ? 1 : 2), FieldReach(std::min(s1, s2)),
                      FieldReach(std::max(s1, s2)), CentreOf(cellOf(r, 0))};
      m.loneCells[lone.color] |= 1ull << lone.cell;
      m.lones.push_back(lone);
    } else if (k == "INSULATOR_STATIC") {
      // A still insulator is a lane of no length, so the distance tests need no second case.
      m.insulators.push_back({CentreOf(cellOf(r, 0)), CentreOf(cellOf(r, 0))});
    } else if (k == "INSULATOR_TWO_POINT") {
      // The whole lane counts as occupied at all times, so a path that crosses it is caught
      // wherever the insulator happens to be.
      m.insulators.push_back({CentreOf(cellOf(r, 0)), CellCentre(r.Int(2), r.Int(3))});
    } else if (k.starts_with("CONDUCTOR_") && k != "CONDUCTOR_FACE") {
      uint8_t cell = cellOf(r, 0);
      if (conductorSet[cell]) continue;  // the first conductor on a cell is the one that acts
      conductorSet[cell] = true;
      m.hasConductors = true;
      Transport& t = m.transport[cell];
      if (k == "CONDUCTOR_SINGLE") {
        t.conductor = Conductor::Single;
      } else if (k == "CONDUCTOR_BLOCKER") {
        t.conductor = Conductor::Blocker;
      } else if (k == "CONDUCTOR_TRANSLATOR") {
        t.conductor = Conductor::Translator;
        t.targetRow = static_cast<int8_t>(r.Int(2)), t.targetCol = static_cast<int8_t>(r.Int(3));
      } else {
        t.conductor = Conductor::Bender;
        t.benderRow = static_cast<int8_t>(r.Int(2)), t.benderCol = static_cast<int8_t>(r.Int(3));
        t.targetRow = static_cast<int8_t>(r.Int(4)), t.targetCol = static_cast<int8_t>(r.Int(5));
      }
    } else if (k == "SEMICONDUCTOR_SINGLE" || k == "SEMICONDUCTOR_BLOCKER" || k == "SEMICONDUCTOR_TRANSLATOR") {
      uint8_t cell = cellOf(r, 0);
      // As with conductors, the first one acts. The two kinds are tracked apart because one cell
      // may hold both.
      if (semiconductorSet[cell]) continue;
      semiconductorSet[cell] = true;
      m.hasSemiconductors = true;
      Transport& t = m.transport[cell];
      if (k == "SEMICONDUCTOR_SINGLE") {
        t.semiconductor = Semiconductor::Single;
      } else if (k == "SEMICONDUCTOR_BLOCKER") {
        t.semiconductor = Semiconductor::Blocker;
      } else {
        t.semiconductor = Semiconductor::Translator;
        t.exitRow = static_cast<int8_t>(r.Int(2)), t.exitCol = static_cast<int8_t>(r.Int(3));
        t.semiconductorDir = static_cast<uint8_t>(r.Int(4) == 1 ? 1 : 2);
      }
    }
  }
  // Searching such a board would be wasted, so it is refused here.
  if (m.bulbNode < 0) return Fail(result, "no node stands on the bulb's cell, so the level cannot be won");
  return true;
}

void BuildSlots(const LevelFile& file, LevelModel& m) {
  std::vector<SlotShape> shapes = SlotShapes(m.gridType);
  m.slotCount = static_cast<int>(shapes.size());
  for (int i = 0; i < m.slotCount; ++i) {
    const SlotShape& s = shapes[i];
    Slot& slot = m.slots[i];
    slot.color = static_cast<uint8_t>(file.batteryColors[i]);
    slot.volts = static_cast<int8_t>(file.batteryVolts[i]);
    slot.dir = static_cast<uint8_t>(s.dir);
    slot.away = static_cast<int8_t>(s.away);
    // Colour 3 marks a slot that cannot be tapped; the solver skips it.
    slot.tappable = slot.color != 3;
    // One bit per cell lets the solver test with a shift whether a charge is in the lane. Slot 0
    // of grid type 1 covers 3 columns by 6 rows, 18 bits.
    for (int row = s.top; row <= s.bottom; ++row)
      for (int col = s.left; col <= s.right; ++col) slot.lane |= 1ull << CellIndex(row, col);
  }
}

// Needs all records read, since the rest rules and catches depend on the full lists of insulators
// and lone charges.
void BuildTables(LevelModel& m) {
  for (size_t i = 0; i < m.nodes.size(); ++i)
    for (size_t j = 0; j < m.nodes.size(); ++j)
      if (i != j)
        m.towards[i][j] = CellsTowards(RowOf(m.nodes[i].cell), ColOf(m.nodes[i].cell), RowOf(m.nodes[j].cell),
                                       ColOf(m.nodes[j].cell));
  for (size_t s = 0; s < m.stars.size(); ++s) {
    // One bit per star, so three stars give 7; a win counts only when all these bits are set.
    m.allStars |= 1u << s;
    // Or-ed in, because several stars may share a cell.
    m.starsAt[m.stars[s].cell] |= 1u << s;
    for (int charge = 0; charge < 2; ++charge)
      if (m.StarFor(static_cast<int>(s), charge)) m.starsFor[charge] |= 1u << s;
  }
  // Column up, column down, row up, row down. This order is the last index of stepCatch, so its
  // readers must use the same.
  static constexpr int kStep[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (int charge = 0; charge < 2; ++charge) {
    for (int cell = 0; cell < m.cellCount; ++cell) {
      const Point p = CentreOf(cell);
      RestRule rule = RestAt(m, charge, p);
      m.pushedTo[charge][cell] = kNoCell;
      if (rule == kRestPushed) {
        // The first like field in list order acts (they all check on the same frames).
        for (const LoneCharge& lone : m.lones)
          if (lone.color == charge + 1 && Distance(p, lone.centre) < lone.maxReach) {
            m.pushedTo[charge][cell] = PushDestination(m, lone, RowOf(cell), ColOf(cell));
            break;
          }
        // After this line a cell marked kRestPushed is sure to have a destination.
        if (m.pushedTo[charge][cell] == kNoCell) rule = kRestUncertain;  // held in the field, never let go
      }
      m.rest[charge][cell] = rule;
      for (int d = 0; d < 4; ++d) {
        int row = RowOf(cell) + kStep[d][0], col = ColOf(cell) + kStep[d][1];
        m.stepCatch[charge][cell][d] = static_cast<uint8_t>(
            m.OnBoard(row, col) ? PathCatch(m, charge, p, CellCentre(row, col)) : Catch::None);
      }
    }
  }
}

}  // namespace

// Tests the straight way from a to b; equal points test a resting place. Insulators come first, so
// they are the answer when both kinds would catch. A lone charge of the other colour catches
// within its full reach, one of the same colour only within kLoneKill.
Catch PathCatch(const LevelModel& m, int charge, Point a, Point b) {
  for (const InsulatorLane& lane : m.insulators)
    if (SegmentSegmentDistance(a, b, lane.from, lane.to) < kInsulatorCatch) return Catch::Insulator;
  for (const LoneCharge& lone : m.lones) {
    float d = SegmentPointDistance(a, b, lone.centre);
    if (d < kLoneKill || (lone.color != charge + 1 && d < lone.maxReach)) return Catch::LoneCharge;
  }
  return Catch::None;
}

// The rules of PathCatch for a whole triangle instead of a line. The lone charge's centre is
// passed twice, as a segment of no length.
Catch AreaCatch(const LevelModel& m, int charge, Point a, Point b, Point c) {
  for (const InsulatorLane& lane : m.insulators)
    if (SegmentTriangleDistance(lane.from, lane.to, a, b, c) < kInsulatorCatch) return Catch::Insulator;
  for (const LoneCharge& lone : m.lones) {
    float d = SegmentTriangleDistance(lone.centre, lone.centre, a, b, c);
    if (d < kLoneKill || (lone.color != charge + 1 && d < lone.maxReach)) return Catch::LoneCharge;
  }
  return Catch::None;
}

// Uses the widest reach, so a swinging field counts even if it touches the path only at times.
bool PathNearLikeField(const LevelModel& m, int charge, Point a, Point b) {
  for (const LoneCharge& lone : m.lones)
    if (lone.color == charge + 1 && SegmentPointDistance(a, b, lone.centre) < lone.maxReach) return true;
  return false;
}

// Deadly is settled first, so the loop only has to weigh like fields. With reaches 1 and 2, a
// distance of 1.5 is uncertain, and a distance of exactly 2 is out of the field.
RestRule RestAt(const LevelModel& m, int charge, Point p) {
  if (PathCatch(m, charge, p, p) != Catch::None) return kRestDeadly;
  int inReach = 0;
  bool uncertain = false, anyVarying = false;
  for (const LoneCharge& lone : m.lones) {
    if (lone.color != charge + 1) continue;
    float d = Distance(p, lone.centre);
    if (d >= lone.maxReach) continue;
    ++inReach;
    anyVarying = anyVarying || lone.minReach != lone.maxReach;
    uncertain = uncertain || d >= lone.minReach;  // a swinging field reaches here only at times
  }
  // Beyond this point at least one like field acts. Several static ones still give a sure push, as
  // BuildTables takes the first in the list.
  if (inReach == 0) return kRestFree;
  // Two fields checking on different frames race each other for the charge.
  if (uncertain || (inReach > 1 && anyVarying)) return kRestUncertain;
  return kRestPushed;
}

// Callers must look at the error before using the model.
CompileResult CompileLevel(const LevelFile& file, const std::string& name) {
  CompileResult result;
  LevelModel& m = result.model;
  m.name = name;
  if (!file.error.empty()) {
    result.error = file.error;
    return result;
  }
  m.gridType = file.gridType;
  m.rows = file.gridType == 1 ? 6 : 9;
  m.cellCount = m.rows * kColumns;
  // Must come before the records are read: the check for two nodes on a cell takes anything but
  // kNoCell as a node's index.
  m.nodeAt.fill(kNoCell);
  BuildSlots(file, m);
  if (!ReadRecords(file, result)) return result;
  BuildTables(m);
  // Anything but a free rest is refused, uncertain ones too, because the charge could move before
  // the first tap. The check reads the rest table, so it follows BuildTables.
  for (int charge = 0; charge < 2; ++charge)
    if (m.rest[charge][charge == 0 ? m.redStart : m.blueStart] != kRestFree)
      return Fail(result, std::string(charge == 0 ? "the red" : "the blue") +
                              " charge starts where an insulator or a field acts on it"),
             result;
  return result;
}

}  // namespace lk::solver
