// The core engine needs no program of its own: its own audio is a silent one,
// and the save's identity comes from the program that opens it. (Which
// folder may include what is checked in tests/architecture/.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/headless/headless_audio.h"
#include "engine/save_store.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

class ProgramIdentity : public EngineTest {};

TEST_F(ProgramIdentity, WithoutABackendTheAudioIsSilentAndKeepsWhatItIsTold) {
  d.reset();  // no audio set
  engine::Audio& audio = d.audio();
  EXPECT_EQ(dynamic_cast<engine::HeadlessAudio*>(&audio), nullptr) << "the core's own audio, not the headless one";
  audio.setBackgroundMusicVolume(0);
  audio.setEffectsVolume(0.5f);
  audio.playBackgroundMusic("Background Music.mp3", true);
  EXPECT_EQ(audio.playEffect("Button Tap.wav"), 0u) << "nothing is played";
  EXPECT_EQ(audio.backgroundMusicVolume(), 0.0f);
  EXPECT_EQ(audio.effectsVolume(), 0.5f);
  EXPECT_EQ(audio.currentMusic(), "Background Music.mp3");
}

TEST_F(ProgramIdentity, ASaveBelongsToTheProgramThatMadeIt) {
  constexpr engine::SaveIdentity kOne{0x4f6e6531, "First"};
  constexpr engine::SaveIdentity kTwo{0x54776f32, "Second"};
  TempDir dir;
  const std::string path = dir.file("save.db");
  {
    auto store = engine::SaveStore::open(path, kOne);
    store->setInt("globleCoin", 70);
    store->flush();
  }
  EXPECT_EQ(engine::SaveStore::open(path, kOne)->getInt("globleCoin"), 70);

  auto other = engine::SaveStore::open(path, kTwo);
  EXPECT_EQ(other->getInt("globleCoin"), 0) << "a fresh save for the second program";
  EXPECT_EQ(log.countContaining("it is not a Second save (application id 0x4f6e6531)"), 1);
  // The first program's save is set aside, not lost.
  std::vector<std::string> aside;
  for (const std::string& name : dir.names()) {
    if (name != "save.db" && !name.ends_with("-wal") && !name.ends_with("-shm")) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(engine::SaveStore::open(dir.file(aside[0]), kOne)->getInt("globleCoin"), 70);
}

}  // namespace
}  // namespace engine_test
