// The fault-injecting SQLite file layer: every call goes to the system's own layer, except the
// ones the chosen fault makes fail.
#include "tests/prefs/FaultyVfs.h"

#include <cstring>

#include <sqlite3.h>

namespace lk::test {

namespace {

// Wraps SQLite's default file layer in one that forwards calls and returns an error code where the
// chosen fault applies. The constructor finds the real layer, fills in g_faulty and registers it
// as the default; Open then builds each file as a wrapper with the real file behind it, and SQLite
// reaches both through kMethods. The fault is one global read at the moment of each call, so
// changing it also affects files that are already open. These globals are shared, so only one
// FaultyVfs may live at a time.
DiskFault g_fault = DiskFault::None;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_faulty;

/// A file of the faulty layer: the system's own file follows it in the same allocation.
struct FaultyFile {
  // Must stay the first member: SQLite holds a sqlite3_file pointer to this struct, and Of casts
  // that pointer straight back.
  sqlite3_file base;
  // The address just past this struct. It is valid only because szOsFile asks SQLite for room for
  // both files.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile* Of(sqlite3_file* f) { return reinterpret_cast<FaultyFile*>(f); }
const sqlite3_io_methods* RealMethods(sqlite3_file* f) { return Of(f)->Real()->pMethods; }

int Close(sqlite3_file* f) { return RealMethods(f)->xClose(Of(f)->Real()); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  if (g_fault == DiskFault::ReadError) return SQLITE_IOERR_READ;
  return RealMethods(f)->xRead(Of(f)->Real(), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  // Full stops writes only; truncating and syncing still work, while WriteError makes all three
  // fail.
  if (g_fault == DiskFault::Full) return SQLITE_FULL;
  if (g_fault == DiskFault::WriteError) return SQLITE_IOERR_WRITE;
  return RealMethods(f)->xWrite(Of(f)->Real(), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (g_fault == DiskFault::WriteError) return SQLITE_IOERR_TRUNCATE;
  return RealMethods(f)->xTruncate(Of(f)->Real(), size);
}
int Sync(sqlite3_file* f, int flags) {
  if (g_fault == DiskFault::WriteError) return SQLITE_IOERR_FSYNC;
  return RealMethods(f)->xSync(Of(f)->Real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealMethods(f)->xFileSize(Of(f)->Real(), size); }
// Locking is always forwarded, so a fault looks like disk trouble and not like a file in use by
// another connection.
int Lock(sqlite3_file* f, int level) { return RealMethods(f)->xLock(Of(f)->Real(), level); }
int Unlock(sqlite3_file* f, int level) { return RealMethods(f)->xUnlock(Of(f)->Real(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealMethods(f)->xCheckReservedLock(Of(f)->Real(), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealMethods(f)->xFileControl(Of(f)->Real(), op, arg); }
int SectorSize(sqlite3_file* f) { return RealMethods(f)->xSectorSize(Of(f)->Real()); }
int DeviceCharacteristics(sqlite3_file* f) { return RealMethods(f)->xDeviceCharacteristics(Of(f)->Real()); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return RealMethods(f)->xShmMap(Of(f)->Real(), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return RealMethods(f)->xShmLock(Of(f)->Real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { RealMethods(f)->xShmBarrier(Of(f)->Real()); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return RealMethods(f)->xShmUnmap(Of(f)->Real(), deleteFlag); }
// Success with a null pointer tells SQLite that no mapping is available, and it falls back to
// xRead.
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  *out = nullptr;  // no memory-mapped reads: every read goes through Read and its faults
  (void)f, (void)offset, (void)amount;
  return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// The entries are positional and must keep SQLite's order. Version 3 announces the shared-memory
// calls, which a write-ahead journal needs, as well as Fetch and Unfetch.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  FaultyFile* faulty = Of(file);
  // SQLite calls xClose after a failed open only if pMethods is set, so it has to be null before
  // the early return below.
  faulty->base.pMethods = nullptr;
  if (g_fault == DiskFault::CannotOpen) return SQLITE_CANTOPEN;
  // Only the main database loses write access; journals keep the flags they came with. Read-only
  // excludes the read-write and create flags, so those are cleared first.
  if (g_fault == DiskFault::ReadOnly && (flags & SQLITE_OPEN_MAIN_DB)) {
    flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    flags |= SQLITE_OPEN_READONLY;
  }
  int rc = g_real->xOpen(g_real, name, faulty->Real(), flags, outFlags);
  // Follows the real file and not rc: if the real layer set its methods despite an error, SQLite
  // must still close that file through Close.
  if (faulty->Real()->pMethods) faulty->base.pMethods = &kMethods;
  return rc;
}

// Here and below the real layer receives its own pointer, not the wrapper's, because it may look
// up its own data there.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return g_real->xAccess(g_real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return g_real->xFullPathname(g_real, name, size, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return g_real->xSleep(g_real, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

}  // namespace

FaultyVfs::FaultyVfs() {
  g_real = sqlite3_vfs_find(nullptr);
  std::memset(&g_faulty, 0, sizeof g_faulty);
  // Version 2 is the first with xCurrentTimeInt64, set below.
  g_faulty.iVersion = 2;
  // SQLite allocates this many bytes per file: the wrapper plus whatever the real layer needs.
  g_faulty.szOsFile = static_cast<int>(sizeof(FaultyFile)) + g_real->szOsFile;
  g_faulty.mxPathname = g_real->mxPathname;
  g_faulty.zName = "lk-faulty";
  g_faulty.xOpen = Open;
  g_faulty.xDelete = Delete;
  g_faulty.xAccess = Access;
  g_faulty.xFullPathname = FullPathname;
  g_faulty.xRandomness = Randomness;
  g_faulty.xSleep = Sleep;
  g_faulty.xCurrentTime = CurrentTime;
  g_faulty.xGetLastError = GetLastError;
  g_faulty.xCurrentTimeInt64 = CurrentTimeInt64;
  g_fault = DiskFault::None;
  // The 1 makes this layer the default, so stores opened without naming a layer go through it.
  sqlite3_vfs_register(&g_faulty, 1);
}

FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(&g_faulty);
  sqlite3_vfs_register(g_real, 1);
  g_fault = DiskFault::None;
}

// CannotOpen and ReadOnly are looked at only in Open, so setting them leaves files that are
// already open working normally.
void FaultyVfs::Set(DiskFault fault) { g_fault = fault; }

}  // namespace lk::test
