/*
 * Answers the version and help options on stdout and tells the caller whether it did, so that the
 * caller can stop there.
 */
#include "tools/fryvale/about.h"

#include <cstdio>
#include <cstring>

#ifndef FRYVALE_VERSION
// Stands in when the build defines no version.
#define FRYVALE_VERSION "unknown"
#endif

namespace fryvale::desktop {

// The first match from the left wins, so "--help --version" prints the help. Other arguments are
// passed over unchecked, so a mistake elsewhere on the line does not keep the answer back.
bool printVersionOrHelp(int argc, const char* const* argv, const char* usage, const std::string& assetDir) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("fryvale %s\n", FRYVALE_VERSION);
      return true;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("Fryvale %s, a kitchen time-management game: grill, assemble and serve burgers,\n"
                  "hot dogs, cola, fries and cupcakes against the clock over 1000 levels.\n\n",
                  FRYVALE_VERSION);
      std::fputs(usage, stdout);
      std::printf("  --version          print the version and stop\n"
                  "  --help             print this help and stop\n\n"
                  "Pictures, sounds and fonts: %s\n"
                  "Progress: save.db in $XDG_DATA_HOME/Fryvale/ (by default ~/.local/share/Fryvale/)\n",
                  assetDir.c_str());
      return true;
    }
  }
  return false;
}

}  // namespace fryvale::desktop
