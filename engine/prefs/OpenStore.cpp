// Opening the preference store: a missing file starts a fresh store; a damaged one is kept aside
// under a new name (never deleted) and a fresh store starts in its place; a sound file that cannot
// be used now (full disk, I/O error, no permission) is left alone and the game plays on in memory.
// Each such event writes one warning line; the game never stops over its preferences.
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqliteStore.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

/// Moves the file (with its journal files) to the first free path + ".damaged-N"; returns the new
/// path, or "" when it could not be moved.
std::string MoveAside(const std::string& path) {
  for (int n = 1; n < 100000; ++n) {
    std::string aside = path + ".damaged-" + std::to_string(n);
    if (Exists(aside) || Exists(aside + "-wal") || Exists(aside + "-shm")) continue;
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return "";
    // A journal left beside a fresh file would be replayed into it; it belongs with the old one.
    for (const char* suffix : {"-wal", "-shm"})
      if (Exists(path + suffix)) fs::rename(path + suffix, aside + suffix, ec);
    return aside;
  }
  return "";
}

std::unique_ptr<PreferenceStore> InMemoryAfter(const std::string& warning) {
  Log(warning + "; progress is kept in memory only until the game closes");
  return OpenMemoryStore();
}

/// The file is sound as far as anyone can tell but cannot be used now: it is left exactly as it
/// is for the next start, and this run plays on in memory from what it holds, when it can be read.
std::unique_ptr<PreferenceStore> InMemoryLeavingFile(const std::string& path, int32_t mark, const std::string& error) {
  std::string warning = "preferences: cannot use " + path + " (" + error + "); ";
  std::unique_ptr<PreferenceStore> copy = SqliteStore::CopyInMemory(path, mark);
  Log(warning + (copy ? "playing on with its progress in memory" : "playing on with a fresh progress in memory") +
      " until the game closes; the file is left as it was and is used again at the next start");
  if (copy) return copy;
  return OpenMemoryStore();
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenSqliteStore(const std::string& path, int32_t mark) {
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  auto opened = SqliteStore::Open(path, mark);
  if (opened.store) return std::move(opened.store);
  if (opened.problem != SqliteStore::Problem::Damaged || !Exists(path))
    return InMemoryLeavingFile(path, mark, opened.error);

  std::string cannotUse = "preferences: cannot use " + path + " (" + opened.error + ")";
  std::string aside = MoveAside(path);
  if (aside.empty()) return InMemoryAfter(cannotUse + " and cannot move it aside");
  auto fresh = SqliteStore::Open(path, mark);
  if (!fresh.store)
    return InMemoryAfter(cannotUse + ", moved it to " + aside + ", cannot start a new one (" + fresh.error + ")");
  Log("preferences: " + path + " was damaged (" + opened.error + "); moved it to " + aside +
      " and started a fresh store");
  return std::move(fresh.store);
}

std::unique_ptr<PreferenceStore> OpenMemoryStore() {
  // A store in memory is never read back as a file, so it carries no mark.
  auto opened = SqliteStore::Open(":memory:", 0);
  return std::move(opened.store);
}

}  // namespace eng
