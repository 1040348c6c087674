// The process's age from its start time in /proc/self/stat (clock ticks after boot) and the
// boot-based clock it is counted on.
#include "engine/core/ProcessAge.h"

#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace eng {

std::optional<double> ProcessAgeMs() {
#if defined(__linux__)
  std::ifstream in("/proc/self/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  // The name in brackets may hold spaces: the fields are counted after its closing bracket,
  // where the state is field 3 and the start time field 22.
  const size_t close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 1));
  std::string field;
  for (int i = 3; i < 22; ++i)
    if (!(fields >> field)) return std::nullopt;
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return std::nullopt;
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
  return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(ticksPerSecond);
#else
  return std::nullopt;
#endif
}

}  // namespace eng
