// Registers the game's components under the type names that templates use.
#pragma once

namespace lk {

void RegisterGameComponents();

}  // namespace lk
