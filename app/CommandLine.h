// Parses the program's arguments and runs the command they name.
#pragma once

namespace lk {

/// Runs the program; returns the process exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace lk
