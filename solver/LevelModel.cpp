/*
 * Compiles a parsed level file into a LevelModel and answers what catches or pushes a charge at a
 * point, along a path or inside a triangle. CompileLevel sets the board size, fills the battery
 * slots, lets ModelBuilder take in the records one by one, and then has BuildTables derive the
 * lookup tables, which read everything gathered before them. The first problem is kept in the
 * result's error, and a level refused while its records are read has no tables. PathCatch and
 * RestAt serve both the tables and outside callers, so the two agree. HintModeModel reruns the
 * table step on a copy without insulators and lone charges.
 */
#include "solver/LevelModel.h"

#include <algorithm>

#include "board/LevelBuilder.h"

namespace lk::solver {

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

/// The battery slots: lane, axis and the sense that pushes away from the battery.
struct SlotShape {
  // The four bounds are 1-based and inclusive; dir 2 pushes from row to row, dir 1 from column to
  // column, and away is the signed step.
  int left, right, top, bottom, dir, away;
};

// The order here is the slot numbering: BuildSlots pairs entry i with the file's battery colour
// and volts i, so reordering the list would hand batteries the wrong lanes. The first entry, {1,
// 3, 1, 6, 2, 1}, covers columns 1 to 3 over six rows and repels towards higher rows.
std::vector<SlotShape> SlotShapes(int gridType) {
  if (gridType == 1)
    return {{1, 3, 1, 6, 2, 1}, {4, 6, 1, 6, 2, 1}, {1, 3, 1, 6, 2, -1}, {4, 6, 1, 6, 2, -1},
            {1, 6, 1, 3, 1, 1}, {1, 6, 4, 6, 1, 1}, {1, 6, 1, 3, 1, -1}, {1, 6, 4, 6, 1, -1}};
  // Any grid type other than 1 gets the ten slots of the nine-row board.
  return {{1, 3, 1, 9, 2, 1}, {4, 6, 1, 9, 2, 1}, {1, 3, 1, 9, 2, -1}, {4, 6, 1, 9, 2, -1}, {1, 6, 1, 3, 1, 1},
          {1, 6, 4, 6, 1, 1}, {1, 6, 7, 9, 1, 1}, {1, 6, 1, 3, 1, -1}, {1, 6, 4, 6, 1, -1}, {1, 6, 7, 9, 1, -1}};
}

}  // namespace

// A diagonal neighbour gives two cells, the column step first and the row step second: from (3,3)
// towards (1,5) they are (3,4) and (2,3). A straight neighbour gives one cell and leaves the
// second at (0,0), which is off the board.
DisconnectCells CellsTowards(int r, int c, int r2, int c2) {
  const int sc = c < c2 ? 1 : -1, sr = Sign(r2 - r);
  DisconnectCells d;
  if (c != c2 && r != r2) {
    d = {static_cast<int8_t>(r), static_cast<int8_t>(c + sc), static_cast<int8_t>(r + sr), static_cast<int8_t>(c),
         true};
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
  // Only the signs of the offsets count, so the step goes to one of the eight surrounding cells. A
  // charge at (5,4) with the lone charge at (3,3) goes to (6,5), although its offset is two rows
  // and one column.
  const int a = Sign(row - RowOf(lone.cell)), b = Sign(col - ColOf(lone.cell));
  int r = row + a, c = col + b;
  const bool rowOk = r >= 1 && r <= m.rows, colOk = c >= 1 && c <= kColumns;
  if (rowOk && colOk) return static_cast<uint8_t>(CellIndex(r, c));
  // The push leaves over the top or bottom edge, so the row stays. A push with no sideways part
  // slides to the right, or to the left from the last column: from (1,2) with the lone charge at
  // (2,2) it ends on (1,3).
  if (colOk) {
    if (b == 0) c = c + 1 > kColumns ? c - 1 : c + 1;
    return c >= 1 ? static_cast<uint8_t>(CellIndex(row, c)) : kNoCell;
  }
  if (rowOk) {
    if (a == 0) r = r + 1 > m.rows ? r - 1 : r + 1;
    return r >= 1 ? static_cast<uint8_t>(CellIndex(r, col)) : kNoCell;
  }
  // Both directions leave the board, which happens only in a corner; BuildTables turns this answer
  // into an uncertain rest.
  return kNoCell;
}

bool Fail(CompileResult& result, const std::string& what) {
  result.error = result.model.name + ": " + what;
  return false;
}

/// The solver's reading of each record: cells, masks and distances instead of pieces. The first
/// problem that puts a board outside what the model covers stops the reading.
class ModelBuilder : public LevelBuilder {
 public:
  // The builder keeps references to the result and to the model inside it, so the result has to
  // outlive the builder.
  explicit ModelBuilder(CompileResult& result) : m_result(result), m(result.model) {}

  bool NextRecord(int line) override {
    m_line = line;
    return m_result.error.empty();
  }
  void Build(const GridRecord&) override {}
  // Only the order of the records tells the charges apart: the first sets the red start, a later
  // one the blue start.
  void Build(const ChargeRecord& r) override { (m_charges++ == 0 ? m.redStart : m.blueStart) = CellOf(r.row, r.col); }
  void Build(const BulbRecord& r) override {
    m.bulbCell = CellOf(r.row, r.col);
    m_bulb = true;
  }
  void Build(const NodeRecord& r) override {
    // The towards and beyondString tables have room for kMaxNodes nodes, so a longer string must
    // be refused before it is stored.
    if (m.nodes.size() == kMaxNodes) return Fail("more than " + std::to_string(kMaxNodes) + " nodes");
    NodeInfo n{CellOf(r.row, r.col), static_cast<int8_t>(r.redRow), static_cast<int8_t>(r.redCol),
               static_cast<int8_t>(r.blueRow), static_cast<int8_t>(r.blueCol)};
    // This test relies on CompileLevel having filled nodeAt with kNoCell beforehand.
    if (m.nodeAt[n.cell] != kNoCell) return Fail("two nodes share the cell of line " + std::to_string(m_line));
    m.nodeAt[n.cell] = static_cast<uint8_t>(m.nodes.size());
    // The node is compared with a bulb that has already been read, so the bulb's record must come
    // before its node; otherwise bulbNode stays -1 and Finish refuses the level.
    if (m_bulb && n.cell == m.bulbCell && m.bulbNode < 0) m.bulbNode = static_cast<int>(m.nodes.size());
    m.nodes.push_back(n);
  }
  void Build(const EmptyNodeRecord&) override {}  // off the string: it never holds a charge
  void Build(const Blocker2Record& r) override {
    Block(r.row, r.col);
    Block(r.row2, r.col2);
  }
  // The record names the top left cell of a two by two square.
  void Build(const Blocker4Record& r) override {
    for (int dr = 0; dr < 2; ++dr)
      for (int dc = 0; dc < 2; ++dc) Block(r.row + dr, r.col + dc);
  }
  void Build(const CollectableColoredRecord& r) override {
    if (r.color < 1 || r.color > 3) return;  // coins and volts never appear; mementos do not count
    // The colour filter runs first, so collectables that are passed over do not use up the star
    // limit.
    if (m.stars.size() == kMaxStars) return Fail("more than " + std::to_string(kMaxStars) + " stars");
    m.stars.push_back({CellOf(r.row, r.col), static_cast<uint8_t>(r.color)});
  }
  void Build(const ButtonCageRecord& r) override {
    m.hasCage = true;
    m.buttonCell = CellOf(r.buttonRow, r.buttonCol);
    if (m.OnBoard(r.cageRow, r.cageCol)) m.cageCells |= 1ull << CellIndex(r.cageRow, r.cageCol);
    m.cagedColor = static_cast<uint8_t>(r.chargeColor == 1 ? 1 : 2);
  }
  void Build(const CageOnlyRecord& r) override { m.cageCells |= 1ull << CellOf(r.row, r.col); }
  // Passing the strength twice makes both reaches equal, and that equality is how RestAt and
  // LevelMechanics recognise a field that does not swing.
  void Build(const LoneChargeStaticRecord& r) override {
    AddLone(r.row, r.col, r.color, r.fieldStrength, r.fieldStrength);
  }
  void Build(const LoneChargeVaryFieldRecord& r) override {
    AddLone(r.row, r.col, r.color, r.fieldStrengthStart, r.fieldStrengthTarget);
  }
  // A lane whose ends coincide stands for an insulator that does not move; the distance functions
  // treat it as a point.
  void Build(const InsulatorStaticRecord& r) override {
    m.insulators.push_back({CentreOf(CellOf(r.row, r.col)), CentreOf(CellOf(r.row, r.col))});
  }
  void Build(const InsulatorTwoPointRecord& r) override {
    // CellCentre computes the far end instead of looking it up by cell index, so a target off the
    // board still gives a valid point.
    m.insulators.push_back({CentreOf(CellOf(r.row, r.col)), CellCentre(r.targetRow, r.targetCol)});
  }
  void Build(const ConductorSingleRecord& r) override {
    if (Transport* t = FirstConductor(r.row, r.col)) t->conductor = Conductor::Single;
  }
  void Build(const ConductorBlockerRecord& r) override {
    if (Transport* t = FirstConductor(r.row, r.col)) t->conductor = Conductor::Blocker;
  }
  void Build(const ConductorTranslatorRecord& r) override {
    if (Transport* t = FirstConductor(r.row, r.col)) {
      t->conductor = Conductor::Translator;
      t->targetRow = static_cast<int8_t>(r.targetRow), t->targetCol = static_cast<int8_t>(r.targetCol);
    }
  }
  void Build(const ConductorBenderRecord& r) override {
    if (Transport* t = FirstConductor(r.row, r.col)) {
      t->conductor = Conductor::Bender;
      t->benderRow = static_cast<int8_t>(r.benderRow), t->benderCol = static_cast<int8_t>(r.benderCol);
      t->targetRow = static_cast<int8_t>(r.targetRow), t->targetCol = static_cast<int8_t>(r.targetCol);
    }
  }
  void Build(const ConductorFaceRecord&) override {}  // art only
  void Build(const SemiconductorSingleRecord& r) override {
    if (Transport* t = FirstSemiconductor(r.row, r.col)) t->semiconductor = Semiconductor::Single;
  }
  void Build(const SemiconductorBlockerRecord& r) override {
    if (Transport* t = FirstSemiconductor(r.row, r.col)) t->semiconductor = Semiconductor::Blocker;
  }
  void Build(const SemiconductorTranslatorRecord& r) override {
    if (Transport* t = FirstSemiconductor(r.row, r.col)) {
      t->semiconductor = Semiconductor::Translator;
      t->exitRow = static_cast<int8_t>(r.targetRow), t->exitCol = static_cast<int8_t>(r.targetCol);
      t->semiconductorDir = static_cast<uint8_t>(r.dir == 1 ? 1 : 2);
    }
  }
  void Build(const SemiconductorBodyRecord&) override {}                             // art only
  void BuildBatteries(const std::vector<int>&, const std::vector<int>&) override {}  // BuildSlots reads them

  /// After the last record: a board without a node on the bulb cannot be won.
  bool Finish() {
    // An earlier error has to survive: the bulb's node may be absent merely because reading
    // stopped, and Fail would overwrite the real cause.
    if (!m_result.error.empty()) return false;
    if (m.bulbNode < 0) Fail("no node stands on the bulb's cell, so the level cannot be won");
    return m_result.error.empty();
  }

 private:
  static uint8_t CellOf(int row, int col) { return static_cast<uint8_t>(CellIndex(row, col)); }
  void Fail(const std::string& what) { lk::solver::Fail(m_result, what); }
  void Block(int row, int col) {
    // Cells off the board are dropped, because their index would land on another cell: with six
    // columns, (2,7) has index 12, which is (3,1).
    if (m.OnBoard(row, col)) m.blocked |= 1ull << CellIndex(row, col);
  }
  // The two strengths may come in either order. Strengths 1 and 2 give reaches of 2 and 4, each
  // plus the lone charge's radius. A colour other than 1 is stored as 2, so that it can be
  // compared with charge + 1 and can index loneCells.
  void AddLone(int row, int col, int color, float s1, float s2) {
    LoneCharge lone{CellOf(row, col), static_cast<uint8_t>(color == 1 ? 1 : 2), FieldReach(std::min(s1, s2)),
                    FieldReach(std::max(s1, s2)), CentreOf(CellOf(row, col))};
    m.loneCells[lone.color] |= 1ull << lone.cell;
    m.lones.push_back(lone);
  }
  /// The cell's transport for the first conductor on it (the one that acts), or null for a later one.
  Transport* FirstConductor(int row, int col) { return FirstOn(row, col, m_conductorSet, m.hasConductors); }
  Transport* FirstSemiconductor(int row, int col) { return FirstOn(row, col, m_semiconductorSet, m.hasSemiconductors); }
  // Marks the cell as taken and hands out its transport once. Conductors and semiconductors use
  // separate arrays, so one cell can hold one of each while a second piece of the same kind cannot
  // overwrite the first.
  Transport* FirstOn(int row, int col, std::array<bool, kMaxCells>& taken, bool& any) {
    uint8_t cell = CellOf(row, col);
    if (taken[cell]) return nullptr;
    taken[cell] = true;
    any = true;
    return &m.transport[cell];
  }

  CompileResult& m_result;
  LevelModel& m;
  int m_line = 0;
  int m_charges = 0;
  bool m_bulb = false;
  std::array<bool, kMaxCells> m_conductorSet{}, m_semiconductorSet{};
};

bool ReadRecords(const LevelFile& file, CompileResult& result) {
  ModelBuilder builder(result);
  BuildLevel(file, builder);
  return builder.Finish();
}

// Needs gridType to be set, since that decides how many slots are read from the file.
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
    slot.tappable = slot.color != 3;
    for (int row = s.top; row <= s.bottom; ++row)
      for (int col = s.left; col <= s.right; ++col) {
        // The lane mask and lanesOver hold the same relation from both sides. The cell mask needs
        // 64 bits, as a board of nine rows and six columns has 54 cells.
        slot.lane |= 1ull << CellIndex(row, col);
        m.lanesOver[CellIndex(row, col)] |= 1u << i;
      }
  }
}

/// The push of battery `b` on a charge resting on `cell`, when only the board and the cage
/// decide it: the tap's own resolution takes the same turns (off the board, a blocker, a lone
/// charge of the charge's colour or the shut cage's wall bump it; a piece on the target cell, a
/// field or an insulator leave it to the whole tap).
UnitStepRule UnitStepOf(const LevelModel& m, int charge, int cell, const Slot& b) {
  UnitStepRule rule;
  // A fresh rule already says UnitStep::Outside in both cage states, because that is the enum's
  // zero value.
  if (!((b.lane >> cell) & 1)) return rule;
  // Like colours repel and unlike ones attract: a red battery with away 1 and dir 2 pushes a red
  // charge one row down and pulls a blue one a row up.
  const int push = b.color == charge + 1 ? b.away : -b.away;
  const int dr = b.dir == 2 ? push : 0, dc = b.dir == 1 ? push : 0;
  const int tr = RowOf(cell) + dr, tc = ColOf(cell) + dc;
  if (!m.OnBoard(tr, tc)) return rule.step.fill(UnitStep::Bump), rule;
  const int t = CellIndex(tr, tc);
  // Only a lone charge of the charge's own colour bumps it here; an unlike one is left to the path
  // test below.
  if (((m.blocked >> t) & 1) || ((m.loneCells[charge + 1] >> t) & 1)) return rule.step.fill(UnitStep::Bump), rule;
  const Transport& tp = m.transport[t];
  // This numbering must match kStep in BuildTables, which fills stepCatch in the order right,
  // left, down, up.
  const int dir = dc == 1 ? 0 : dc == -1 ? 1 : dr == 1 ? 2 : 3;
  const bool plain = tp.conductor == Conductor::None && tp.semiconductor == Semiconductor::None &&
                     m.rest[charge][t] == kRestFree &&
                     m.stepCatch[charge][cell][dir] == static_cast<uint8_t>(Catch::None);
  rule.step.fill(plain ? UnitStep::Move : UnitStep::Other);
  rule.to = static_cast<uint8_t>(t);
  // The shut cage keeps its charge in and the other out.
  const bool inCage = (m.cageCells >> t) & 1;
  // Only entry 0, the shut cage, changes, and it overrides Move and Other alike. With red caged, a
  // red push to a cell outside the cage bumps, as does a blue push to a cell inside it.
  if (m.hasCage && (charge + 1 == m.cagedColor ? !inCage : inCage)) rule.step[0] = UnitStep::Bump;
  return rule;
}

// The order matters, because UnitStepOf reads the rest and stepCatch tables and so has to run
// last. A second run on the same model works too: the star and string masks only gain bits they
// already have, and the other entries are overwritten.
void BuildTables(LevelModel& m) {
  for (size_t i = 0; i < m.nodes.size(); ++i)
    for (size_t j = 0; j < m.nodes.size(); ++j)
      if (i != j)
        m.towards[i][j] = CellsTowards(RowOf(m.nodes[i].cell), ColOf(m.nodes[i].cell), RowOf(m.nodes[j].cell),
                                       ColOf(m.nodes[j].cell));
  for (size_t s = 0; s < m.stars.size(); ++s) {
    m.allStars |= 1u << s;
    m.starsAt[m.stars[s].cell] |= 1u << s;
    for (int charge = 0; charge < 2; ++charge)
      if (m.StarFor(static_cast<int>(s), charge)) m.starsFor[charge] |= 1u << s;
  }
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
        if (m.pushedTo[charge][cell] == kNoCell) rule = kRestUncertain;  // held in the field, never let go
      }
      m.rest[charge][cell] = rule;
      for (int d = 0; d < 4; ++d) {
        int row = RowOf(cell) + kStep[d][0], col = ColOf(cell) + kStep[d][1];
        // A step off the board is entered as uncaught; UnitStepOf turns it into a bump before it
        // would look here.
        m.stepCatch[charge][cell][d] =
            static_cast<uint8_t>(m.OnBoard(row, col) ? PathCatch(m, charge, p, CellCentre(row, col)) : Catch::None);
      }
    }
  }
  // Squared lengths are compared to avoid the root. A cell exactly at the breaking length still
  // counts as within the string.
  for (size_t node = 0; node < m.nodes.size(); ++node)
    for (int cell = 0; cell < m.cellCount; ++cell)
      if (DistanceSq(CentreOf(cell), CentreOf(m.nodes[node].cell)) > VIBRATION_BREAK_LENGTH * VIBRATION_BREAK_LENGTH)
        m.beyondString[node] |= 1ull << cell;
  for (int charge = 0; charge < 2; ++charge)
    for (int cell = 0; cell < m.cellCount; ++cell)
      for (int slot = 0; slot < m.slotCount; ++slot)
        m.unitSteps[charge][cell][slot] = UnitStepOf(m, charge, cell, m.slots[slot]);
}

}  // namespace

// Insulators are tested first, so they name the catch when both kinds apply. Passing the same
// point twice tests a charge at rest.
Catch PathCatch(const LevelModel& m, int charge, Point a, Point b) {
  for (const InsulatorLane& lane : m.insulators)
    if (SegmentSegmentDistance(a, b, lane.from, lane.to) < INSULATOR_COLLISION_DIST) return Catch::Insulator;
  for (const LoneCharge& lone : m.lones) {
    float d = SegmentPointDistance(a, b, lone.centre);
    // A lone charge of the same colour catches only on contact, while an unlike one catches from
    // its largest reach, however its field swings. A charge exactly at the limit is not caught.
    if (d < LONE_CHARGE_DEATH_DISTANCE || (lone.color != charge + 1 && d < lone.maxReach)) return Catch::LoneCharge;
  }
  return Catch::None;
}

Catch AreaCatch(const LevelModel& m, int charge, Point a, Point b, Point c) {
  for (const InsulatorLane& lane : m.insulators)
    if (SegmentTriangleDistance(lane.from, lane.to, a, b, c) < INSULATOR_COLLISION_DIST) return Catch::Insulator;
  for (const LoneCharge& lone : m.lones) {
    // The centre given twice acts as a segment of no length, so a lone charge inside the triangle
    // is at distance 0.
    float d = SegmentTriangleDistance(lone.centre, lone.centre, a, b, c);
    if (d < LONE_CHARGE_DEATH_DISTANCE || (lone.color != charge + 1 && d < lone.maxReach)) return Catch::LoneCharge;
  }
  return Catch::None;
}

bool PathNearLikeField(const LevelModel& m, int charge, Point a, Point b) {
  for (const LoneCharge& lone : m.lones)
    if (lone.color == charge + 1 && SegmentPointDistance(a, b, lone.centre) < lone.maxReach) return true;
  return false;
}

// Deadly catches go first and outrank any push. Take one like field with reaches 2 and 4 and a
// charge beyond contact: at distance 1 it is surely pushed, at 3 the outcome is uncertain, and at
// 4 it rests freely. Two like fields in reach still count as a sure push when neither varies.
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
  if (inReach == 0) return kRestFree;
  // Two fields checking on different frames race each other for the charge.
  if (uncertain || (inReach > 1 && anyVarying)) return kRestUncertain;
  return kRestPushed;
}

CompileResult CompileLevel(const LevelFile& file, const std::string& name) {
  CompileResult result;
  LevelModel& m = result.model;
  m.name = name;
  if (!file.error.empty()) {
    result.error = file.error;
    return result;
  }
  m.gridType = file.gridType;
  m.rows = BoardRows(file.gridType);
  m.cellCount = m.rows * kColumns;
  // Zero is a valid node index, so the array's default zeros would read as node 0 standing on each
  // cell.
  m.nodeAt.fill(kNoCell);
  BuildSlots(file, m);
  if (!ReadRecords(file, result)) return result;
  BuildTables(m);
  // This has to wait for BuildTables, which fills rest. Even a sure push is refused, since the
  // charge would not stay on its starting cell.
  for (int charge = 0; charge < 2; ++charge)
    if (m.rest[charge][charge == 0 ? m.redStart : m.blueStart] != kRestFree)
      return Fail(result, std::string(charge == 0 ? "the red" : "the blue") +
                              " charge starts where an insulator or a field acts on it"),
             result;
  return result;
}

LevelModel HintModeModel(const LevelModel& model) {
  LevelModel hint = model;
  hint.name += " (hint mode)";
  // The loneCells masks stay filled, and they are what UnitStepOf reads to bump a charge off a
  // lone charge of its own colour; clearing them as well would lose that bump.
  hint.lones.clear();
  hint.insulators.clear();
  BuildTables(hint);  // what a charge meets at rest and on its way, without them
  return hint;
}

}  // namespace lk::solver
