// ReplaceFileInFolder on POSIX: openat with O_CREAT | O_EXCL | O_NOFOLLOW, write, fsync, renameat.
#include "engine/core/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace eng {

namespace {

/// Closes a descriptor when the scope ends.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string Why() { return std::strerror(errno); }

}  // namespace

bool ReplaceFileInFolder(const std::string& folder, const std::string& fileName, const std::string& bytes,
                         std::string& error) {
  Descriptor dir{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd < 0) {
    error = "cannot open the folder " + folder + " (" + Why() + ")";
    return false;
  }
  // A fresh name each time, created only if nothing (not even a link) has that name yet.
  std::random_device random;
  std::string temporary;
  Descriptor file;
  for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
    temporary = "." + fileName + "." + std::to_string(random()) + ".tmp";
    file.fd = openat(dir.fd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file.fd < 0 && errno != EEXIST) break;
  }
  if (file.fd < 0) {
    error = "cannot create a temporary file in " + folder + " (" + Why() + ")";
    return false;
  }
  bool written = WriteAll(file.fd, bytes) && fsync(file.fd) == 0;
  std::string why = written ? "" : Why();
  if (close(file.fd) != 0 && written) {
    written = false;
    why = Why();
  }
  file.fd = -1;
  if (!written) {
    unlinkat(dir.fd, temporary.c_str(), 0);
    error = "cannot write " + folder + "/" + fileName + " (" + why + ")";
    return false;
  }
  // rename replaces a file or a link of that name; it never follows a link.
  if (renameat(dir.fd, temporary.c_str(), dir.fd, fileName.c_str()) != 0) {
    why = Why();
    unlinkat(dir.fd, temporary.c_str(), 0);
    error = "cannot replace " + folder + "/" + fileName + " (" + why + ")";
    return false;
  }
  fsync(dir.fd);  // the new name survives a power cut too
  return true;
}

}  // namespace eng
