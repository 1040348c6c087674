// The game's preference store: the engine's SQLite store, marked as this game's own.
#pragma once

#include <memory>
#include <string>

#include "app/GameNames.h"
#include "engine/prefs/PreferenceStore.h"

namespace lk {

/// The store file at path, opened (or created) as eng::OpenSqliteStore does, with the game's mark.
inline std::unique_ptr<eng::PreferenceStore> OpenGameStore(const std::string& path) {
  return eng::OpenSqliteStore(path, STORE_MARK);
}

}  // namespace lk
