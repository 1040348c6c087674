#include "tools/levelgen/Proposal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace lk::levelgen {

namespace {

constexpr int kColumns = 6;

struct Cell {
  int row = 0, col = 0;
  bool operator==(const Cell&) const = default;
};

int Sign(int v) { return (v > 0) - (v < 0); }
float Distance(Cell a, Cell b) {
  return std::hypot(static_cast<float>(a.row - b.row), static_cast<float>(a.col - b.col));
}
int Manhattan(Cell a, Cell b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col); }

/// The four steps, right, left, down, up.
constexpr Cell kSteps[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

/// The scene point of a cell's centre in the level's own location, for the records that are
/// placed by position (conductor faces, semiconductor bodies): the small board outside the
/// first location sits half a cell lower.
struct ScenePoint {
  float x, y;
};
ScenePoint CellPoint(int level, int grid, float row, float col) {
  const float top = grid == 1 ? 5.0f : 8.0f, shift = grid == 1 && LocationOf(level) > 1 ? 1.0f : 0.0f;
  return {-5.0f + 2.0f * (col - 1), top - 2.0f * (row - 1) - shift};
}

/// Which cells are spoken for while the board is laid out: a piece stands there, or a wall must
/// not go there (a node is unhooked by stepping onto it, a conductor's charge lands on it).
class Layout {
 public:
  explicit Layout(int rows) : m_rows(rows) {}
  int Rows() const { return m_rows; }
  bool On(Cell c) const { return c.row >= 1 && c.row <= m_rows && c.col >= 1 && c.col <= kColumns; }
  bool Interior(Cell c) const { return c.row > 1 && c.row < m_rows && c.col > 1 && c.col < kColumns; }
  bool Free(Cell c) const { return On(c) && !m_taken[Index(c)]; }
  bool WallFree(Cell c) const { return Free(c) && !m_noWall[Index(c)]; }
  void Take(Cell c) {
    if (On(c)) m_taken[Index(c)] = true;
  }
  void KeepWallsOff(Cell c) {
    if (On(c)) m_noWall[Index(c)] = true;
  }
  void KeepWallsOffAround(Cell c) {
    for (Cell s : kSteps) KeepWallsOff({c.row + s.row, c.col + s.col});
  }

 private:
  static int Index(Cell c) { return (c.row - 1) * kColumns + (c.col - 1); }
  int m_rows;
  std::array<bool, 9 * kColumns> m_taken{}, m_noWall{};
};

class Proposer {
 public:
  Proposer(const Recipe& recipe, eng::Random& random) : r(recipe), rnd(random), layout(recipe.grid == 1 ? 6 : 9) {}

  std::optional<LevelDescription> Build() {
    d.gridType = r.grid;
    if (!PlaceString()) return std::nullopt;
    if (r.mix.cage && !PlaceCage()) return std::nullopt;
    PlacePieces();
    PlaceBatteries();
    return d;
  }

 private:
  int Count(Span s) { return s.max > s.min ? rnd.Range(s.min, s.max + 1) : s.min; }
  bool Chance(float p) { return rnd.Value() < p; }
  Cell AnyCell() { return {rnd.Range(1, layout.Rows() + 1), rnd.Range(1, kColumns + 1)}; }
  /// A cell for a piece: mostly where the string lies (a cell or two around it), where a piece
  /// can get in the charges' way; now and then anywhere.
  Cell PieceCell() {
    if (Chance(0.25f)) return AnyCell();
    return {rnd.Range(near[0].row, near[1].row + 1), rnd.Range(near[0].col, near[1].col + 1)};
  }

  /// A free cell for which `fits` holds, or {0, 0} after enough tries.
  template <typename Fits>
  Cell FreeCell(Fits fits, bool walls = false, bool piece = false) {
    for (int i = 0; i < 400; ++i) {
      Cell c = piece ? PieceCell() : AnyCell();
      if ((walls ? layout.WallFree(c) : layout.Free(c)) && fits(c)) return c;
    }
    return {};
  }

  // --- The string: the bulb, each side's nodes from the bulb outwards, then the charges ---
  bool PlaceString() {
    bulb = FreeCell([&](Cell c) { return layout.Interior(c) || Chance(0.25f); });
    if (bulb.row == 0) return false;
    layout.Take(bulb);
    d.bulb = {bulb.row, bulb.col};
    std::vector<Cell> red = Side(Count(r.mix.redNodes));
    std::vector<Cell> blue = Side(Count(r.mix.blueNodes));
    Cell redStart = Start(red.empty() ? bulb : red.back(), red.empty() ? Cell{} : red.back());
    layout.Take(redStart);
    Cell blueStart = Start(blue.empty() ? bulb : blue.back(), blue.empty() ? Cell{} : blue.back());
    layout.Take(blueStart);
    if (redStart.row == 0 || blueStart.row == 0 || redStart == blueStart) return false;
    starts = {redStart, blueStart};
    d.charges = {{1, redStart.row, redStart.col}, {2, blueStart.row, blueStart.col}};
    // The chain in string order: red side from the red charge in, the bulb, blue side outwards.
    std::vector<Cell> chain(red.rbegin(), red.rend());
    chain.push_back(bulb);
    chain.insert(chain.end(), blue.begin(), blue.end());
    for (size_t i = 0; i < chain.size(); ++i) {
      Cell previous = i > 0 ? chain[i - 1] : redStart, next = i + 1 < chain.size() ? chain[i + 1] : blueStart;
      Cell redCell = Towards(chain[i], next), blueCell = Towards(chain[i], previous);
      d.nodes.push_back({chain[i].row, chain[i].col, redCell.row, redCell.col, blueCell.row, blueCell.col});
      layout.KeepWallsOff(redCell);
      layout.KeepWallsOff(blueCell);
    }
    near = {Cell{layout.Rows(), kColumns}, Cell{1, 1}};
    auto widen = [&](Cell c) {
      near[0] = {std::min(near[0].row, std::max(1, c.row - 1)), std::min(near[0].col, std::max(1, c.col - 1))};
      near[1] = {std::max(near[1].row, std::min(layout.Rows(), c.row + 1)),
                 std::max(near[1].col, std::min(kColumns, c.col + 1))};
    };
    for (Cell c : chain) widen(c);
    widen(redStart);
    widen(blueStart);
    return true;
  }

  /// Nodes leading out from the bulb, each a short reach from the one before.
  std::vector<Cell> Side(int count) {
    std::vector<Cell> nodes;
    Cell from = bulb;
    for (int i = 0; i < count; ++i) {
      Cell n = FreeCell([&](Cell c) {
        float dist = Distance(c, from);
        return dist >= 1.5f && dist <= 4.0f && Manhattan(c, bulb) >= 2;
      });
      if (n.row == 0) break;
      layout.Take(n);
      nodes.push_back(n);
      from = n;
    }
    return nodes;
  }

  /// A charge's start: near its first anchor, now and then on its first node.
  Cell Start(Cell anchor, Cell firstNode) {
    if (firstNode.row != 0 && Chance(0.3f)) return firstNode;
    return FreeCell([&](Cell c) {
      float dist = Distance(c, anchor);
      return dist >= 1.0f && dist <= 4.5f && Manhattan(c, bulb) >= 2;
    });
  }

  /// The cell a charge standing on `node` steps onto to unhook it towards `other`: the string
  /// then runs straight (for a diagonal neighbour, one of the two cells beside it).
  Cell Towards(Cell node, Cell other) {
    const int sc = node.col < other.col ? 1 : -1, sr = Sign(other.row - node.row);
    Cell c;
    if (node.col != other.col && node.row != other.row)
      c = Chance(0.5f) ? Cell{node.row, node.col + sc} : Cell{node.row + sr, node.col};
    else if (node.col != other.col)
      c = {node.row, node.col + sc};
    else if (node.row != other.row)
      c = {node.row + sr, node.col};
    else
      c = {node.row, node.col + (node.col < kColumns ? 1 : -1)};
    return layout.On(c) ? c : Cell{node.row, node.col + (node.col < kColumns ? 1 : -1)};
  }

  // --- The button cage: one charge starts shut in, the button lies outside ---
  bool PlaceCage() {
    const int caged = rnd.Range(0, 2);
    const Cell in = starts[caged];
    std::vector<Cell> cells;
    const int extra = rnd.Range(0, 3);
    for (int i = 0; i < 20 && static_cast<int>(cells.size()) < extra; ++i) {
      Cell base = cells.empty() || Chance(0.5f) ? in : cells.back();
      Cell s = kSteps[rnd.Range(0, 4)];
      Cell c{base.row + s.row, base.col + s.col};
      if (layout.Free(c) && !(c == bulb)) {
        layout.Take(c);
        cells.push_back(c);
      }
    }
    Cell button = FreeCell([&](Cell c) { return Manhattan(c, starts[1 - caged]) >= 2 && Manhattan(c, in) >= 2; });
    if (button.row == 0) return false;
    layout.Take(button);
    d.buttonCage = ButtonCageRecord{button.row, button.col, in.row, in.col, caged + 1};
    for (Cell c : cells) d.cagesOnly.push_back({c.row, c.col, caged + 1});
    return true;
  }

  // --- The recipe's pieces ---
  void PlacePieces() {
    const PieceMix& m = r.mix;
    for (int i = Count(m.translators); i > 0; --i) PlaceTranslator();
    for (int i = Count(m.benders); i > 0; --i) PlaceBender();
    for (int i = Count(m.semiRuns); i > 0; --i) PlaceSemiRun();
    for (int i = Count(m.singles); i > 0; --i) PlaceThrough(d.conductorSingles);
    for (int i = Count(m.semiSingles); i > 0; --i) PlaceThrough(d.semiconductorSingles);
    for (int i = Count(m.lones); i > 0; --i) PlaceLone(false);
    for (int i = Count(m.swinging); i > 0; --i) PlaceLone(true);
    for (int i = Count(m.patrols); i > 0; --i) PlacePatrol();
    for (int i = Count(m.insulators); i > 0; --i) {
      Cell c = FreeCell([](Cell) { return true; }, false, true);
      if (c.row == 0) continue;
      layout.Take(c);
      d.insulatorStatics.push_back({c.row, c.col});
    }
    for (int i = Count(m.blockers); i > 0; --i) PlaceBlocker();
  }

  /// A single conductor or semiconductor: inside the board, nothing but floor around it, since
  /// the charge comes out on the far side whatever stands there.
  template <class Record>
  void PlaceThrough(std::vector<Record>& list) {
    Cell c = FreeCell(
        [&](Cell x) {
          if (!layout.Interior(x)) return false;
          for (Cell s : kSteps)
            if (!layout.WallFree({x.row + s.row, x.col + s.col}) && !IsStart({x.row + s.row, x.col + s.col}))
              return false;
          return true;
        },
        false, true);
    if (c.row == 0) return;
    layout.Take(c);
    layout.KeepWallsOffAround(c);
    list.push_back({c.row, c.col});
  }

  bool IsStart(Cell c) const { return c == starts[0] || c == starts[1]; }

  /// A straight run of free cells from `from` in the direction `step`, `length` cells beyond it.
  bool RunFree(Cell from, Cell step, int length) {
    for (int i = 0; i <= length; ++i)
      if (!layout.WallFree({from.row + step.row * i, from.col + step.col * i})) return false;
    return true;
  }

  static int AngleOf(Cell step) { return step.col == 1 ? 0 : step.row == -1 ? 90 : step.col == -1 ? 180 : 270; }

  void Filler(Cell c, int angle, int type) {
    layout.Take(c);
    d.conductorFillers.push_back({c.row, c.col, angle, type});
  }

  /// Two ports joined by a straight rail: a charge pushed onto either port rides to the other.
  void PlaceTranslator() {
    for (int attempt = 0; attempt < 60; ++attempt) {
      const Cell step = kSteps[rnd.Range(0, 4)];
      const int length = rnd.Range(2, 5);
      const Cell p = PieceCell(), q{p.row + step.row * length, p.col + step.col * length};
      if (!layout.On(q) || !RunFree(p, step, length)) continue;
      for (int i = 1; i < length; ++i) Filler({p.row + step.row * i, p.col + step.col * i}, step.row == 0 ? 0 : 90, 1);
      layout.Take(p);
      layout.Take(q);
      layout.KeepWallsOffAround(p);
      layout.KeepWallsOffAround(q);
      d.conductorTranslators.push_back({p.row, p.col, q.row, q.col, AngleOf(step)});
      d.conductorTranslators.push_back({q.row, q.col, p.row, p.col, AngleOf({-step.row, -step.col})});
      if (length >= 3 && Chance(0.6f)) {
        const ScenePoint mid = CellPoint(r.level, r.grid, (p.row + q.row) / 2.0f, (p.col + q.col) / 2.0f);
        d.conductorFaces.push_back({mid.x, mid.y, step.row == 0 ? 0.0f : 90.0f});
      }
      return;
    }
  }

  /// Two ports joined by a rail that turns a corner: the ride passes the corner cell.
  void PlaceBender() {
    for (int attempt = 0; attempt < 80; ++attempt) {
      const Cell a = kSteps[rnd.Range(0, 4)];
      Cell b = kSteps[rnd.Range(0, 4)];
      if (a.row == b.row || a.col == b.col) continue;  // the second leg turns a quarter
      const int la = rnd.Range(1, 4), lb = rnd.Range(1, 4);
      const Cell p = PieceCell(), k{p.row + a.row * la, p.col + a.col * la}, q{k.row + b.row * lb, k.col + b.col * lb};
      if (!layout.On(k) || !layout.On(q) || !RunFree(p, a, la) || !RunFree(k, b, lb)) continue;
      for (int i = 1; i < la; ++i) Filler({p.row + a.row * i, p.col + a.col * i}, a.row == 0 ? 0 : 90, 1);
      for (int i = 1; i < lb; ++i) Filler({k.row + b.row * i, k.col + b.col * i}, b.row == 0 ? 0 : 90, 1);
      Filler(k, 0, 0);
      layout.Take(p);
      layout.Take(q);
      layout.KeepWallsOffAround(p);
      layout.KeepWallsOffAround(q);
      d.conductorBenders.push_back({p.row, p.col, k.row, k.col, q.row, q.col, AngleOf(a)});
      d.conductorBenders.push_back({q.row, q.col, k.row, k.col, p.row, p.col, AngleOf({-b.row, -b.col})});
      return;
    }
  }

  /// A run of two or three semiconductor cells along a row or a column, entered at either end
  /// and crossed half a cell per push; its body outlines it.
  void PlaceSemiRun() {
    for (int attempt = 0; attempt < 60; ++attempt) {
      const bool alongRow = Chance(0.5f);
      const Cell step = alongRow ? Cell{0, 1} : Cell{1, 0};
      const int length = rnd.Range(2, 4);
      const Cell before = PieceCell(),
                 after{before.row + step.row * (length + 1), before.col + step.col * (length + 1)};
      if (!layout.On(after) || !RunFree(before, step, length + 1)) continue;
      const int dir = alongRow ? 1 : 2;
      const Cell first{before.row + step.row, before.col + step.col};
      const Cell last{before.row + step.row * length, before.col + step.col * length};
      for (int i = 1; i <= length; ++i) layout.Take({before.row + step.row * i, before.col + step.col * i});
      layout.KeepWallsOff(before);
      layout.KeepWallsOff(after);
      d.semiconductorTranslators.push_back({first.row, first.col, after.row, after.col, dir});
      d.semiconductorTranslators.push_back({last.row, last.col, before.row, before.col, dir});
      for (int i = 2; i < length; ++i)
        d.semiconductorFillers.push_back({before.row + step.row * i, before.col + step.col * i});
      const ScenePoint mid = CellPoint(r.level, r.grid, (first.row + last.row) / 2.0f, (first.col + last.col) / 2.0f);
      d.semiconductorBodies.push_back({mid.x, mid.y, alongRow ? 0.0f : 90.0f, length - 2});
      return;
    }
  }

  void PlaceLone(bool swinging) {
    // Out of the way of the charges' starts: a field that reaches a start decides the level at once.
    Cell c = FreeCell(
        [&](Cell x) { return Distance(x, starts[0]) >= 2.5f && Distance(x, starts[1]) >= 2.5f && !(x == bulb); }, false,
        true);
    if (c.row == 0) return;
    layout.Take(c);
    const int color = rnd.Range(1, 3);
    if (swinging) {
      const bool wide = Chance(0.5f);
      d.loneVaries.push_back({c.row, c.col, color, wide ? 1.0f : 0.5f, wide ? 1.5f : 1.0f});
    } else {
      d.loneStatics.push_back({c.row, c.col, color, Chance(0.75f) ? 1.0f : 1.5f});
    }
  }

  /// An insulator pacing a short straight lane.
  void PlacePatrol() {
    for (int attempt = 0; attempt < 60; ++attempt) {
      const Cell step = kSteps[rnd.Range(0, 4)];
      const int length = rnd.Range(1, 3);
      const Cell p = PieceCell();
      bool free = true;
      for (int i = 0; i <= length && free; ++i) free = layout.Free({p.row + step.row * i, p.col + step.col * i});
      if (!free) continue;
      for (int i = 0; i <= length; ++i) layout.Take({p.row + step.row * i, p.col + step.col * i});
      const float speed = Chance(0.5f) ? 0.5f : 0.4f, wait = Chance(0.5f) ? 1.0f : 0.5f;
      d.insulatorVaries.push_back({p.row, p.col, p.row + step.row * length, p.col + step.col * length, speed, wait});
      return;
    }
  }

  void PlaceBlocker() {
    for (int attempt = 0; attempt < 60; ++attempt) {
      const Cell a = PieceCell();
      if (Chance(0.25f)) {
        const Cell cells[4] = {a, {a.row, a.col + 1}, {a.row + 1, a.col}, {a.row + 1, a.col + 1}};
        bool free = true;
        for (Cell c : cells) free = free && layout.WallFree(c);
        if (!free) continue;
        for (Cell c : cells) layout.Take(c);
        d.blockers4.push_back({a.row, a.col});
        return;
      }
      const Cell b = Chance(0.5f) ? Cell{a.row, a.col + 1} : Cell{a.row + 1, a.col};
      if (!layout.WallFree(a) || !layout.WallFree(b)) continue;
      layout.Take(a);
      layout.Take(b);
      d.blockers2.push_back({a.row, a.col, b.row, b.col});
      return;
    }
  }

  // --- The batteries ---
  void PlaceBatteries() {
    const int slots = r.grid == 1 ? 8 : 10;
    d.batteryColors.assign(slots, 0);
    d.batteryVolts.assign(slots, -1);
    std::vector<int> order(slots);
    for (int i = 0; i < slots; ++i) order[i] = i;
    for (int i = 0; i < slots; ++i) std::swap(order[i], order[rnd.Range(i, slots)]);
    const int props = std::min(Count(r.mix.props), slots - 4);
    for (int i = 0; i < slots; ++i) d.batteryColors[order[i]] = i < props ? 3 : rnd.Range(1, 3);
  }

  const Recipe& r;
  eng::Random& rnd;
  Layout layout;
  LevelDescription d;
  Cell bulb;
  std::array<Cell, 2> starts{};
  std::array<Cell, 2> near{};  ///< the corners of the string's surroundings
};

}  // namespace

std::optional<LevelDescription> ProposeBoard(const Recipe& recipe, eng::Random& random) {
  return Proposer(recipe, random).Build();
}

}  // namespace lk::levelgen
