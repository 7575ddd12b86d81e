#pragma once
#include <string>

namespace fryvale::art {
// Writes "right.plist": the short golden sparkle burst shown where food is
// served or made ready.
bool writeParticleFile(const std::string& dir);
}  // namespace fryvale::art
