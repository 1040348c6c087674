// The verdict on a board: the searches of one check (the stars first all, then fewer), the plain
// reasons a board is lost from the start, and the lines that say so.
#include "editor/BoardCheck.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <variant>

#include "board/LevelFile.h"
#include "board/Rules.h"
#include "solver/LevelModel.h"
#include "solver/Solver.h"

namespace lk {

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kBoardName = "board";
/// Most searches spent looking for the largest set of stars one win collects.
constexpr int kMaxStarSearches = 24;
/// Most stars whose sets are gone through.
constexpr int kMaxStarsToCombine = 16;

const CollectableColoredRecord* StarOf(const LevelRecord& record) {
  const auto* c = std::get_if<CollectableColoredRecord>(&record.piece);
  return c && c->color >= 1 && c->color <= 3 ? c : nullptr;  // coins, volts and mementos are no stars
}

std::vector<CollectableColoredRecord> StarsOf(const LevelFile& file) {
  std::vector<CollectableColoredRecord> stars;
  for (const LevelRecord& record : file.records)
    if (const auto* star = StarOf(record)) stars.push_back(*star);
  return stars;
}

/// The level with only the stars of the mask (bit i: the i-th star in file order).
LevelFile WithStars(const LevelFile& file, uint32_t kept) {
  LevelFile copy = file;
  int index = 0;
  std::erase_if(copy.records, [&](const LevelRecord& record) {
    if (!StarOf(record)) return false;
    return ((kept >> index++) & 1) == 0;
  });
  return copy;
}

bool NodeOnTheBulb(const LevelFile& file) {
  std::optional<BulbRecord> bulb;
  for (const LevelRecord& record : file.records)
    if (const auto* b = std::get_if<BulbRecord>(&record.piece)) bulb = *b;
  if (!bulb) return false;
  for (const LevelRecord& record : file.records)
    if (const auto* n = std::get_if<NodeRecord>(&record.piece); n && n->row == bulb->row && n->col == bulb->col)
      return true;
  return false;
}

/// A string that breaks before the first tap: an end of it (a charge and the node next to it on
/// the string) stretched past what it holds.
std::string BrokenString(const LevelFile& file) {
  std::vector<ChargeRecord> charges;
  std::vector<NodeRecord> nodes;
  for (const LevelRecord& record : file.records) {
    if (const auto* c = std::get_if<ChargeRecord>(&record.piece)) charges.push_back(*c);
    if (const auto* n = std::get_if<NodeRecord>(&record.piece)) nodes.push_back(*n);
  }
  if (charges.size() < 2 || nodes.empty()) return "";
  auto tooFar = [](int row, int col, const NodeRecord& node) {
    const float dr = static_cast<float>(row - node.row), dc = static_cast<float>(col - node.col);
    return CELL_SPACING * std::sqrt(dr * dr + dc * dc) > VIBRATION_BREAK_LENGTH;
  };
  for (int charge = 0; charge < 2; ++charge) {
    const NodeRecord& next = charge == 0 ? nodes.front() : nodes.back();
    if (tooFar(charges[static_cast<size_t>(charge)].row, charges[static_cast<size_t>(charge)].col, next))
      return std::string("the string breaks at once: ") + (charge == 0 ? "the red" : "the blue") +
             " charge stands too far from the node next to it on the string";
  }
  return "";
}

std::string StarText(const CollectableColoredRecord& star) {
  const char* what = star.color == 1 ? "the red star" : star.color == 2 ? "the blue star" : "the star";
  return std::string(what) + " at row " + std::to_string(star.row) + ", column " + std::to_string(star.col);
}

const char* ChargeName(int charge) { return charge == 0 ? "the red charge" : "the blue charge"; }

/// Why a board no search can win is lost from the start, when that is plain to see: a charge that
/// can never move away from where it stands.
std::string ClearReason(const solver::LevelModel& m) {
  for (int charge = 0; charge < 2; ++charge) {
    const int cell = charge == 0 ? m.redStart : m.blueStart;
    if (cell == m.bulbCell) continue;
    const int row = solver::RowOf(cell), col = solver::ColOf(cell);
    bool walled = true;
    for (auto [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}})
      if (m.OnBoard(row + dr, col + dc) && !((m.blocked >> solver::CellIndex(row + dr, col + dc)) & 1)) walled = false;
    if (walled) return std::string(ChargeName(charge)) + " is walled in: a blocker or the board's edge on every side";
    bool moved = false;
    for (int slot = 0; slot < m.slotCount; ++slot) {
      const solver::Slot& s = m.slots[slot];
      if (s.tappable && s.volts != 0 && ((s.lane >> cell) & 1)) moved = true;
    }
    if (!moved)
      return "no battery can move " + std::string(ChargeName(charge)) +
             ": those of its row and column are props or empty";
  }
  return "";
}

/// The searches of one check, sharing its time.
class Searches {
 public:
  Searches(const LevelFile& file, const CheckLimits& limits)
      : m_file(file),
        m_limits(limits),
        m_deadline(Clock::now() +
                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.maxSeconds))) {}

  struct Attempt {
    solver::LevelModel model;
    solver::SolveResult player;
    bool gaveUp = false;
    std::string error;    ///< the solver cannot take the board
    std::string refused;  ///< why the search did not start
  };

  /// The player's shortest win that collects the stars of the mask.
  Attempt Try(uint32_t stars) {
    Attempt attempt;
    solver::CompileResult compiled = solver::CompileLevel(WithStars(m_file, stars), kBoardName);
    if (!compiled.error.empty()) {
      attempt.error = compiled.error;
      const std::string prefix = std::string(kBoardName) + ": ";
      if (attempt.error.starts_with(prefix)) attempt.error.erase(0, prefix.size());
      return attempt;
    }
    attempt.model = std::move(compiled.model);
    const solver::SolveOptions options = Options();
    attempt.player = solver::Solve(attempt.model, options);
    m_boards += attempt.player.states;
    attempt.gaveUp = !attempt.player.solved && Exceeded(attempt.player, options);
    // Refused before a single board was searched.
    if (!attempt.player.solved && attempt.player.states == 0) attempt.refused = attempt.player.failure;
    return attempt;
  }

  /// The shortest win of the attempt that wins in hint mode too; gaveUp tells a search cut short.
  solver::SolveResult Hints(const Attempt& attempt, bool& gaveUp) {
    const solver::SolveOptions options = Options();
    solver::SolveResult hints = solver::SolveHints(attempt.model, attempt.player, options);
    // Its counts include the player's search, counted already.
    if (hints.states > attempt.player.states) m_boards += hints.states - attempt.player.states;
    gaveUp = !hints.solved && Exceeded(hints, options);
    return hints;
  }

  /// The search stopped at a limit, not because every board was seen.
  bool Exceeded(const solver::SolveResult& result, const solver::SolveOptions& options) const {
    return result.states >= options.maxStates || (options.maxSeconds > 0 && result.seconds >= options.maxSeconds) ||
           Clock::now() >= m_deadline;
  }

  size_t Boards() const { return m_boards; }

 private:
  solver::SolveOptions Options() const {
    solver::SolveOptions options;
    options.maxStates = m_limits.maxBoards;
    const double left = std::chrono::duration<double>(m_deadline - Clock::now()).count();
    options.maxSeconds = std::max(left, 0.01);
    return options;
  }

  const LevelFile& m_file;
  CheckLimits m_limits;
  Clock::time_point m_deadline;
  size_t m_boards = 0;
};

/// The masks of n stars with `count` bits set, in increasing order.
std::vector<uint32_t> MasksOfSize(int n, int count) {
  std::vector<uint32_t> masks;
  for (uint32_t mask = 0; mask < (1u << n); ++mask)
    if (std::popcount(mask) == count) masks.push_back(mask);
  return masks;
}

CheckVerdict Verdict(CheckVerdict::Outcome outcome, std::string reason, size_t boards) {
  CheckVerdict v;
  v.outcome = outcome;
  v.reason = std::move(reason);
  v.boards = boards;
  return v;
}

}  // namespace

std::string CountText(size_t count) {
  std::string digits = std::to_string(count);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return digits;
}

std::string CheckVerdict::Headline() const {
  switch (outcome) {
    case Outcome::Solvable: {
      std::string line = "Solvable in " + std::to_string(taps) + (taps == 1 ? " tap" : " taps");
      if (starsOnBoard == 0) return line + " (no stars on the board)";
      if (starsCollected == starsOnBoard)
        return line + (starsOnBoard == 1 ? " with its star" : " with all " + std::to_string(starsOnBoard) + " stars");
      return line + " with " + std::to_string(starsCollected) + " of " + std::to_string(starsOnBoard) + " stars";
    }
    case Outcome::NoSolution: return "No solution";
    case Outcome::GaveUp: return "Gave up after " + CountText(boards) + " boards";
    case Outcome::CannotCheck: break;
  }
  return "Cannot check this board";
}

CheckVerdict CheckLevelText(const std::string& text, const CheckLimits& limits) {
  using Outcome = CheckVerdict::Outcome;
  const LevelFile file = ParseLevelFile(text, kBoardName);
  if (!file.error.empty()) return Verdict(Outcome::CannotCheck, file.error, 0);
  if (!NodeOnTheBulb(file))
    return Verdict(Outcome::NoSolution, "no node stands on the bulb's cell, where the two charges must meet", 0);

  const std::vector<CollectableColoredRecord> stars = StarsOf(file);
  const int starCount = std::min(static_cast<int>(stars.size()), 31);
  const uint32_t all = starCount == 0 ? 0 : (1u << starCount) - 1;
  Searches searches(file, limits);
  Searches::Attempt best = searches.Try(all);
  uint32_t bestStars = all;
  const char* tooLarge = "the board has more positions than a check goes through";
  if (!best.error.empty()) return Verdict(Outcome::CannotCheck, "the solver cannot take it: " + best.error, 0);
  if (!best.refused.empty()) {
    if (std::string broken = BrokenString(file); !broken.empty()) return Verdict(Outcome::NoSolution, broken, 0);
    return Verdict(Outcome::CannotCheck, "the solver cannot take it: " + best.refused, 0);
  }
  if (best.gaveUp) return Verdict(Outcome::GaveUp, tooLarge, searches.Boards());
  std::string partial;
  if (!best.player.solved) {
    Searches::Attempt none = starCount > 0 ? searches.Try(0) : std::move(best);
    if (none.gaveUp) return Verdict(Outcome::GaveUp, tooLarge, searches.Boards());
    if (!none.player.solved) {
      std::string reason = ClearReason(none.model);
      if (reason.empty()) reason = "no tap sequence brings the two charges together at the bulb";
      return Verdict(Outcome::NoSolution, reason, searches.Boards());
    }
    // A win without every star: the most stars one win collects, trying the larger sets first.
    best = std::move(none);
    bestStars = 0;
    int tries = 0;
    bool found = false;
    if (starCount > kMaxStarsToCombine) partial = " (too many stars to try their sets)";
    for (int size = starCount - 1; size >= 1 && !found && partial.empty(); --size)
      for (uint32_t mask : MasksOfSize(starCount, size)) {
        if (++tries > kMaxStarSearches) {
          partial = " (not every set of stars was tried)";
          break;
        }
        Searches::Attempt attempt = searches.Try(mask);
        if (attempt.gaveUp) {
          partial = " (the search gave up on larger sets)";
          break;
        }
        if (attempt.player.solved) {
          best = std::move(attempt);
          bestStars = mask;
          found = true;
          break;
        }
      }
  }

  CheckVerdict v;
  v.outcome = Outcome::Solvable;
  v.taps = static_cast<int>(best.player.taps.size());
  v.starsOnBoard = starCount;
  v.starsCollected = std::popcount(bestStars);
  std::string missing;
  for (int i = 0; i < starCount; ++i)
    if (((bestStars >> i) & 1) == 0)
      missing += (missing.empty() ? "" : " or ") + StarText(stars[static_cast<size_t>(i)]);
  if (!missing.empty()) v.reason = "no win also collects " + missing + partial;
  bool hintsGaveUp = false;
  const solver::SolveResult hints = searches.Hints(best, hintsGaveUp);
  if (hints.solved)
    v.hints = solver::HintPairs(hints.taps);
  else
    v.hintsProblem =
        hintsGaveUp ? "the search for hints gave up" : "no win of these stars also wins when hint mode plays it";
  v.boards = searches.Boards();
  return v;
}

}  // namespace lk
