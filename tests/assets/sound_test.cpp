// Sounds are plain PCM WAV files (also under ".mp3" names) that any loader
// takes; effects are short, the two tunes long and seamless when looped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/catalog/catalog.h"
#include "tests/assets/asset_files.h"

namespace {

using namespace fryvale::asset_tests;

// Reads each catalogued sound into samples with a small WAV parser and checks format, loudness,
// length, ends and file size. The parser reports trouble through ok and problem instead of failing
// the test itself, so callers assert ok before using the samples. Effects and tunes get different
// checks: effects must begin and end near silence, tunes must play on through the loop point.
struct Wav {
  bool ok = false;
  std::string problem;
  int channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;
};

Wav readWav(const std::string& path) {
  Wav w;
  auto b = readFile(path);
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    w.problem = "not a RIFF WAVE file";
    return w;
  }
  // The size field leaves out the eight bytes of the tag and the field itself.
  if (le32(b, 4) + 8 != b.size()) {
    w.problem = "RIFF size does not match the file";
    return w;
  }
  size_t at = 12;
  bool fmt = false;
  while (at + 8 <= b.size()) {
    std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
    uint32_t len = le32(b, at + 4);
    // Checked before the chunk's body is read, so a false length cannot lead past the buffer.
    if (at + 8 + len > b.size()) {
      w.problem = "chunk " + id + " runs past the end";
      return w;
    }
    if (id == "fmt ") {
      // Format tag 1 means plain PCM. Channels, rate and bits follow at offsets 2, 4 and 14 of the
      // chunk body.
      if (le16(b, at + 8) != 1) {
        w.problem = "not PCM";
        return w;
      }
      w.channels = le16(b, at + 10);
      w.rate = int(le32(b, at + 12));
      w.bits = le16(b, at + 22);
      fmt = true;
    } else if (id == "data") {
      if (!fmt) {
        w.problem = "data before fmt";
        return w;
      }
      // Samples are read as 16-bit whatever the header says; the format test checks the bit depth
      // separately.
      for (size_t i = 0; i + 1 < len; i += 2) w.samples.push_back(int16_t(le16(b, at + 8 + i)));
    }
    // Chunks are padded to even length: a body of 5 bytes advances 8 + 5 + 1 = 14.
    at += 8 + len + (len & 1);
  }
  w.ok = fmt && !w.samples.empty();
  if (!w.ok && w.problem.empty()) w.problem = "no samples";
  return w;
}

// Counts every sample as one moment, which is right only for mono.
double seconds(const Wav& w) { return double(w.samples.size()) / w.rate; }

TEST(Sounds, EveryFileIsMono16BitPcmAt44100) {
  for (const auto& name : fryvale::assets::soundNames()) {
    SCOPED_TRACE(name);
    Wav w = readWav(assetPath(name));
    ASSERT_TRUE(w.ok) << w.problem;
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 44100);
    EXPECT_EQ(w.bits, 16);
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000) << "too quiet to hear";
    EXPECT_LT(peak, 32767) << "clipped";
  }
}

TEST(Sounds, EffectsAreShortAndStartAndEndSilent) {
  for (const auto& name : fryvale::assets::soundNames()) {
    if (fryvale::assets::isMusic(name)) continue;
    SCOPED_TRACE(name);
    Wav w = readWav(assetPath(name));
    ASSERT_TRUE(w.ok) << w.problem;
    EXPECT_GT(seconds(w), 0.05);
    EXPECT_LT(seconds(w), 3.0);
    // No click at either end.
    EXPECT_LT(std::abs(int(w.samples.front())), 300);
    EXPECT_LT(std::abs(int(w.samples.back())), 300);
  }
}

TEST(Sounds, TunesLastAtLeastTwentySecondsAndLoopWithoutAJump) {
  for (const char* name : {"2home_music.mp3", "2game_music.mp3"}) {
    SCOPED_TRACE(name);
    Wav w = readWav(assetPath(name));
    ASSERT_TRUE(w.ok) << w.problem;
    EXPECT_GE(seconds(w), 20.0);
    // The step from the last sample back to the first must look like any
    // other step of the tune, not like a cut.
    std::vector<int> steps;
    for (size_t i = 1; i < w.samples.size(); ++i) steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
    // Places the 99th percentile at its index without a full sort; of 1000 steps it is index 990,
    // so a few sharp attacks do not set the limit.
    std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
    int typical = steps[steps.size() * 99 / 100];
    int seam = std::abs(w.samples.front() - w.samples.back());
    EXPECT_LE(seam, typical) << "the loop point jumps";
    // Not silence at the seam either: the tune plays through it.
    int loudNearEnd = 0;
    for (size_t i = w.samples.size() - 2000; i < w.samples.size(); ++i)
      loudNearEnd = std::max(loudNearEnd, std::abs(int(w.samples[i])));
    EXPECT_GT(loudNearEnd, 500);
  }
}

// At 88200 bytes a second, 3 MiB holds about 35 seconds.
TEST(Sounds, FilesStaySmall) {
  for (const auto& name : fryvale::assets::soundNames())
    EXPECT_LT(readFile(assetPath(name)).size(), 3u * 1024 * 1024) << name;
}

}  // namespace
