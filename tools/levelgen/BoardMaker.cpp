/*
 * Builds a random level description from a recipe, and can strip one kind of piece from a finished
 * one. MakeBoard lays the string, then the batteries, then the other pieces, all through one
 * Layout, which holds the generator and the cells already taken. Each draw advances that
 * generator, so changing the order of calls or draws changes the board a given seed yields. A
 * piece that finds no room is left out without an error.
 */
#include "tools/levelgen/BoardMaker.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "tools/solver/LevelModel.h"

namespace lk::levelgen {

namespace {

using Cell = std::pair<int, int>;

// Cells are pairs of row and column, counted from 1. A taken cell is never given back, even when
// the piece that wanted it is dropped. The generator must outlive the layout.
class Layout {
 public:
  Layout(int grid, std::mt19937& rng) : m_rows(grid == 1 ? 6 : 9), m_rng(rng) {}

  int Draw(int n) { return static_cast<int>(m_rng() % static_cast<uint32_t>(n)); }
  bool Chance(int percent) { return Draw(100) < percent; }
  bool OnBoard(Cell c) const { return c.first >= 1 && c.first <= m_rows && c.second >= 1 && c.second <= 6; }
  bool Free(Cell c) const { return OnBoard(c) && !m_used.count(c); }
  int Rows() const { return m_rows; }

  // Draws until it hits an untaken cell, so at least one must be left of the 36 or 54.
  Cell Take() {
    for (;;) {
      Cell c{1 + Draw(m_rows), 1 + Draw(6)};
      if (m_used.insert(c).second) return c;
    }
  }
  bool Take(Cell c) { return Free(c) && m_used.insert(c).second; }

  /// A free cell a step or two away along a row or a column, or none.
  bool TakeNear(Cell from, int reach, Cell& out) {
    // A miss costs draws but takes no cell. Only the end cell is tested, not those between; a
    // reach of 1 leaves just the four adjacent cells.
    for (int attempt = 0; attempt < 12; ++attempt) {
      int d = 1 + Draw(reach);
      Cell c = Draw(2) ? Cell{from.first, from.second + (Draw(2) ? d : -d)} : Cell{from.first + (Draw(2) ? d : -d), from.second};
      if (Take(c)) return out = c, true;
    }
    return false;
  }

 private:
  int m_rows;
  std::mt19937& m_rng;
  std::set<Cell> m_used;
};

/// A node's disconnect cells as the string would set them from its neighbours on the chain.
std::array<int, 6> NodeRecord(Cell node, Cell towardsNext, Cell towardsPrevious) {
  solver::DisconnectCells red = solver::CellsTowards(node.first, node.second, towardsNext.first, towardsNext.second);
  solver::DisconnectCells blue =
      solver::CellsTowards(node.first, node.second, towardsPrevious.first, towardsPrevious.second);
  return {node.first, node.second, red.row1, red.col1, blue.row1, blue.col1};
}

// Puts the bulb among up to three extra nodes, in order from the red end to the blue end, and
// hands back where the charges start.
void LayString(LevelDescription& d, const BoardRecipe& recipe, Layout& l, Cell& red, Cell& blue) {
  const Cell bulb = l.Take();
  d.bulb = {bulb.first, bulb.second};
  std::vector<Cell> chain;
  const int extra = recipe.pieces & kNodes ? 1 + l.Draw(3) : 0;
  for (int i = 0; i < extra; ++i) chain.push_back(l.Take());
  // With 2 extra nodes this draws 0 to 2: 1 gives node, bulb, node, while 0 puts the bulb first,
  // next to the red charge.
  const int bulbAt = l.Draw(extra + 1);
  chain.insert(chain.begin() + bulbAt, bulb);
  // The charges start near their own ends of the string, often right on their end node.
  red = bulbAt > 0 && l.Chance(40) ? chain.front() : l.Take();
  blue = bulbAt < extra && l.Chance(40) ? chain.back() : l.Take();
  for (size_t i = 0; i < chain.size(); ++i) {
    Cell next = i + 1 < chain.size() ? chain[i + 1] : blue;
    Cell previous = i > 0 ? chain[i - 1] : red;
    // A charge standing on its end node gives that node no direction, so the neighbour on the
    // other side serves for both. The two tests can't both hold: a chain of one is the bulb alone,
    // where no charge starts.
    if (next == chain[i]) next = previous;
    if (previous == chain[i]) previous = next;
    d.nodes.push_back(NodeRecord(chain[i], next, previous));
  }
}

// Colours are 1 or 2 at first, with 3 kept for props; -1 volts means no limit. Slots are drawn
// with repeats, so two draws may change just one battery, and a later limit replaces an earlier
// one.
void LayBatteries(LevelDescription& d, const BoardRecipe& recipe, Layout& l) {
  const int slots = recipe.grid == 1 ? 8 : 10;
  for (int i = 0; i < slots; ++i) {
    d.batteryColors.push_back(1 + l.Draw(2));
    d.batteryVolts.push_back(-1);
  }
  if (recipe.pieces & kProps)
    for (int i = 1 + l.Draw(2); i > 0; --i) d.batteryColors[l.Draw(slots)] = 3;
  if (recipe.pieces & kVolts)
    for (int i = 2 + l.Draw(3); i > 0; --i) d.batteryVolts[l.Draw(slots)] = 1 + l.Draw(5);
}

void LayPieces(LevelDescription& d, const BoardRecipe& recipe, Layout& l, Cell red, Cell blue) {
  const uint32_t p = recipe.pieces;
  if (p & kBlockers) {
    for (int i = 1 + l.Draw(3); i > 0; --i) {
      Cell a = l.Take(), b;
      // A four-cell wall is named by its lowest row and column. Once its second cell is taken
      // there is no falling back to a two-cell wall: if the third or fourth is not free, nothing
      // is laid and the cells stay taken.
      if (l.Chance(25) && a.first < l.Rows() && a.second < 6 && l.Take({a.first, a.second + 1})) {
        if (l.Take({a.first + 1, a.second}) && l.Take({a.first + 1, a.second + 1})) d.blockers4.push_back({a.first, a.second});
      } else if (l.TakeNear(a, 1, b)) {
        d.blockers2.push_back({a.first, a.second, b.first, b.second});
      }
    }
  }
  if (p & kInsulator)
    for (int i = 1 + l.Draw(2); i > 0; --i) {
      Cell c = l.Take();
      d.insulatorStatics.push_back({c.first, c.second});
    }
  if (p & kPatrol) {
    Cell a = l.Take(), b;
    if (l.TakeNear(a, 3, b)) d.insulatorVaries.push_back({a.first, a.second, b.first, b.second, 0.5f + 0.25f * l.Draw(3), 0.5f * (1 + l.Draw(2))});
  }
  if (p & kConductor)
    for (int i = 1 + l.Draw(2); i > 0; --i) {
      Cell c = l.Take();
      d.conductorSingles.push_back({c.first, c.second});
    }
  if (p & kTranslator) {
    Cell c = l.Take(), t = l.Take();
    d.conductorTranslators.push_back({c.first, c.second, t.first, t.second, 0});
  }
  if (p & kBender) {
    Cell c = l.Take(), corner, t;
    if (l.TakeNear(c, 2, corner) && l.TakeNear(corner, 2, t))
      d.conductorBenders.push_back({c.first, c.second, corner.first, corner.second, t.first, t.second, 0});
  }
  if (p & kConductorBlocker)
    for (int i = 1 + l.Draw(2); i > 0; --i) {
      Cell c = l.Take();
      d.conductorFillers.push_back({c.first, c.second, 90 * l.Draw(2), 1});
    }
  if (p & kSemiconductor) {
    Cell c = l.Take();
    d.semiconductorSingles.push_back({c.first, c.second});
  }
  if (p & kSemiconductorTranslator) {
    // Along its axis, two or three cells on: a charge comes in from one side and out there.
    Cell c = l.Take();
    const bool rows = l.Chance(50);
    // Gives -3, -2, 2 or 3. From column 5 a step of 3 lands on column 8, which Take refuses, and
    // the piece is dropped.
    const int step = (l.Draw(2) ? 1 : -1) * (2 + l.Draw(2));
    Cell t = rows ? Cell{c.first, c.second + step} : Cell{c.first + step, c.second};
    if (l.Take(t)) d.semiconductorTranslators.push_back({c.first, c.second, t.first, t.second, rows ? 1 : 2});
  }
  if (p & kSemiconductorBlocker)
    for (int i = 1 + l.Draw(2); i > 0; --i) {
      Cell c = l.Take();
      d.semiconductorFillers.push_back({c.first, c.second});
    }
  if (p & kLoneCharge) {
    Cell c = l.Take();
    d.loneStatics.push_back({c.first, c.second, 1 + l.Draw(2), l.Chance(50) ? 0.5f : 1.0f});
  }
  if (p & kSwingingField) {
    Cell c = l.Take();
    d.loneVaries.push_back({c.first, c.second, 1 + l.Draw(2), 0.5f, 1.0f});
  }
  if (p & kCage) {
    // Numbered as in MakeBoard, 1 red and 2 blue. The cage goes on the charge's own start cell, so
    // only the button and the extra cages need new ones.
    const int caged = 1 + l.Draw(2);
    const Cell cage = caged == 1 ? red : blue;
    const Cell button = l.Take();
    d.buttonCage = std::array<int, 5>{button.first, button.second, cage.first, cage.second, caged};
    for (int i = l.Draw(3); i > 0; --i) {
      Cell more;
      if (l.TakeNear(cage, 1, more)) d.cagesOnly.push_back({more.first, more.second, caged});
    }
  }
}

}  // namespace

// Built once on the first call and shared, so iterators from separate calls belong to the same
// vector, as ReadPieces needs.
const std::vector<std::pair<Piece, const char*>>& PieceNames() {
  static const std::vector<std::pair<Piece, const char*>> names = {
      {kNodes, "nodes"},
      {kBlockers, "blockers"},
      {kVolts, "volts"},
      {kProps, "props"},
      {kInsulator, "insulator"},
      {kPatrol, "patrol"},
      {kConductor, "conductor"},
      {kTranslator, "translator"},
      {kBender, "bender"},
      {kConductorBlocker, "conductor-blocker"},
      {kSemiconductor, "semiconductor"},
      {kSemiconductorTranslator, "semiconductor-translator"},
      {kSemiconductorBlocker, "semiconductor-blocker"},
      {kLoneCharge, "lone-charge"},
      {kSwingingField, "swinging-field"},
      {kCage, "cage"},
  };
  return names;
}

// Bits are added to what `pieces` already holds, and those read before an unknown name stay set.
// "nodes,,cage" skips the empty name and adds 1 and 32768. Names must match exactly, spaces
// included.
bool ReadPieces(const std::string& list, uint32_t& pieces, std::string& error) {
  std::istringstream in(list);
  std::string name;
  while (std::getline(in, name, ',')) {
    if (name.empty()) continue;
    auto it = std::find_if(PieceNames().begin(), PieceNames().end(), [&](const auto& p) { return name == p.second; });
    if (it == PieceNames().end()) return error = name, false;
    pieces |= it->first;
  }
  return true;
}

LevelDescription MakeBoard(const BoardRecipe& recipe, std::mt19937& rng) {
  LevelDescription d;
  d.gridType = recipe.grid;
  Layout layout(recipe.grid, rng);
  Cell red, blue;
  LayString(d, recipe, layout, red, blue);
  d.charges = {{1, red.first, red.second}, {2, blue.first, blue.second}};
  LayBatteries(d, recipe, layout);
  LayPieces(d, recipe, layout, red, blue);
  return d;
}

// Edits a copy instead of laying a new board, so everything else keeps its place and a change in
// the solution comes from the missing pieces.
LevelDescription WithoutPieces(const LevelDescription& board, Piece piece) {
  LevelDescription d = board;
  switch (piece) {
    case kBlockers: d.blockers2.clear(), d.blockers4.clear(); break;
    // The limits are lifted, not erased, to keep one entry per battery.
    case kVolts: std::fill(d.batteryVolts.begin(), d.batteryVolts.end(), -1); break;
    case kInsulator: d.insulatorStatics.clear(); break;
    case kPatrol: d.insulatorVaries.clear(); break;
    case kConductor: d.conductorSingles.clear(); break;
    case kTranslator: d.conductorTranslators.clear(); break;
    case kBender: d.conductorBenders.clear(); break;
    case kConductorBlocker: d.conductorFillers.clear(); break;
    case kSemiconductor: d.semiconductorSingles.clear(); break;
    case kSemiconductorTranslator: d.semiconductorTranslators.clear(); break;
    case kSemiconductorBlocker: d.semiconductorFillers.clear(); break;
    case kLoneCharge: d.loneStatics.clear(); break;
    case kSwingingField: d.loneVaries.clear(); break;
    case kCage: d.buttonCage.reset(), d.cagesOnly.clear(); break;
    case kNodes:
    case kProps: break;  // the string and the props shape every move: nothing to take away
  }
  return d;
}

}  // namespace lk::levelgen
