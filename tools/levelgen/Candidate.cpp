/*
 * Turns one random board into a pair of starred levels, or gives it up at the first test it fails.
 * Propose solves the bare board, checks that the pieces matter, then replays the solution to find
 * where the charges come to rest, as those cells are where the stars go. Stars can change the
 * shortest solution, so each starred board is solved again and takes its hints from the new one.
 * Board and shuffles share one generator, so each call goes on where the last one stopped.
 */
#include "tools/levelgen/Candidate.h"

#include <algorithm>
#include <set>

#include "board/LevelFile.h"
#include "tools/solver/Mechanics.h"

namespace lk::levelgen {

namespace {

using Cell = std::pair<int, int>;

// While `taken` is false, the model and the result are only defaults.
struct Solved {
  solver::LevelModel model;
  solver::SolveResult result;
  bool taken = false;  ///< the model covers the board
};

// The board goes through the level file's text and back, so the solver sees what a saved file
// would hold.
Solved SolveBoard(const LevelDescription& board, const solver::SolveOptions& options) {
  Solved s;
  solver::CompileResult compiled = solver::CompileLevel(ParseLevelFile(WriteLevelFile(board), "proposal"), "proposal");
  if (!compiled.error.empty()) return s;
  s.model = std::move(compiled.model);
  s.taken = true;
  s.result = solver::Solve(s.model, options);
  return s;
}

/// What a solution must do with a piece for the piece to be the level's point.
uint32_t EventOf(Piece piece) {
  switch (piece) {
    case kNodes: return solver::kEventUnhook;
    case kConductor: return solver::kEventConductorSingle;
    case kTranslator: return solver::kEventTranslator;
    case kBender: return solver::kEventBender;
    case kSemiconductor:
    case kSemiconductorTranslator: return solver::kEventSemiconductorStep;
    case kCage: return solver::kEventCageOpen;
    // With 0, PiecesMatter has no event to look for and compares solutions instead.
    default: return 0;
  }
}

/// Every piece asked for takes part: the solution uses it, or the board without it plays
/// differently (shorter, or not at all).
bool PiecesMatter(const LevelDescription& board, const BoardRecipe& recipe, const Solved& base, const Limits& limits) {
  const uint32_t events = solver::ReplayTaps(base.model, base.result.taps).events;
  for (const auto& [piece, name] : PieceNames()) {
    if (!(recipe.pieces & piece) || piece == kProps) continue;
    const uint32_t event = EventOf(piece);
    if (event && (events & event)) continue;
    // WithoutPieces leaves the nodes in place, so an unhooking in the solution is the only proof
    // that they matter.
    if (piece == kNodes) return false;
    Solved without = SolveBoard(WithoutPieces(board, piece), limits.solve);
    // With a base of 9 taps, 7 without the piece passes, while 9 or 12 refuses the board. A board
    // that no longer compiles or solves counts as a difference.
    if (without.taken && without.result.solved && without.result.taps.size() >= base.result.taps.size()) return false;
  }
  return true;
}

/// The cells each charge rests on along a solution, but where it starts and the bulb.
std::array<std::vector<Cell>, 2> RestingCells(const solver::LevelModel& model, const std::vector<int>& taps) {
  std::array<std::set<Cell>, 2> cells;
  solver::BoardState board = solver::InitialState(model);
  solver::Canonicalize(model, board);
  const solver::BoardState start = board;
  for (int slot : taps) {
    solver::ApplyTap(model, board, slot);
    for (int c = 0; c < 2; ++c) {
      const solver::ChargeState& x = board.charge[c];
      if (x.inSemi || x.cell == start.charge[c].cell || x.cell == model.bulbCell) continue;
      cells[c].insert({solver::RowOf(x.cell), solver::ColOf(x.cell)});
    }
  }
  return {std::vector<Cell>(cells[0].begin(), cells[0].end()), std::vector<Cell>(cells[1].begin(), cells[1].end())};
}

// Folds the flat list into pairs: 4, 2, 1, 3 becomes (4, 2) and (1, 3).
std::vector<std::pair<int, int>> HintsOf(const std::vector<int>& taps) {
  std::vector<int> pairs = solver::HintPairs(taps);
  std::vector<std::pair<int, int>> hints;
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) hints.emplace_back(pairs[i], pairs[i + 1]);
  return hints;
}

/// The board with these stars, solved and within the limits; nothing when it is not a level.
std::optional<Solved> WithStars(LevelDescription& board, const std::vector<std::array<int, 4>>& stars, const Limits& limits) {
  // The caller's board keeps these stars even on failure; the hints are written only on success.
  board.collectables = stars;
  Solved s = SolveBoard(board, limits.solve);
  const int taps = static_cast<int>(s.result.taps.size());
  if (!s.taken || !s.result.solved || taps < limits.minTaps || taps > limits.maxTaps) return std::nullopt;
  if (solver::SingleBatteryWin(s.model) >= 0) return std::nullopt;
  board.hints = HintsOf(s.result.taps);
  return s;
}

}  // namespace

std::optional<Proposal> Propose(const BoardRecipe& recipe, const Limits& limits, std::mt19937& rng) {
  const LevelDescription board = MakeBoard(recipe, rng);
  Solved base = SolveBoard(board, limits.solve);
  // Only the upper limit is tested here: stars may lengthen the solution, so the minimum waits for
  // WithStars.
  if (!base.taken || !base.result.solved || static_cast<int>(base.result.taps.size()) > limits.maxTaps) return std::nullopt;
  if (!PiecesMatter(board, recipe, base, limits)) return std::nullopt;
  auto resting = RestingCells(base.model, base.result.taps);
  std::vector<Cell> either = resting[0];
  either.insert(either.end(), resting[1].begin(), resting[1].end());
  std::sort(either.begin(), either.end());
  either.erase(std::unique(either.begin(), either.end()), either.end());
  // The general stars need three distinct cells, and the coloured ones at least one per charge, as
  // both lists are indexed below.
  if (either.size() < 3 || resting[0].empty() || resting[1].empty()) return std::nullopt;

  Proposal p;
  // A tap count of 0 marks no success yet, which holds while minTaps is at least 1. Each attempt
  // starts again from the bare board.
  for (int attempt = 0; attempt < 4 && p.generalTaps == 0; ++attempt) {
    std::shuffle(either.begin(), either.end(), rng);
    p.general = board;
    std::vector<std::array<int, 4>> stars;
    for (int k = 0; k < 3; ++k) stars.push_back({either[k].first, either[k].second, 3, 1});
    if (auto solved = WithStars(p.general, stars, limits)) {
      p.generalTaps = static_cast<int>(solved->result.taps.size());
      p.boards = solved->result.states;
      p.pieces = solver::JoinNames(solver::LevelMechanics(solved->model));
      p.used = solver::JoinNames(solver::EventNames(solver::ReplayTaps(solved->model, solved->result.taps).events));
    }
  }
  if (p.generalTaps == 0) return std::nullopt;
  for (int attempt = 0; attempt < 4 && p.colouredTaps == 0; ++attempt) {
    // A red star where the red charge goes, a blue one where the blue goes, and one more.
    for (auto& cells : resting) std::shuffle(cells.begin(), cells.end(), rng);
    std::vector<std::array<int, 4>> stars = {{resting[0][0].first, resting[0][0].second, 1, 1},
                                             {resting[1][0].first, resting[1][0].second, 2, 1}};
    // The third star goes to red if only red has a second cell, to blue if red has none, and by
    // coin toss if both do.
    const int third = resting[0].size() > 1 && (resting[1].size() < 2 || rng() % 2) ? 0 : 1;
    if (resting[third].size() < 2) continue;
    stars.push_back({resting[third][1].first, resting[third][1].second, third + 1, 1});
    auto same = [](const std::array<int, 4>& a, const std::array<int, 4>& b) { return a[0] == b[0] && a[1] == b[1]; };
    // Both charges may rest on the same cell, but the stars must stand on three different ones; a
    // skip uses up an attempt.
    if (same(stars[0], stars[1]) || same(stars[0], stars[2]) || same(stars[1], stars[2])) continue;
    p.coloured = board;
    if (auto solved = WithStars(p.coloured, stars, limits)) p.colouredTaps = static_cast<int>(solved->result.taps.size());
  }
  if (p.colouredTaps == 0) return std::nullopt;
  return p;
}

}  // namespace lk::levelgen
