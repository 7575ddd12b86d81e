#pragma once
// The engine's own audio until a backend sets one: plays nothing, but keeps
// what it was told (music, volumes), so reading it back answers sensibly.
#include <string>

#include "engine/audio.h"

namespace engine {

class SilentAudio : public Audio {
 public:
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override { playing_ = false; }
  void resumeBackgroundMusic() override { playing_ = !music_.empty(); }
  void setBackgroundMusicVolume(float v) override;
  float backgroundMusicVolume() const override { return musicVolume_; }
  bool isBackgroundMusicPlaying() const override { return playing_; }
  const std::string& currentMusic() const override { return music_; }

  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  void stopAllEffects() override {}
  void setEffectsVolume(float v) override;
  float effectsVolume() const override { return effectsVolume_; }

 private:
  std::string music_;
  bool playing_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine
