// The padlocks, open tiles, connectors and objective ticks of the menu's pages.
#include "progress/UnlockManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "progress/GameProgress.h"

namespace lk {

namespace {

const eng::Color kThreadOpen = eng::Color::White();
const eng::Color kThreadLocked{0.5f, 0.5f, 0.5f, 1};

void SetShown(eng::GameObject* parent, const char* path, bool shown) {
  if (!parent) return;
  if (eng::GameObject* o = parent->FindPath(path)) o->SetActive(shown);
}

eng::UiImage* ThreadOf(eng::GameObject* tile) {
  eng::GameObject* thread = tile ? tile->FindChild("thread") : nullptr;
  return thread ? thread->GetComponent<eng::UiImage>() : nullptr;
}

void Colour(eng::UiImage* image, eng::Color color) {
  if (image) image->color = color;
}

}  // namespace

// The button's flag is the lock state that IsTileSelectable reads back; the face and the padlock
// only mirror it. Each part is optional, so a tile without a face or padlock still locks.
void SetTileSelectable(eng::GameObject* tile, bool selectable) {
  if (!tile) return;
  if (auto* button = tile->GetComponent<eng::UiButton>()) button->interactable = selectable;
  // The locked look: the face dimmed and a padlock in its corner.
  if (eng::GameObject* face = tile->FindChild("face"))
    if (auto* image = face->GetComponent<eng::UiImage>())
      image->color = selectable ? eng::Color::White() : eng::Color{0.55f, 0.5f, 0.62f, 1};
  if (eng::GameObject* lock = tile->FindChild("lock")) lock->SetActive(!selectable);
}

bool IsTileSelectable(const eng::GameObject* tile) {
  auto* button = tile ? tile->GetComponent<eng::UiButton>() : nullptr;
  return button && button->interactable;
}

void UnlockManager::Awake() {
  if (eng::GameObject* holder = scene().FindAnywhere("GameProgress"))
    m_gameProgressScript = holder->GetRef<GameProgress>();
}

// Location 2, tile 8 is looked up as levels_location_2/content_location_2/8. Tile numbers restart
// in each location, so level 23 has to be asked for as (2, 8).
eng::GameObject* UnlockManager::Tile(int location, int tile) const {
  if (!m_levelSelection) return nullptr;
  const std::string loc = std::to_string(location);
  return m_levelSelection->FindPath("levels_location_" + loc + "/content_location_" + loc + "/" + std::to_string(tile));
}

eng::GameObject* UnlockManager::TileB1() const {
  return m_levelSelection ? m_levelSelection->FindPath("levels_location_1/content_location_1/b_1") : nullptr;
}

void UnlockManager::CheckUnlockLocations() {
  const GameProgress* progress = m_gameProgressScript.get();
  if (!progress || !m_locationSelection) return;
  const int unlocked = progress->GetLocationsUnlocked();
  // The loop starts at 2, so location 1 is left alone. With 3 unlocked, the padlocks of 2 and 3
  // are hidden and those of 4 to 7 shown.
  for (int n = 2; n <= MAX_LOCATIONS; ++n)
    SetShown(m_locationSelection.get(), ("content/location_" + std::to_string(n) + "/lock").c_str(), unlocked < n);
}

// Walks the tiles in level order up to the first locked one. A connector hangs on the tile before
// it, so it is held in waiting and coloured only once the next tile proves open: with 2 unlocked,
// the threads of B1 and tile 1 light up while that of tile 2 stays as it was.
void UnlockManager::CheckUnlockLevels() {
  const GameProgress* progress = m_gameProgressScript.get();
  if (!progress) return;
  const int unlocked = progress->GetLevelsUnlocked();
  eng::UiImage* waiting = m_threadImage_A1.get();  // the connector coloured when the next tile opens
  if (unlocked >= 0) {
    SetTileSelectable(TileB1(), true);
    Colour(m_threadImage_A1.get(), kThreadOpen);
    waiting = ThreadOf(TileB1());
  }
  for (int location = 1; location <= MAX_LOCATIONS_RELEASED; ++location) {
    for (int tile = 1; tile <= MAX_LEVELS_PER_LOCATION; ++tile) {
      const int level = MAX_LEVELS_PER_LOCATION * (location - 1) + tile;
      eng::GameObject* tileGO = Tile(location, tile);
      // Comes before the lock test so that the first locked tile also shows its stored results.
      SetLevelProgressObjectives(tileGO, level);
      if (unlocked < level) {
        SetTileSelectable(tileGO, false);
        // Tiles further on are not touched, so this pass cannot close a run of tiles that were
        // open before; ResetLevels does that.
        return;
      }
      SetTileSelectable(tileGO, true);
      Colour(waiting, kThreadOpen);
      // The last tile of a location hands on no connector to the next location's first tile;
      // Colour skips the null.
      waiting = tile == MAX_LEVELS_PER_LOCATION ? nullptr : ThreadOf(tileGO);
    }
  }
}

void UnlockManager::SetLevelProgressObjectives(eng::GameObject* levelGO, int level) {
  const GameProgress* progress = m_gameProgressScript.get();
  if (!levelGO || !progress) return;
  int results[3];
  bool all = true;
  for (int k = 1; k <= 3; ++k) {
    results[k - 1] = progress->GetLevelProgressObjective(level, k);
    all = all && results[k - 1] == 3;
  }
  // Trophy and progress exclude each other, so the ticks set below show only while an objective is
  // short of three stars.
  SetShown(levelGO, "trophy", all);
  SetShown(levelGO, "progress", !all);
  for (int k = 1; k <= 3; ++k)
    SetShown(levelGO, ("progress/progress_" + std::to_string(k) + "_tick").c_str(), results[k - 1] == 3);
}

// Locks the tiles whatever the store says, B1 included, so CheckUnlockLevels has to run afterwards
// to reopen those the store still counts as unlocked.
void UnlockManager::ResetLevels() {
  SetTileSelectable(TileB1(), false);
  Colour(m_threadImage_A1.get(), kThreadLocked);
  Colour(ThreadOf(TileB1()), kThreadLocked);
  for (int location = 1; location <= MAX_LOCATIONS; ++location)
    for (int tile = 1; tile <= MAX_LEVELS_PER_LOCATION; ++tile) {
      const int level = MAX_LEVELS_PER_LOCATION * (location - 1) + tile;
      eng::GameObject* tileGO = Tile(location, tile);
      SetLevelProgressObjectives(tileGO, level);
      SetTileSelectable(tileGO, false);
      if (tile < MAX_LEVELS_PER_LOCATION) Colour(ThreadOf(tileGO), kThreadLocked);
    }
}

}  // namespace lk
