// Registers the game's components under the type names that templates use, and its drawing layers.
#pragma once

namespace eng {
class Resources;
}

namespace lk {

/// Into the registry of one engine's resources.
void RegisterGameComponents(eng::Resources& resources);

}  // namespace lk
