// Sound through SDL_mixer never stops the game: without an audio device it
// is silence after one log line, and a missing sound file plays nothing.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/sdl/sdl_audio.h"
#include "offscreen_frame.h"
#include "tests/support/quiet_runner.h"
#include "tools/sim/runner.h"

namespace fryvale::testing {
namespace {

int linesWith(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

struct DeviceCase {
  const char* name;
  const char* driver;  // SDL_AUDIODRIVER
  bool device;
};

// Test names in ctest say the case, not its bytes.
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class AudioDevice : public ::testing::TestWithParam<DeviceCase> {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", GetParam().driver, 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_P(AudioDevice, StateIsKeptAndFilesAreLoggedOnce) {
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
  {
    engine::sdl::SdlAudio audio(FRYVALE_ASSET_DIR);
    EXPECT_EQ(audio.hasDevice(), GetParam().device);
    EXPECT_EQ(linesWith(lines, "no audio device"), GetParam().device ? 0 : 1);

    audio.playBackgroundMusic("2home_music.mp3", true);
    EXPECT_EQ(audio.currentMusic(), "2home_music.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0);
    audio.setEffectsVolume(0.5f);
    EXPECT_EQ(audio.backgroundMusicVolume(), 0);
    EXPECT_EQ(audio.effectsVolume(), 0.5f);

    // A real file plays when there is a device (its name says mp3, its
    // content decides); a missing one never does and is logged once.
    EXPECT_EQ(audio.playEffect("Button Tap.wav", false, 1, 0, 1) != 0, GetParam().device);
    EXPECT_EQ(audio.playEffect("no such sound.wav", false, 1, 0, 1), 0u);
    EXPECT_EQ(audio.playEffect("no such sound.wav", false, 1, 0, 1), 0u);
    audio.playBackgroundMusic("no such music.mp3", true);
    EXPECT_EQ(audio.currentMusic(), "no such music.mp3");
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  }
  engine::setLogSink({});
  // Said once with a device or without.
  EXPECT_EQ(linesWith(lines, "no such sound.wav"), 1);
  EXPECT_EQ(linesWith(lines, "no audio device"), GetParam().device ? 0 : 1);
  EXPECT_EQ(linesWith(lines, "could not be read"), 0) << "every shipped sound should decode";
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDevice,
                         ::testing::Values(DeviceCase{"DummyDevice", "dummy", true},
                                           DeviceCase{"NoDevice", "no_such_audio_driver", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class GameWithSound : public AudioDevice {};

// The game from launch into the level select with every sound missing (an
// empty sound folder): it keeps going and draws.
TEST_P(GameWithSound, RunsOnWithEverySoundFileMissing) {
  sim::Runner runner(test_support::quietOptions());
  TempFolder noSounds;
  engine::Director::instance().setAudio(std::make_unique<engine::sdl::SdlAudio>(noSounds.path()));
  OffscreenFrame frame;
  ASSERT_TRUE(frame.ok()) << frame.error();
  ASSERT_EQ(runner.runScript("launch\nwait 0.5\ntap 512 270\nwait 1.5\n"), "");
  ASSERT_NE(runner.screen(), nullptr);
  EXPECT_STREQ(runner.screen()->screenName(), "LevelScene");
  EXPECT_GT(meanBrightness(frame.draw()), 20);
  EXPECT_EQ(linesWith(runner.log(), "missing sound \"2home_music.mp3\""), 1);
  engine::Director::instance().setAudio(nullptr);
}

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class UnreadableSound : public AudioDevice {};

// A file that holds no sound is said once, as effect or as music, device or
// not; the game plays on without it.
TEST_P(UnreadableSound, IsLoggedOnceAndPlaysNothing) {
  TempFolder folder;
  writeBytes(folder.file("noise.wav"), std::string(4096, '\x5a'));
  writeBytes(folder.file("noise.mp3"), "<html>not found</html>");
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
  {
    engine::sdl::SdlAudio audio(folder.path());
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(audio.playEffect("noise.wav", false, 1, 0, 1), 0u);
      audio.playBackgroundMusic("noise.mp3", true);
      audio.stopBackgroundMusic();
    }
  }
  engine::setLogSink({});
  EXPECT_EQ(linesWith(lines, "noise.wav"), 1);
  EXPECT_EQ(linesWith(lines, "noise.mp3"), 1);
  EXPECT_EQ(linesWith(lines, "missing"), 0) << "the files are there";
}

INSTANTIATE_TEST_SUITE_P(Drivers, UnreadableSound,
                         ::testing::Values(DeviceCase{"DummyDevice", "dummy", true},
                                           DeviceCase{"NoDevice", "no_such_audio_driver", false}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Drivers, GameWithSound,
                         ::testing::Values(DeviceCase{"DummyDevice", "dummy", true},
                                           DeviceCase{"NoDevice", "no_such_audio_driver", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
