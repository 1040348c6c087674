// The scenes of the game and what each one holds when it opens.
#pragma once

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace lk {

/// Registers "game" (and the other scenes as they exist) with the engine.
void RegisterScenes(eng::Engine& engine);
/// Builds the game scene: camera, progress store (kept across scenes), HUD, sound manager, board.
void BuildGameScene(eng::Scene& scene);

}  // namespace lk
