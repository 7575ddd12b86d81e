// Engine services the game reaches through the director: random numbers,
// the host bridge, the headless audio record and the log.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/headless/headless_audio.h"
#include "engine/log.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

// Checks random numbers, host method lookup, audio requests, the log and window settings, mostly
// through the fixture's director. Audio tests make their requests through the general engine
// interface and read them back from the headless object behind it. The fixture's audio keeps a
// full request list, while the test for long runs builds its own object, which keeps none. Log
// checks read the lines that the fixture has captured.
class Services : public EngineTest {};

// The first bytes of a WAV file, enough for the audio to take it for one.
const std::string kWaveHead("RIFF\x24\0\0\0WAVEfmt ", 16);

TEST_F(Services, QueuedValuesComeFirstThenTheGenerator) {
  engine::Random& r = d.random();
  r.seed(9);
  r.queue(1);
  // Larger than a signed 32-bit integer can hold, so the queue must carry the full unsigned range.
  r.queue(4000000000u);
  EXPECT_EQ(r.queued(), 2u);
  EXPECT_EQ(r.next(), 1u);
  EXPECT_EQ(r.next(), 4000000000u);
  EXPECT_EQ(r.queued(), 0u);
  // The queue draws nothing from the generator.
  std::mt19937 reference(9);
  // Two numbers have been handed out, yet the generator must still stand at its first. This also
  // ties the engine to the raw output of std::mt19937 for the same seed, so another generator
  // would fail here.
  EXPECT_EQ(r.next(), reference());
  EXPECT_EQ(r.next(), reference());
}

TEST_F(Services, SeedingRepeatsTheSequence) {
  engine::Random& r = d.random();
  std::vector<uint32_t> first, second;
  r.seed(2024);
  for (int i = 0; i < 50; ++i) first.push_back(r.next());
  r.seed(2024);
  for (int i = 0; i < 50; ++i) second.push_back(r.next());
  EXPECT_EQ(first, second);
  r.seed(2025);
  // Only the first draw is compared, which relies on these two seeds starting with different
  // numbers.
  EXPECT_NE(r.next(), first[0]);
  r.queue(5);
  r.clearQueue();
  EXPECT_EQ(r.queued(), 0u);
}

// A method is found by three strings together. The signatures use the JNI form: "()V" takes
// nothing and returns nothing, "(I)V" takes an int.
TEST_F(Services, HostMethodsAreFoundByClassNameAndSignature) {
  int calls = 0;
  const std::string host = "org/fryvale/game/AppActivity";
  d.host().registerStaticMethod(host, "AdmobFullScreenAds", "()V", [&] { ++calls; });
  auto found = d.host().findStaticMethod(host, "AdmobFullScreenAds", "()V");
  ASSERT_TRUE(found.found);
  found.call();
  EXPECT_EQ(calls, 1);

  // Each row changes just one of the three strings, so a lookup that ignored any of them would
  // find the method by mistake.
  const std::string misses[][3] = {
      {host, "ApplovinFullScreenAds", "()V"},
      {host, "AdmobFullScreenAds", "(I)V"},
      {"org/other/Activity", "AdmobFullScreenAds", "()V"},
  };
  for (const auto& m : misses) {
    auto lookup = d.host().findStaticMethod(m[0], m[1], m[2]);
    EXPECT_FALSE(lookup.found) << m[1] << m[2];
    lookup.call();  // calling what was not found does nothing
  }
  EXPECT_EQ(calls, 1);
}

TEST_F(Services, HeadlessAudioRecordsEveryRequestInOrder) {
  engine::Audio& a = d.audio();
  // Requests go in through one name and are read through the other, so both must be the same
  // object.
  ASSERT_EQ(&a, audio);
  a.playBackgroundMusic("2home_music.mp3", true);
  a.pauseBackgroundMusic();
  EXPECT_FALSE(a.isBackgroundMusicPlaying());
  a.resumeBackgroundMusic();
  EXPECT_TRUE(a.isBackgroundMusicPlaying());
  a.setBackgroundMusicVolume(0);
  // Pitch, pan and gain all differ, so a mix-up of their order would show. Each has an exact
  // binary value, which makes the plain equality checks below sound.
  a.playEffect("Button Tap.wav", false, 1.5f, -0.25f, 0.75f);
  a.setEffectsVolume(0.5f);
  a.playEffect("coin.wav");

  const auto& r = audio->requests();
  // Stops before the indexing below if an entry is missing. The two isBackgroundMusicPlaying calls
  // are not among the seven, as asking adds no request.
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0].kind, "music");
  EXPECT_EQ(r[0].file, "2home_music.mp3");
  EXPECT_TRUE(r[0].loop);
  EXPECT_EQ(r[1].kind, "pause");
  EXPECT_EQ(r[2].kind, "resume");
  EXPECT_EQ(r[3].kind, "musicVolume");
  EXPECT_EQ(r[3].volume, 0.0f);
  EXPECT_EQ(r[4].kind, "effect");
  EXPECT_EQ(r[4].file, "Button Tap.wav");
  EXPECT_EQ(r[4].pitch, 1.5f);
  EXPECT_EQ(r[4].pan, -0.25f);
  EXPECT_EQ(r[4].gain, 0.75f);
  EXPECT_EQ(r[5].kind, "effectsVolume");
  EXPECT_EQ(r[5].volume, 0.5f);
  EXPECT_EQ(r[6].file, "coin.wav");
  EXPECT_EQ(a.currentMusic(), "2home_music.mp3");
  EXPECT_EQ(a.backgroundMusicVolume(), 0.0f);
  EXPECT_EQ(a.effectsVolume(), 0.5f);

  // Taking hands over the effect names in playing order, without the music, and empties the list,
  // so a second take gets nothing.
  EXPECT_EQ(audio->takeEffects(), (std::vector<std::string>{"Button Tap.wav", "coin.wav"}));
  EXPECT_TRUE(audio->takeEffects().empty());
}

// A run of hours plays millions of effects: unless asked to, the audio keeps
// no request at all, and of the effects only those the next take reports.
TEST(HeadlessAudioHeld, KeepsOnlyTheEffectsSinceTheLastTake) {
  engine::HeadlessAudio audio;
  const std::vector<std::string> names = {"Button Tap.wav", "served.mp3", "coin_add.mp3"};
  std::vector<std::string> played;
  for (int round = 0; round < 3; ++round) {
    // Only the current round is expected. If a take left its names behind, round 1 would report
    // 10000 effects instead of 5000.
    played.clear();
    for (int i = 0; i < 5000; ++i) {
      played.push_back(names[static_cast<size_t>(i) % names.size()]);
      audio.playEffect(played.back(), false, 1, 0, 1);
    }
    audio.playBackgroundMusic("2game_music.mp3", true);
    audio.pauseBackgroundMusic();
    audio.setEffectsVolume(0.5f);
    EXPECT_TRUE(audio.requests().empty()) << "round " << round;
    EXPECT_EQ(audio.takeEffects(), played) << "round " << round;
    EXPECT_TRUE(audio.takeEffects().empty());
  }
  EXPECT_EQ(audio.currentMusic(), "2game_music.mp3");
  EXPECT_EQ(audio.effectsVolume(), 0.5f);
}

TEST_F(Services, MissingSoundsAreLoggedOnceAndStillRecorded) {
  // The file needs real wave bytes: one without sound would be logged as unreadable, and the count
  // of 0 for here.wav would fail.
  writeText(assets.file("here.wav"), kWaveHead);
  audio->setAssetDir(assets.path());
  engine::Audio& a = d.audio();
  a.playEffect("here.wav");
  a.playEffect("gone.wav");
  // The repeat adds no second log line but is still a request, which is why the log count is 1 and
  // the request count 4.
  a.playEffect("gone.wav");
  a.playBackgroundMusic("gone_music.mp3", true);
  EXPECT_EQ(log.countContaining("here.wav"), 0);
  EXPECT_EQ(log.countContaining("gone.wav"), 1);
  EXPECT_EQ(log.countContaining("gone_music.mp3"), 1);
  EXPECT_EQ(audio->requests().size(), 4u);
}

// A file that is there but holds no sound is said once, unlike one that
// does, whatever its name says.
TEST_F(Services, UnreadableSoundsAreLoggedOnce) {
  // Wave bytes under an .mp3 name must pass without a log line, as the content decides and not the
  // ending.
  writeText(assets.file("tap.mp3"), kWaveHead);
  writeText(assets.file("noise.wav"), "<html>404</html>");
  writeText(assets.file("empty.mp3"), "");
  audio->setAssetDir(assets.path());
  engine::Audio& a = d.audio();
  for (int k = 0; k < 3; ++k) {
    a.playEffect("tap.mp3");
    a.playEffect("noise.wav");
    a.playBackgroundMusic("empty.mp3", true);
  }
  EXPECT_EQ(log.countContaining("tap.mp3"), 0);
  EXPECT_EQ(log.countContaining("sound \"noise.wav\" is unreadable"), 1);
  EXPECT_EQ(log.countContaining("sound \"empty.mp3\" is unreadable"), 1);
  EXPECT_EQ(log.countContaining("missing"), 0);
}

TEST_F(Services, LogSinkCapturesEachLineAsFormatted) {
  engine::log("Demo : %d", 5);
  engine::log("current level = %d", 12);
  engine::log("isHave == %d", 0);
  // Compares the whole log, so any other line written during the test, or a line break added to
  // one, would fail it.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Demo : 5", "current level = 12", "isHave == 0"}));
}

TEST_F(Services, WindowSettingsAreKept) {
  d.setAnimationInterval(1.0 / 30);
  // Exact equality needs the interval to be kept as a double; a float would lose part of 1/30.
  EXPECT_EQ(d.animationInterval(), 1.0 / 30);
  d.setDisplayStats(true);
  EXPECT_TRUE(d.displayStats());
  d.setView(engine::View::create("Fryvale"));
  EXPECT_EQ(d.view()->title(), "Fryvale");
}

}  // namespace
}  // namespace engine_test
