#pragma once

namespace qor {

/// Does what the command line asks, and gives the exit code.
int runProgram(int &argc, char **argv);

} // namespace qor
