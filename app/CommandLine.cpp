#include "app/CommandLine.h"

#include <iostream>

namespace lk {

int RunCommandLine(int, char**) {
  std::cerr << "lumenknot: nothing to run yet\n";
  return 1;
}

}  // namespace lk
