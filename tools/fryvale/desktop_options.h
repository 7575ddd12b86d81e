#pragma once
// Command line of the desktop game:
//   fryvale [--size WxH] [--save FILE] [--assets DIR] [--record FILE]
//           [--screenshot FILE --scenario FILE [--hints] [--notices]]
#include <string>

#include "engine/math.h"

namespace fryvale {

struct DesktopOptions {
  engine::Size size{1024, 768};  // window size in points, handed to the start-up handler
  std::string savePath;  // "" = save.db in the per-user preference folder
  std::string assetDir;  // "" = the built asset folder
  std::string screenshot;
  std::string scenario;
  std::string record;  // "" = the session is not recorded
  // A screenshot's scenario sees the game as fryvale-sim's --hints and
  // --notices show it; a played session always has a player's aids.
  bool hints = false;
  bool notices = false;
};

extern const char* const kDesktopUsage;

// False with *error set when the command line makes no sense. --help and
// --version are answered before it (about.h).
bool parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& out, std::string* error);

}  // namespace fryvale
