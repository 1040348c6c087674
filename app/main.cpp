// lumenknot: the game's program. Commands and flags are listed in the README.
#include "app/CommandLine.h"

int main(int argc, char** argv) { return lk::RunCommandLine(argc, argv); }
