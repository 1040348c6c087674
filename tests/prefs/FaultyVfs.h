// A SQLite file layer for tests that lets real files fail the way disks do: full, failing reads or
// writes, refusing to open, or opening read-only. While a FaultyVfs lives it is SQLite's default.
#pragma once

namespace lk::test {

enum class DiskFault { None, Full, WriteError, ReadError, CannotOpen, ReadOnly };

class FaultyVfs {
 public:
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;
  /// The fault every file opened or used from now on shows (None: files behave normally).
  void Set(DiskFault fault);
};

}  // namespace lk::test
