// The preference store on one SQLite database (a file, or memory): one table of keys, each
// holding an integer or a text. Opening checks that the file is a sound store of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqliteStore final : public PreferenceStore {
 public:
  /// Why a file could not be used. Only a damaged file (SQLite finds it corrupt, or it is no store
  /// of the game) may be replaced; any other trouble (a full disk, an I/O error, no permission, a
  /// file that cannot be opened or written, a newer game's store) says nothing against its content.
  enum class Problem { None, Damaged, Unusable };
  struct OpenResult {
    std::unique_ptr<SqliteStore> store;  // null when the database could not be used
    std::string error;                   // why, when it could not (one line)
    Problem problem = Problem::None;
  };
  /// Opens or creates the database at path (":memory:" for one in memory only). The game's mark
  /// (see OpenSqliteStore) is the one a new file is stamped with and an existing file must carry.
  static OpenResult Open(const std::string& path, int32_t mark);
  /// A store in memory holding what the file at path holds, when it can be read as a store
  /// carrying the mark; otherwise null. The file is only read.
  static std::unique_ptr<SqliteStore> CopyInMemory(const std::string& path, int32_t mark);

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

  enum class Contents { Empty, Ours, Newer, Foreign, Unreadable };

  /// One write, kept while its transaction is open so that it can be done again in memory when
  /// the file refuses the transaction.
  struct Write {
    enum class Kind { Int, Text, Delete, DeleteAll } kind;
    std::string key;
    int32_t number = 0;
    std::string text;
  };

  SqliteStore(sqlite3* db, std::string path, int32_t mark);
  /// What the open file holds, judged from its header and schema without changing it.
  Contents Inspect();
  /// Sets up the journal, checks or creates the schema and prepares the statements; on failure
  /// fills the result's error and problem.
  bool Prepare(OpenResult& result);
  bool PrepareStatements();
  bool Exec(const char* sql);
  Statement Compile(const char* sql);
  /// The first column of the first row as text ("" when no row); nullopt on an error.
  std::optional<std::string> QueryText(const char* sql);
  /// Steps the lookup of key; the caller reads the row, then resets the statement.
  int StepLookup(const std::string& key) const;
  /// Does one write on the current database; returns SQLite's result code.
  int Apply(const Write& write);
  /// Does one write, and when the file cannot take it, carries on in memory.
  void Perform(Write write);
  /// The file refused a write or a commit: from now on the store lives in memory, starting from
  /// what the file holds plus the writes of the transaction that failed. The file is left as is.
  void MoveToMemory(const std::string& why);
  void Warn(const char* what) const;
  bool InTransaction() const;

  std::unique_ptr<sqlite3, CloseDb> m_db;
  std::string m_path;    // the file, or "" once the store lives in memory
  const int32_t m_mark;  // the game's mark in the file header's application id
  Statement m_select;
  Statement m_upsert;
  Statement m_delete;
  Statement m_deleteAll;
  int m_batchDepth = 0;
  std::vector<Write> m_pending;  // the writes of the open transaction on the file
  mutable bool m_warned = false;
};

}  // namespace eng
