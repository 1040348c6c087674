// The list of clips the generator writes: file name, what kind of clip it is, and its level
// against the others. docs/sounds.md describes each one.
#pragma once

#include <vector>

#include "tools/soundgen/Track.h"

namespace soundgen {

enum class ClipKind { Effect, Loop, Music };

struct ClipRecipe {
  const char* name;  ///< file name without ".wav"; the game's resource path is "Sounds/<name>"
  ClipKind kind;
  float levelDb;  ///< offset from the kind's usual level (quieter for sounds heard often)
  Track (*render)();
};

const std::vector<ClipRecipe>& Catalogue();

/// Renders and finishes one clip.
Track MakeClip(const ClipRecipe& recipe);

}  // namespace soundgen
