// What a won level writes into the progress store: the stars of the objective won (best result,
// star and trophy totals, the coins of each newly earned star) and what the win opens (the next level, the next
// location, the level's other objectives). All of it is one transaction: a game killed at any moment of the win keeps
// the progress from before it or from after it, never a part of it.
#pragma once

namespace lk {

class GameProgress;

/// The coins a star pays when a win first earns it: for the general objective 10, 15 and 25 for
/// the 1st, 2nd and 3rd star; coloured 20, 25, 30; timer 25, 30, 50; 100 for anything else.
int GetCoinsToAddBy(int currentObjective, int progressMarker);

/// A regular level (1 to 105) won under an objective (1 to 3) with a number of stars. Returns the
/// stars stored for that objective before this win.
int RecordLevelWon(GameProgress& progress, int level, int objective, int stars);

/// A tutorial level (-1 or 0) won: it opens the next tutorial level or, after the second one, the
/// first level and the tutorial reward.
void RecordTutorialWon(GameProgress& progress, int level);

}  // namespace lk
