// How long the program has been running: from the moment the system started its process (before
// the libraries were loaded), for start-up figures such as the first frame's time.
#pragma once

#include <optional>

namespace eng {

/// Milliseconds since the process started, or nothing where the system does not say. The start
/// is known to a hundredth of a second (Linux counts it in clock ticks), so the figure can be up
/// to one tick over, never under.
std::optional<double> ProcessAgeMs();

}  // namespace eng
