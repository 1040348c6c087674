// The preference store on SQLite. The file runs a write-ahead journal: each write (or batch) is
// one committed transaction, which survives the process being killed; Save() checkpoints the
// journal into the main file so that the data also survives a power cut.
#include "engine/prefs/SqliteStore.h"

#include <limits>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int32_t kApplicationId = 0x4C4B5052;  // "LKPR" in the file header: this game's store
constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
// Kept exactly as SQLite stores it, so that opening can compare the schema text.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

/// Errors that say nothing about the file itself: another process holds it, or memory ran out.
bool IsTransient(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

/// Leaves a statement ready for its next use (and drops its read lock) when the scope ends.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

}  // namespace

void SqliteStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStore::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(sqlite3* db) : m_db(db) {}

SqliteStore::~SqliteStore() {
  if (InTransaction()) Exec("COMMIT");
}

bool SqliteStore::InTransaction() const { return m_db && !sqlite3_get_autocommit(m_db.get()); }

SqliteStore::OpenResult SqliteStore::Open(const std::string& path) {
  OpenResult result;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<SqliteStore> store(new SqliteStore(raw));
  if (rc != SQLITE_OK) {
    result.error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    result.fileAtFault = !IsTransient(rc);
    return result;
  }
  if (store->Prepare(result)) result.store = std::move(store);
  return result;
}

SqliteStore::Contents SqliteStore::Inspect() {
  auto applicationId = QueryText("PRAGMA application_id");
  auto version = QueryText("PRAGMA user_version");
  auto objectCount = QueryText("SELECT count(*) FROM sqlite_schema");
  auto table = QueryText("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (!applicationId || !version || !objectCount || !table) return Contents::Unreadable;
  if (*objectCount == "0" && *applicationId == "0") return Contents::Empty;
  if (*applicationId != std::to_string(kApplicationId) || *version != std::to_string(kSchemaVersion) ||
      *table != kCreateTable)
    return Contents::Foreign;
  return Contents::Ours;
}

bool SqliteStore::Prepare(OpenResult& result) {
  sqlite3* db = m_db.get();
  auto fail = [&](std::string why, bool fileAtFault) {
    result.error = std::move(why);
    result.fileAtFault = fileAtFault;
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  auto sqliteFail = [&] { return fail(sqlite3_errmsg(db), !IsTransient(sqlite3_extended_errcode(db))); };
  const char* foreign = "not a preference store of this game";

  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Until the file is known to be ours, closing must not fold a journal into it (or delete one).
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Look before touching: switching the journal mode would rewrite a foreign file's header.
  Contents contents = Inspect();
  if (contents == Contents::Unreadable) return sqliteFail();
  if (contents == Contents::Foreign) return fail(foreign, true);
  if (contents == Contents::Ours) {
    auto check = QueryText("PRAGMA quick_check");
    if (!check) return sqliteFail();
    if (*check != "ok") return fail(*check, true);
  }

  if (!Exec("PRAGMA journal_mode = WAL") || !Exec("PRAGMA synchronous = NORMAL")) return sqliteFail();
  if (contents == Contents::Empty) {
    // Another copy of the game may be creating the same file: decide again under the write lock.
    if (!Exec("BEGIN IMMEDIATE")) return sqliteFail();
    contents = Inspect();
    if (contents == Contents::Unreadable) return sqliteFail();
    if (contents == Contents::Foreign) return fail(foreign, true);
    std::string stamp = std::string(kCreateTable) + "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                        "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (contents == Contents::Empty && !Exec(stamp.c_str())) return sqliteFail();
    if (!Exec("COMMIT")) return sqliteFail();
  }

  m_select = Compile("SELECT value FROM prefs WHERE key = ?1");
  m_upsert = Compile("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  m_delete = Compile("DELETE FROM prefs WHERE key = ?1");
  m_deleteAll = Compile("DELETE FROM prefs");
  if (!m_select || !m_upsert || !m_delete || !m_deleteAll) return sqliteFail();
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return true;
}

bool SqliteStore::Exec(const char* sql) {
  return sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStore::Statement SqliteStore::Compile(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v3(m_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  return Statement(statement);
}

std::optional<std::string> SqliteStore::QueryText(const char* sql) {
  Statement statement = Compile(sql);
  if (!statement) return std::nullopt;
  int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_DONE) return std::string();
  if (rc != SQLITE_ROW) return std::nullopt;
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return std::string(text ? text : "");
}

int SqliteStore::StepLookup(const std::string& key) const {
  BindKey(m_select.get(), key);
  int rc = sqlite3_step(m_select.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Warn("reading a preference");
  return rc;
}

void SqliteStore::Run(sqlite3_stmt* statement, const char* what) {
  ResetOnExit reset{statement};
  if (sqlite3_step(statement) != SQLITE_DONE) Warn(what);
}

void SqliteStore::Warn(const char* what) const {
  // One line per store: a full disk would otherwise fill the log with the same complaint.
  if (m_warned) return;
  m_warned = true;
  Log(std::string("preferences: ") + what + " failed: " + sqlite3_errmsg(m_db.get()));
}

int32_t SqliteStore::GetInt(const std::string& key, int32_t fallback) const {
  ResetOnExit reset{m_select.get()};
  if (StepLookup(key) != SQLITE_ROW || sqlite3_column_type(m_select.get(), 0) != SQLITE_INTEGER) return fallback;
  int64_t value = sqlite3_column_int64(m_select.get(), 0);
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return fallback;
  return static_cast<int32_t>(value);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) const {
  ResetOnExit reset{m_select.get()};
  if (StepLookup(key) != SQLITE_ROW || sqlite3_column_type(m_select.get(), 0) != SQLITE_TEXT) return fallback;
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_select.get(), 0));
  if (!text) return {};
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_select.get(), 0)));
}

bool SqliteStore::HasKey(const std::string& key) const {
  ResetOnExit reset{m_select.get()};
  return StepLookup(key) == SQLITE_ROW;
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
  BindKey(m_upsert.get(), key);
  sqlite3_bind_int(m_upsert.get(), 2, value);
  Run(m_upsert.get(), "writing a preference");
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  BindKey(m_upsert.get(), key);
  sqlite3_bind_text(m_upsert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  Run(m_upsert.get(), "writing a preference");
}

void SqliteStore::DeleteKey(const std::string& key) {
  BindKey(m_delete.get(), key);
  Run(m_delete.get(), "deleting a preference");
}

void SqliteStore::DeleteAll() { Run(m_deleteAll.get(), "deleting the preferences"); }

void SqliteStore::Save() {
  // Inside a batch there is nothing more to make permanent until the batch commits.
  if (InTransaction()) return;
  if (sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
    Warn("saving the preferences");
}

void SqliteStore::BeginBatch() {
  if (m_batchDepth++ > 0) return;
  // When the batch cannot start, its writes still go through, one transaction each.
  if (!Exec("BEGIN IMMEDIATE")) Warn("starting a batch of preferences");
}

void SqliteStore::EndBatch() {
  if (m_batchDepth == 0 || --m_batchDepth > 0 || !InTransaction()) return;
  if (Exec("COMMIT")) return;
  Warn("committing a batch of preferences");
  if (InTransaction()) Exec("ROLLBACK");
}

}  // namespace eng
