#pragma once
#include <string>

namespace fryvale::sound {
// Synthesises the sound of that name and writes it as 44.1 kHz 16-bit mono
// WAV data under the same name (also for ".mp3" names: the engine finds a
// sound's format by its content).
bool writeSound(const std::string& name, const std::string& dir);
}  // namespace fryvale::sound
