// The checker's table: one row per level on the terminal, and docs/levels.md, location by
// location, from the same rows.
#pragma once

#include <string>
#include <vector>

#include "tools/checker/LevelCheck.h"

namespace lk::check {

/// The header of the terminal table.
std::string TableHeader();
/// One level's row, followed by a line per problem.
std::string TableRow(const LevelCheck& check);
/// The markdown page of the level set.
std::string LevelsPage(const std::vector<LevelCheck>& checks);

}  // namespace lk::check
