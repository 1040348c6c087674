// Builds a level on the board controller from its file: one creation operation per record, the
// batteries last. A broken file builds nothing and gives its message instead.
#pragma once

#include <string>

#include "board/LevelFile.h"

namespace lk {

class Game;

class LevelLoader {
 public:
  /// The loader; it keeps nothing between loads, so boards of several engines may share it.
  static const LevelLoader& GetInstance();

  /// Loads "Levels/<name>" (or the file at name when it is a path to a .txt file) and builds it.
  /// Returns "" on success, else one line saying what is wrong.
  std::string LoadLevel(Game& gameScript, const std::string& strLevelFilename) const;
  /// Builds a level that has already been read and checked.
  void BuildLevel(Game& gameScript, const LevelFile& level) const;
  /// The text of a level by name or path; empty with a message in error when there is none.
  static std::string ReadLevelText(Game& gameScript, const std::string& strLevelFilename, std::string& error);
};

}  // namespace lk
