#pragma once
// What a sound file is, told from its first bytes without decoding: enough
// for a backend that plays nothing (no device, or none at all) to say once
// that a file is missing or holds no sound, as a playing one would.
#include <string>

namespace engine {

enum class SoundFile {
  Missing,  // no file to open
  Unknown,  // none of the containers the mixer reads (WAV, Ogg, FLAC, MP3)
  Known,
};

SoundFile inspectSound(const std::string& path);

// The one log line for a file that is not Known (nothing for a Known one).
void logUnplayableSound(const std::string& name, const std::string& path, SoundFile file);

}  // namespace engine
