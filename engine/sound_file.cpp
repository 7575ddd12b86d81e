/*
 * Matches a file's first twelve bytes against container signatures, and words the log line for a
 * file that is missing or matches none.
 */
#include "engine/sound_file.h"

#include <cstdio>
#include <cstring>

#include "engine/log.h"

namespace engine {
namespace {

constexpr size_t kHeadBytes = 12;
constexpr unsigned char kMpegSync = 0xFF;
constexpr unsigned char kMpegSyncRest = 0xE0;

// Checking got first makes a short or empty file fail, rather than compare bytes fread never
// filled.
bool startsWith(const unsigned char* head, size_t got, const char* magic, size_t at = 0) {
  const size_t n = std::strlen(magic);
  return got >= at + n && std::memcmp(head + at, magic, n) == 0;
}

}  // namespace

SoundFile inspectSound(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return SoundFile::Missing;
  unsigned char head[kHeadBytes];
  const size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  // RIFF holds other formats too, so bytes 8 to 11 must read WAVE.
  const bool wav = startsWith(head, got, "RIFF") && startsWith(head, got, "WAVE", 8);
  // An untagged MP3 opens with eleven set bits: FF FB passes (FB & E0 is E0), FF D8 does not.
  const bool mpegFrame = got >= 2 && head[0] == kMpegSync && (head[1] & kMpegSyncRest) == kMpegSyncRest;
  const bool mp3 = startsWith(head, got, "ID3") || mpegFrame;
  const bool known = wav || mp3 || startsWith(head, got, "OggS") || startsWith(head, got, "fLaC");
  return known ? SoundFile::Known : SoundFile::Unknown;
}

void logUnplayableSound(const std::string& name, const std::string& path, SoundFile file) {
  if (file == SoundFile::Missing) {
    log("missing sound \"%s\"; playing nothing", name.c_str());
  } else if (file == SoundFile::Unknown) {
    log("sound \"%s\" is unreadable (%s is not a sound file); playing nothing", name.c_str(), path.c_str());
  }
}

}  // namespace engine
