// Runs a campaign's slices in worker processes and adds up what they counted.
#pragma once

#include <functional>

#include "tools/fuzz/Campaign.h"

namespace lk::fuzz {

/// Runs work(worker) for worker 0 to jobs - 1, each in its own process, and returns the sum of
/// their counts. A worker that crashes, is killed or ends with a sanitizer's report (any exit
/// status but 0) adds one failed worker instead of its counts.
Counts RunWorkers(int jobs, const std::function<Counts(int worker)>& work);

}  // namespace lk::fuzz
