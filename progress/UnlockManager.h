// UnlockManager: shows the unlock state on the menu's location and level pages: the padlocks of
// the locations, which level tiles may be tapped, the connectors between open tiles, and each
// tile's objective ticks or trophy. It keeps no state of its own; the store says everything.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class UiImage;
}

namespace lk {

class GameProgress;

class UnlockManager : public eng::Component {
 public:
  static constexpr int MAX_LOCATIONS = 7;
  static constexpr int MAX_LOCATIONS_RELEASED = 7;
  static constexpr int MAX_LEVELS_PER_LOCATION = 15;

  /// The location strip (with "content/location_N/lock") and the level page (with
  /// "levels_location_N/content_location_N/TILE"), set by the scene.
  eng::Ref<eng::GameObject> m_locationSelection;
  eng::Ref<eng::GameObject> m_levelSelection;
  eng::Ref<GameProgress> m_gameProgressScript;
  /// The connector between the tutorial tiles A1 and B1.
  eng::Ref<eng::UiImage> m_threadImage_A1;

  void Awake() override;
  void Start() override { CheckUnlockAll(); }

  void CheckUnlockLocations();
  void CheckUnlockLevels();
  void CheckUnlockAll() {
    CheckUnlockLocations();
    CheckUnlockLevels();
  }
  /// The ticks of the objectives won with three stars, or the trophy when all three are.
  void SetLevelProgressObjectives(eng::GameObject* levelGO, int level);
  /// Every tile back to the locked look (after a reset of progress).
  void ResetLevels();

  /// The tile of a level (1 to 15 within its location), or null.
  eng::GameObject* Tile(int location, int tile) const;
  /// The tutorial tile B1, or null.
  eng::GameObject* TileB1() const;
};

/// Makes a tile tappable or not (a locked tile is drawn dimmed and ignores taps).
void SetTileSelectable(eng::GameObject* tile, bool selectable);
bool IsTileSelectable(const eng::GameObject* tile);

}  // namespace lk
