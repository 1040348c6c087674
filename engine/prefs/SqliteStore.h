// The preference store on one SQLite database (a file, or memory): one table of keys, each
// holding an integer or a text. Opening checks that the file is a sound store of this game.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStore final : public PreferenceStore {
 public:
  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // null when the database could not be used
    std::string error;                   // why, when it could not
    bool fileAtFault = false;            // damaged, unreadable or not ours (not merely busy)
  };
  /// Opens or creates the database at path (":memory:" for one in memory only).
  static OpenResult Open(const std::string& path);

  ~SqliteStore() override;

  int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  void SetInt(const std::string& key, int32_t value) override;
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void Save() override;
  void BeginBatch() override;
  void EndBatch() override;

 private:
  struct CloseDb {
    void operator()(sqlite3* db) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  enum class Contents { Empty, Ours, Foreign, Unreadable };

  explicit SqliteStore(sqlite3* db);
  /// What the open file holds, judged from its header and schema without changing it.
  Contents Inspect();
  /// Sets up the journal, checks or creates the schema and prepares the statements; on failure
  /// fills the result's error and blame.
  bool Prepare(OpenResult& result);
  bool Exec(const char* sql);
  Statement Compile(const char* sql);
  /// The first column of the first row as text ("" when no row); nullopt on an error.
  std::optional<std::string> QueryText(const char* sql);
  /// Steps the lookup of key; the caller reads the row, then resets the statement.
  int StepLookup(const std::string& key) const;
  /// Runs a statement that returns no rows and resets it.
  void Run(sqlite3_stmt* statement, const char* what);
  void Warn(const char* what) const;
  bool InTransaction() const;

  std::unique_ptr<sqlite3, CloseDb> m_db;
  Statement m_select;
  Statement m_upsert;
  Statement m_delete;
  Statement m_deleteAll;
  int m_batchDepth = 0;
  mutable bool m_warned = false;
};

}  // namespace eng
