#pragma once
// fryvale --version and --help. They are answered before the game's own
// options are read, so neither needs a display, a save or the assets.
#include <string>

namespace fryvale::desktop {

// True when an argument asks for the version or the help; the answer has
// then been printed on stdout. `usage` is the game's option summary and
// `assetDir` the folder it reads when --assets names none.
bool printVersionOrHelp(int argc, const char* const* argv, const char* usage, const std::string& assetDir);

}  // namespace fryvale::desktop
