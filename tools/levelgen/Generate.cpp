/*
 * Runs the search for one level in two stages: a loop that gathers judged boards, then a walk
 * through them by score that stops at the first whose two variants both get stars and pass
 * verification. One random stream from the recipe's seed feeds the proposals, while the stars draw
 * from a stream of their own. The result carries its tallies of refusals and solution lengths even
 * when no level comes out.
 */
#include "tools/levelgen/Generate.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "tools/levelgen/Proposal.h"
#include "tools/levelgen/Refine.h"
#include "tools/levelgen/Stars.h"
#include "tools/levelgen/Verify.h"

namespace lk::levelgen {

namespace {

/// The seeds of the star placements, apart from the board's own stream.
constexpr uint64_t kStarSeed = 0x5EED5EED5EEDull;

struct Candidate {
  LevelDescription board;
  Verdict verdict;
  int order = 0;
};

/// A refusal without its numbers, so that alike refusals count together.
std::string Kind(const std::string& why) {
  // "takes 14 taps" and "takes 9 taps" both lose their digits and count as one.
  std::string kind;
  for (char c : why)
    if (c < '0' || c > '9') kind += c;
  return kind;
}

}  // namespace

std::string LevelStem(int level, int variant) { return std::to_string(level) + "_" + std::to_string(variant); }

MadeLevel MakeLevel(const Recipe& recipe, const MakeOptions& options) {
  MadeLevel made;
  made.level = recipe.level;
  eng::Random random(recipe.seed);
  std::vector<Candidate> candidates;
  bool hintsFit = false;  // some accepted board has hints that fit the recipe
  // Runs past the wanted number of boards until one has fitting hints. Refused boards count as
  // proposals too, so the cap ends the loop either way.
  for (;
       made.proposals < options.maxProposals && (static_cast<int>(candidates.size()) < options.candidates || !hintsFit);
       ++made.proposals) {
    std::optional<LevelDescription> board = ProposeBoard(recipe, random);
    if (!board) {
      ++made.refusals["no room for the string"];
      continue;
    }
    const Span limited = recipe.mix.limited;
    const int limits = limited.max > limited.min ? random.Range(limited.min, limited.max + 1) : limited.min;
    if (limits > 0 && !TightenVolts(recipe, limits, *board, options.limits)) {
      ++made.refusals["the batteries' limits do not fit"];
      continue;
    }
    Verdict verdict = JudgeBoard(recipe, *board, options.limits);
    // Counted before the verdict is looked at, so boards refused after solving show up too.
    if (verdict.solve.solved) ++made.lengths[static_cast<int>(verdict.solve.taps.size())];
    if (!verdict.accepted) {
      ++made.refusals[Kind(verdict.why)];
      continue;
    }
    // Such a board is tallied here yet still becomes a candidate and counts towards the wanted
    // number.
    if (!verdict.hintsWhy.empty()) ++made.refusals["hints: " + Kind(verdict.hintsWhy)];
    hintsFit = hintsFit || verdict.hintsWhy.empty();
    candidates.push_back({std::move(*board), std::move(verdict), static_cast<int>(candidates.size())});
  }
  made.accepted = static_cast<int>(candidates.size());
  // Equal scores keep the order of proposal, so the choice is repeatable.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.verdict.score > b.verdict.score; });
  for (const Candidate& c : candidates) {
    if (!c.verdict.hintsWhy.empty()) continue;
    // Restarted for each candidate, so a board's stars don't depend on how many failed before it;
    // variant 2 goes on in variant 1's stream.
    eng::Random starRandom(recipe.seed ^ kStarSeed);
    std::array<std::string, 2> texts;
    std::array<size_t, 2> states{};
    bool good = true;
    for (int variant = 1; variant <= 2 && good; ++variant) {
      std::optional<StarredLevel> starred =
          AddStars(c.board, c.verdict.hints.taps, variant, starRandom, options.limits);
      if (!starred) {
        made.why = "no star placement keeps the solution";
        good = false;
        break;
      }
      texts[variant - 1] = WriteLevelFile(starred->level);
      const Verification v = VerifyLevel(LevelStem(recipe.level, variant), texts[variant - 1], options.scratchDir);
      if (!v.passed) {
        made.why = "the checker refuses " + LevelStem(recipe.level, variant) + ": " + v.problems;
        good = false;
        break;
      }
      states[variant - 1] = v.states;
      if (variant == 2) made.timer = {v.timerNeeded, static_cast<double>(v.timerAllowed)};
    }
    if (!good) continue;
    made.made = true;
    // Drops the reason left by an earlier candidate that failed.
    made.why.clear();
    made.texts = texts;
    made.states = states;
    made.taps = static_cast<int>(c.verdict.hints.taps.size());
    made.score = c.verdict.score;
    return made;
  }
  // If some board had fitting hints but failed at the stars or the checker, the last such reason
  // stands.
  if (candidates.empty())
    made.why = "no proposed board passes the judge";
  else if (!hintsFit)
    made.why = "no accepted board has hints that fit the recipe";
  return made;
}

}  // namespace lk::levelgen
