// The scenes of the game and what each one holds when it opens.
#pragma once

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace lk {

/// Registers "menu", "game" and "editor" with the engine.
void RegisterScenes(eng::Engine& engine);
/// The progress store's component, made once per process on an object kept across scenes.
void EnsureGameProgress(eng::Scene& scene);
/// Builds the game scene: camera, progress store (kept across scenes), HUD, sound manager, board.
void BuildGameScene(eng::Scene& scene);

}  // namespace lk
