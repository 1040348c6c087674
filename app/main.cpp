// lumenknot: the game's program. Commands and flags are listed in the README.
#include "app/CommandLine.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(M_MMAP_THRESHOLD)
  // Picture rasters are large and short-lived while a scene builds. Left to itself the C library
  // raises its threshold for mapping big blocks after the first is freed, and the memory of the
  // later ones then stays with the process; a fixed threshold hands each one back when freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  return lk::RunCommandLine(argc, argv);
}
