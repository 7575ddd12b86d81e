#pragma once
// Runs a shell command line (the built programs) and keeps what it printed.
#include <string>

namespace fryvale::testing {

struct Outcome {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string output;  // standard output (redirect stderr in the command to keep it too)
};

Outcome runShellCommand(const std::string& command);

}  // namespace fryvale::testing
