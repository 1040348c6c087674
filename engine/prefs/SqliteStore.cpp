// The preference store on SQLite. The file runs a write-ahead journal: each write (or batch) is
// one committed transaction, which survives the process being killed; Save() checkpoints the
// journal into the main file so that the data also survives a power cut.
#include "engine/prefs/SqliteStore.h"

#include <cstdlib>
#include <limits>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 2000;
// Kept exactly as SQLite stores it, so that opening can compare the schema text.
constexpr const char* kCreateTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kMemory = ":memory:";

/// Errors that say nothing about the file itself: another process holds it, or memory ran out.
bool IsTransient(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

/// Errors by which SQLite says the file's content is broken (or is no database at all).
bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

/// SQLite's integrity report holds one problem per line under a heading; the first problem and
/// the number of the others make one line.
std::string FirstProblem(const std::string& report) {
  std::vector<std::string> problems;
  size_t start = 0;
  while (start <= report.size()) {
    size_t end = report.find('\n', start);
    std::string line = report.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && !line.starts_with("***")) problems.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (problems.empty()) return "integrity check failed";
  if (problems.size() == 1) return problems[0];
  return problems[0] + " (and " + std::to_string(problems.size() - 1) + " more problems)";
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

SqliteStore::SqliteStore(sqlite3* db, std::string path, int32_t mark)
    : m_db(db), m_path(std::move(path)), m_mark(mark) {}

SqliteStore::~SqliteStore() {
  if (InTransaction()) Exec("COMMIT");
}

bool SqliteStore::InTransaction() const { return m_db && !sqlite3_get_autocommit(m_db.get()); }

SqliteStore::OpenResult SqliteStore::Open(const std::string& path, int32_t mark) {
  OpenResult result;
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<SqliteStore> store(new SqliteStore(raw, path == kMemory ? "" : path, mark));
  if (rc != SQLITE_OK) {
    result.error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    result.problem = IsDamage(rc) ? Problem::Damaged : Problem::Unusable;
    return result;
  }
  if (store->Prepare(result)) result.store = std::move(store);
  return result;
}

std::unique_ptr<SqliteStore> SqliteStore::CopyInMemory(const std::string& path, int32_t mark) {
  sqlite3* file = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<SqliteStore> source(new SqliteStore(file, path, mark));
  if (rc != SQLITE_OK) return nullptr;
  sqlite3_db_config(file, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (source->Inspect() != Contents::Ours) return nullptr;
  source->MoveToMemory("");
  if (!source->m_select) return nullptr;
  return source;
}

SqliteStore::Contents SqliteStore::Inspect() {
  auto applicationId = QueryText("PRAGMA application_id");
  auto version = QueryText("PRAGMA user_version");
  auto objectCount = QueryText("SELECT count(*) FROM sqlite_schema");
  auto table = QueryText("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (!applicationId || !version || !objectCount || !table) return Contents::Unreadable;
  if (*objectCount == "0" && *applicationId == "0") return Contents::Empty;
  if (*applicationId != std::to_string(m_mark)) return Contents::Foreign;
  if (*version != std::to_string(kSchemaVersion)) {
    int number = std::atoi(version->c_str());
    return number > kSchemaVersion ? Contents::Newer : Contents::Foreign;
  }
  return *table == kCreateTable ? Contents::Ours : Contents::Foreign;
}

bool SqliteStore::Prepare(OpenResult& result) {
  sqlite3* db = m_db.get();
  auto fail = [&](std::string why, Problem problem) {
    result.error = std::move(why);
    result.problem = problem;
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  auto sqliteFail = [&] {
    return fail(sqlite3_errmsg(db), IsDamage(sqlite3_extended_errcode(db)) ? Problem::Damaged : Problem::Unusable);
  };
  const char* foreign = "not a preference store of this game";
  const char* newer = "written by a newer version of the game";

  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Until the file is known to be ours, closing must not fold a journal into it (or delete one).
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Look before touching: switching the journal mode would rewrite a foreign file's header.
  Contents contents = Inspect();
  if (contents == Contents::Unreadable) return sqliteFail();
  if (contents == Contents::Foreign) return fail(foreign, Problem::Damaged);
  if (contents == Contents::Newer) return fail(newer, Problem::Unusable);
  if (contents == Contents::Ours) {
    auto check = QueryText("PRAGMA quick_check");
    if (!check) return sqliteFail();
    if (*check != "ok") return fail(FirstProblem(*check), Problem::Damaged);
  }

  if (!Exec("PRAGMA journal_mode = WAL") || !Exec("PRAGMA synchronous = NORMAL")) return sqliteFail();
  if (contents == Contents::Empty) {
    // Another copy of the game may be creating the same file: decide again under the write lock.
    if (!Exec("BEGIN IMMEDIATE")) return sqliteFail();
    contents = Inspect();
    if (contents == Contents::Unreadable) return sqliteFail();
    if (contents == Contents::Foreign) return fail(foreign, Problem::Damaged);
    if (contents == Contents::Newer) return fail(newer, Problem::Unusable);
    std::string stamp = std::string(kCreateTable) + "; PRAGMA application_id = " + std::to_string(m_mark) +
                        "; PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (contents == Contents::Empty && !Exec(stamp.c_str())) return sqliteFail();
    if (!Exec("COMMIT")) return sqliteFail();
  }

  if (!PrepareStatements()) return sqliteFail();
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return true;
}

bool SqliteStore::PrepareStatements() {
  m_select = Compile("SELECT value FROM prefs WHERE key = ?1");
  m_upsert = Compile("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  m_delete = Compile("DELETE FROM prefs WHERE key = ?1");
  m_deleteAll = Compile("DELETE FROM prefs");
  return m_select && m_upsert && m_delete && m_deleteAll;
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

int SqliteStore::Apply(const Write& write) {
  sqlite3_stmt* statement = nullptr;
  switch (write.kind) {
    case Write::Kind::Int:
    case Write::Kind::Text:
      statement = m_upsert.get();
      BindKey(statement, write.key);
      if (write.kind == Write::Kind::Int)
        sqlite3_bind_int(statement, 2, write.number);
      else
        sqlite3_bind_text(statement, 2, write.text.data(), static_cast<int>(write.text.size()), SQLITE_STATIC);
      break;
    case Write::Kind::Delete:
      statement = m_delete.get();
      BindKey(statement, write.key);
      break;
    case Write::Kind::DeleteAll: statement = m_deleteAll.get(); break;
  }
  ResetOnExit reset{statement};
  return sqlite3_step(statement);
}

void SqliteStore::Perform(Write write) {
  const bool onFile = !m_path.empty();
  if (onFile) m_pending.push_back(std::move(write));
  int rc = Apply(onFile ? m_pending.back() : write);
  if (rc == SQLITE_DONE) {
    if (m_batchDepth == 0) m_pending.clear();
    return;
  }
  if (!onFile || IsTransient(rc)) {
    // Another copy of the game holds the file for longer than the busy timeout: this write is
    // lost, the file and the rest of the store stay sound.
    Warn("writing a preference");
    if (m_batchDepth == 0) m_pending.clear();
    return;
  }
  MoveToMemory(sqlite3_errmsg(m_db.get()));
}

void SqliteStore::MoveToMemory(const std::string& why) {
  sqlite3* memory = nullptr;
  if (sqlite3_open_v2(kMemory, &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(memory);
    Warn("keeping the preferences in memory");
    return;
  }
  // What the file holds as committed; the transaction it refused is done again below.
  if (InTransaction()) Exec("ROLLBACK");
  sqlite3_backup* copy = sqlite3_backup_init(memory, "main", m_db.get(), "main");
  bool copied = copy && sqlite3_backup_step(copy, -1) == SQLITE_DONE;
  sqlite3_backup_finish(copy);
  if (!copied) sqlite3_exec(memory, "DELETE FROM prefs", nullptr, nullptr, nullptr);
  sqlite3_exec(memory, kCreateTable, nullptr, nullptr, nullptr);  // fails harmlessly when copied

  const std::string file = m_path;
  m_select.reset();
  m_upsert.reset();
  m_delete.reset();
  m_deleteAll.reset();
  sqlite3_db_config(m_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // the file stays as it is
  m_db.reset(memory);
  m_path.clear();
  if (!PrepareStatements()) {
    Warn("keeping the preferences in memory");
    return;
  }
  for (const Write& write : m_pending) Apply(write);
  m_pending.clear();
  if (m_batchDepth > 0) Exec("BEGIN");
  if (!why.empty())
    Log("preferences: cannot write " + file + " (" + why + "); progress is kept in memory until the game closes, " +
        "the file is left as it was and is used again at the next start");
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

void SqliteStore::SetInt(const std::string& key, int32_t value) { Perform({Write::Kind::Int, key, value, {}}); }

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  Perform({Write::Kind::Text, key, 0, value});
}

void SqliteStore::DeleteKey(const std::string& key) { Perform({Write::Kind::Delete, key, 0, {}}); }

void SqliteStore::DeleteAll() { Perform({Write::Kind::DeleteAll, {}, 0, {}}); }

void SqliteStore::Save() {
  // Inside a batch there is nothing more to make permanent until the batch commits; in memory
  // there is nothing to make permanent at all.
  if (InTransaction() || m_path.empty()) return;
  if (sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK)
    Warn("saving the preferences");
}

void SqliteStore::BeginBatch() {
  if (m_batchDepth++ > 0) return;
  m_pending.clear();
  if (Exec("BEGIN IMMEDIATE")) return;
  int rc = sqlite3_extended_errcode(m_db.get());
  // Held by another copy of the game: the batch's writes still go through, one transaction each.
  if (m_path.empty() || IsTransient(rc))
    Warn("starting a batch of preferences");
  else
    MoveToMemory(sqlite3_errmsg(m_db.get()));
}

void SqliteStore::EndBatch() {
  if (m_batchDepth == 0 || --m_batchDepth > 0) return;
  if (!InTransaction()) {
    m_pending.clear();
    return;
  }
  if (Exec("COMMIT")) {
    m_pending.clear();
    return;
  }
  if (!m_path.empty() && !IsTransient(sqlite3_extended_errcode(m_db.get()))) {
    MoveToMemory(sqlite3_errmsg(m_db.get()));  // the whole batch, in memory
    if (InTransaction()) Exec("COMMIT");
    return;
  }
  Warn("committing a batch of preferences");
  if (InTransaction()) Exec("ROLLBACK");
  m_pending.clear();
}

}  // namespace eng
