// The persistent key-value preference store: 32-bit integers and texts by case-sensitive key.
// A key never written reads as 0 or as the empty text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

/// Every write is its own transaction unless it falls inside a batch, so a process killed at any
/// moment keeps every finished write (or batch) and loses at most the one being written.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual int32_t GetInt(const std::string& key, int32_t fallback = 0) const = 0;
  virtual void SetInt(const std::string& key, int32_t value) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  /// Makes every write so far permanent.
  virtual void Save() = 0;

  /// Groups the writes up to the matching EndBatch into one transaction: all of them survive a
  /// crash or none does. Batches nest; the outermost one commits. Prefer PreferenceBatch.
  virtual void BeginBatch() = 0;
  virtual void EndBatch() = 0;
};

/// A batch of writes for the life of the object.
class PreferenceBatch {
 public:
  explicit PreferenceBatch(PreferenceStore& store) : m_store(store) { m_store.BeginBatch(); }
  ~PreferenceBatch() { m_store.EndBatch(); }
  PreferenceBatch(const PreferenceBatch&) = delete;
  PreferenceBatch& operator=(const PreferenceBatch&) = delete;

 private:
  PreferenceStore& m_store;
};

/// Opens the SQLite store at path (created when missing, with its parent folders). The game hands
/// in its mark, the number a new store file carries in its header (SQLite's application id) and
/// by which its own store is told from any other file. A file SQLite finds damaged (or that is no
/// store of the game: it lacks the mark) is moved aside to path + ".damaged-N" and a fresh store
/// starts. A file that cannot be used now (a full disk, an I/O error, no permission,
/// read-only) is left untouched and the store lives in memory, starting from what the file holds
/// when it can be read; the same happens when the file refuses a write later on. Each case writes
/// one line to the debug log.
std::unique_ptr<PreferenceStore> OpenSqliteStore(const std::string& path, int32_t mark);
/// A store in memory only (headless replays and tests), with the same behaviour as the file.
std::unique_ptr<PreferenceStore> OpenMemoryStore();

}  // namespace eng
