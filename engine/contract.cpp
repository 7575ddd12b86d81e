/*
 * Tests a condition for the caller and, when it fails, logs the message and returns false or
 * aborts, as the build flag decides.
 */
#include "engine/contract.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace engine {

bool contractsAreFatal() {
#ifdef FRYVALE_CONTRACTS_FATAL
  return true;
#else
  return false;
#endif
}

bool contractHolds(bool ok, const char* fmt, ...) {
  if (ok) return true;
  va_list args;
  va_start(args, fmt);
  char line[512];
  // Text beyond 511 characters is cut off.
  std::vsnprintf(line, sizeof line, fmt, args);
  va_end(args);
  log("%s", line);
  if (contractsAreFatal()) {
    std::fprintf(stderr, "contract broken: %s\n", line);
    std::abort();
  }
  return false;
}

}  // namespace engine
