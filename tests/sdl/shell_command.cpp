/*
 * Runs the command through popen and gathers its output until end of file, and only then closes
 * the pipe to learn the exit status.
 */
#include "shell_command.h"

#include <sys/wait.h>

#include <cstdio>

namespace fryvale::testing {

Outcome runShellCommand(const std::string& command) {
  Outcome o;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return o;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) o.output.append(buffer, n);
  int raw = pclose(pipe);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return o;
}

}  // namespace fryvale::testing
