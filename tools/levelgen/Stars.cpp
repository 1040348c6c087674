/*
 * Chooses three star cells along a given solution and turns a board into a starred level with
 * hints. The taps are replayed twice, once on the plain model and once on the hint mode model, and
 * only free cells that the same charge reaches by a plain move in both replays stay candidates.
 * One of two pickers then draws from these at random. AddStars repeats the draw until the starred
 * board still solves in as many taps, and takes the hints from that new solve.
 */
#include "tools/levelgen/Stars.h"

#include <algorithm>
#include <set>

#include "solver/Trajectory.h"

namespace lk::levelgen {

namespace {

// GeneralStars follows this count, but ColouredStars places its three stars one by one, and the
// factor 8 in AddStars is two to the power of three, so a change here must reach those too.
constexpr int kStarsPerLevel = 3;
constexpr int kPlacementsTried = 16;
// Red and blue are the charge's index plus one, which ColouredStars relies on when it computes a
// colour from an index.
constexpr int kRed = 1, kBlue = 2, kGeneral = 3;

int CellOf(int row, int col) { return solver::CellIndex(row, col); }

/// Cells where a star would hide under another piece, or lie where the level starts or ends.
std::set<int> Occupied(const LevelDescription& d) {
  // A kind of piece that is not added here counts as free ground, so a star could land on it.
  std::set<int> cells;
  auto add = [&](int row, int col) { cells.insert(CellOf(row, col)); };
  for (const auto& c : d.charges) add(c.row, c.col);
  add(d.bulb.row, d.bulb.col);
  for (const auto& n : d.nodes) add(n.row, n.col);
  for (const auto& b : d.blockers2) add(b.row, b.col), add(b.row2, b.col2);
  // The piece covers two by two cells, with row and col as the lowest of each.
  for (const auto& b : d.blockers4)
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) add(b.row + r, b.col + c);
  if (d.buttonCage)
    add(d.buttonCage->buttonRow, d.buttonCage->buttonCol), add(d.buttonCage->cageRow, d.buttonCage->cageCol);
  for (const auto& c : d.cagesOnly) add(c.row, c.col);
  for (const auto& l : d.loneStatics) add(l.row, l.col);
  for (const auto& l : d.loneVaries) add(l.row, l.col);
  for (const auto& c : d.conductorSingles) add(c.row, c.col);
  for (const auto& c : d.conductorFillers) add(c.row, c.col);
  for (const auto& c : d.conductorTranslators) add(c.row, c.col);
  for (const auto& c : d.conductorBenders) add(c.row, c.col);
  for (const auto& s : d.semiconductorSingles) add(s.row, s.col);
  for (const auto& s : d.semiconductorFillers) add(s.row, s.col);
  for (const auto& s : d.semiconductorTranslators) add(s.row, s.col);
  for (const auto& i : d.insulatorStatics) add(i.row, i.col);
  return cells;
}

// The tap is a zero-based index into the solution, which GeneralStars uses to tell early cells
// from late ones.
struct Visit {
  int tap, cell;
};

/// The cells each charge reaches by a plain one-cell move in the solution, first visit first,
/// and every cell it ever stands on.
struct Paths {
  std::vector<Visit> plain[2];
  std::set<int> stood[2];
};

Paths ReadPaths(const std::vector<solver::Step>& steps, const std::set<int>& occupied) {
  Paths p;
  for (size_t t = 0; t < steps.size(); ++t)
    for (int c = 0; c < 2; ++c) {
      const int cell = steps[t].after[c];
      // Recorded before the filter below, so this set also holds occupied cells and cells reached
      // by other kinds of move.
      p.stood[c].insert(cell);
      if (!steps[t].plainMove[c] || occupied.count(cell)) continue;
      bool seen = false;
      for (const Visit& v : p.plain[c]) seen = seen || v.cell == cell;
      if (!seen) p.plain[c].push_back({static_cast<int>(t), cell});
    }
  return p;
}

/// The hints must pick up every star in hint mode too, where a lone charge pushes no charge on:
/// only cells that a charge reaches both ways stay candidates.
void KeepWhereHintModePasses(Paths& paths, const Paths& guided) {
  // Each charge is compared with itself only: a cell that red reaches in one replay and blue in
  // the other is dropped. The stood sets stay as they are.
  for (int c = 0; c < 2; ++c)
    std::erase_if(paths.plain[c], [&](const Visit& v) {
      return std::none_of(guided.plain[c].begin(), guided.plain[c].end(),
                          [&](const Visit& g) { return g.cell == v.cell; });
    });
}

int Pick(const std::vector<Visit>& from, eng::Random& random) {
  // The upper bound is exclusive, and the list must not be empty.
  return from[random.Range(0, static_cast<int>(from.size()))].cell;
}

/// Three cells spread over the solution: one from each third of it where possible.
std::vector<std::array<int, 2>> GeneralStars(const Paths& p, int taps, eng::Random& random) {
  std::vector<Visit> all(p.plain[0]);
  all.insert(all.end(), p.plain[1].begin(), p.plain[1].end());
  std::vector<std::array<int, 2>> stars;
  std::set<int> used;
  for (int third = 0; third < kStarsPerLevel; ++third) {
    // Integer division sorts the taps into thirds: of 7 taps, 0 to 2 fall in the first, 3 and 4 in
    // the second, 5 and 6 in the last. The max keeps an empty solution from dividing by zero.
    std::vector<Visit> inThird;
    for (const Visit& v : all)
      if (!used.count(v.cell) && v.tap * kStarsPerLevel / std::max(1, taps) == third) inThird.push_back(v);
    // A third without a free candidate borrows from the whole way, so the result is empty only
    // when fewer than three different cells exist.
    if (inThird.empty())
      for (const Visit& v : all)
        if (!used.count(v.cell)) inThird.push_back(v);
    if (inThird.empty()) return {};
    const int cell = Pick(inThird, random);
    used.insert(cell);
    stars.push_back({cell, kGeneral});
  }
  return stars;
}

/// A red star on the red charge's own way, a blue one on the blue charge's, and the third where
/// both pass (for one of them), or else on the longer way.
std::vector<std::array<int, 2>> ColouredStars(const Paths& p, eng::Random& random) {
  // A cell is shared when the other charge stands on it after any tap, not necessarily the same
  // one.
  std::vector<Visit> own[2], shared[2];
  for (int c = 0; c < 2; ++c)
    for (const Visit& v : p.plain[c]) (p.stood[1 - c].count(v.cell) ? shared[c] : own[c]).push_back(v);
  std::vector<std::array<int, 2>> stars;
  std::set<int> used;
  // Draws among the cells no star has yet, and leaves everything unchanged when it returns false,
  // so calls can be chained with || as fallbacks.
  auto take = [&](const std::vector<Visit>& from, int colour) {
    std::vector<Visit> left;
    for (const Visit& v : from)
      if (!used.count(v.cell)) left.push_back(v);
    if (left.empty()) return false;
    const int cell = Pick(left, random);
    used.insert(cell);
    stars.push_back({cell, colour});
    return true;
  };
  if (!take(own[0], kRed) && !take(shared[0], kRed)) return {};
  if (!take(own[1], kBlue) && !take(shared[1], kBlue)) return {};
  // Chance decides which charge's colour the shared star gets first. With first 0, red (0 + 1) is
  // tried, then blue (2 - 0); with first 1, blue, then red.
  const int first = random.Range(0, 2);
  if (take(shared[first], first + 1) || take(shared[1 - first], 2 - first)) return stars;
  // On a tie red counts as the longer way.
  const int longer = own[0].size() >= own[1].size() ? 0 : 1;
  if (take(own[longer], longer + 1) || take(own[1 - longer], 2 - longer)) return stars;
  return {};
}

}  // namespace

std::vector<std::array<int, 3>> PlaceStars(const LevelDescription& board, const std::vector<int>& taps, int variant,
                                           eng::Random& random) {
  const CompiledBoard bare = Compile(board, "bare");
  if (!bare.error.empty()) return {};
  const std::set<int> occupied = Occupied(board);
  Paths paths = ReadPaths(solver::Trajectory(bare.model, taps), occupied);
  // Both replays use the same taps and occupied cells, so the two lists differ only through the
  // model.
  KeepWhereHintModePasses(paths, ReadPaths(solver::Trajectory(solver::HintModeModel(bare.model), taps), occupied));
  const std::vector<std::array<int, 2>> stars =
      variant == 1 ? GeneralStars(paths, static_cast<int>(taps.size()), random) : ColouredStars(paths, random);
  std::vector<std::array<int, 3>> cells;
  for (const auto& [cell, colour] : stars) cells.push_back({solver::RowOf(cell), solver::ColOf(cell), colour});
  return cells;
}

std::optional<StarredLevel> AddStars(const LevelDescription& board, const std::vector<int>& taps, int variant,
                                     eng::Random& random, const JudgeLimits& limits) {
  // Each round draws anew from the same generator, so a failed check leads to another placement,
  // while an empty placement ends the search.
  for (int attempt = 0; attempt < kPlacementsTried; ++attempt) {
    const std::vector<std::array<int, 3>> stars = PlaceStars(board, taps, variant, random);
    if (stars.empty()) return std::nullopt;
    StarredLevel starred;
    starred.level = board;
    starred.level.collectables.clear();
    for (const auto& [row, col, colour] : stars) starred.level.collectables.push_back({row, col, colour, 1});
    const CompiledBoard compiled = Compile(starred.level, "starred");
    if (!compiled.error.empty()) continue;
    solver::SolveOptions options;
    options.maxStates = limits.maxStates * 8;  // three stars make up to eight boards of one
    const solver::HintSolve solved = solver::SolveForHints(compiled.model, options);
    starred.solve = solved.hints;
    // A longer solution means the stars force a detour from the given way, so this placement is
    // dropped.
    if (!starred.solve.solved || starred.solve.taps.size() != taps.size()) continue;
    // The limit applies to the difference between the two solves: 900 states against 700 counts as
    // 200.
    if (starred.solve.states - solved.player.states > limits.maxHintStates) continue;
    starred.level.hints.clear();
    // The flat list alternates slot and tap count, hence the step of two.
    const std::vector<int> pairs = solver::HintPairs(starred.solve.taps);
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) starred.level.hints.emplace_back(pairs[i], pairs[i + 1]);
    return starred;
  }
  return std::nullopt;
}

}  // namespace lk::levelgen
