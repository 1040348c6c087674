// Registers the game's components under the type names that templates use, and its drawing layers.
#pragma once

namespace lk {

void RegisterGameComponents();

}  // namespace lk
