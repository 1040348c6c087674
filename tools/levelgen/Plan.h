// The level set's plan: for every shipped level the board size, the pieces it may hold, the length
// its shortest solution must have, the piece it is about, and the seed its board grows from. The
// plan is the whole recipe of the set: running the generator on it gives the same files again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lk::levelgen {

/// A closed range of whole numbers.
struct Span {
  int min = 0, max = 0;
};

/// The pieces a level's board is built from, each as a range of how many.
struct PieceMix {
  Span redNodes, blueNodes;            ///< nodes on each charge's side of the bulb
  Span blockers;                       ///< walls of two or four cells
  Span props;                          ///< battery slots holding a prop
  Span insulators, patrols;            ///< static insulators, patrolling ones
  Span limited;                        ///< batteries that run out
  Span volts{2, 4};                    ///< the taps of a battery that runs out
  Span singles, translators, benders;  ///< conductors
  Span semiSingles, semiRuns;          ///< semiconductors: single cells, runs of two or three
  Span lones, swinging;                ///< lone charges: fixed fields, swinging fields
  bool cage = false;
};

/// The piece a level is about: its chosen board must need it.
enum class Focus {
  None,
  Insulator,
  Patrol,
  Limited,
  Conductor,
  Translator,
  Bender,
  Semiconductor,
  SemiRun,
  Lone,
  Swinging,
  Cage
};

struct Recipe {
  int level = 0;  ///< 1 to 105
  int grid = 1;   ///< 1 the 6x6 board, 2 the 6x9 board
  Span taps;      ///< the shortest solution's length
  Focus focus = Focus::None;
  PieceMix mix;
  uint64_t seed = 0;
  /// The level teaches its focus piece: nothing else on the board competes with it.
  bool teaches = false;
};

/// The 105 levels, in order.
const std::vector<Recipe>& LevelPlan();

/// The name of a focus piece as the plan writes it ("ins", "lim", ...).
const char* FocusName(Focus focus);

/// The location (1 to 7) of a level number; the tutorials belong to location 1.
inline int LocationOf(int level) { return level < 1 ? 1 : (level - 1) / 15 + 1; }

}  // namespace lk::levelgen
