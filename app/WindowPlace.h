// The window's size and position, kept in the player's preference store from one run to the next
// (one place for the game, one for the level editor).
#pragma once

#include "engine/sdl/Window.h"

namespace eng {
class PreferenceStore;
}

namespace lk {

/// The place kept by the last run; a zero width when none was kept or it does not read well.
eng::PixelBox LoadWindowPlace(const eng::PreferenceStore& store, bool editor);
void SaveWindowPlace(eng::PreferenceStore& store, bool editor, const eng::PixelBox& place);

}  // namespace lk
