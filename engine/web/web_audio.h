#pragma once
// Sound through the page's WebAudio (web_runtime.js): sounds are fetched
// beside the page on first use and decoded by content, whatever their file
// name says. Browsers keep sound off until the player's first touch or key;
// requests before that are silent. The state the game reads back (volumes,
// current music, playing) is kept here.
#include <string>

#include "engine/audio.h"

namespace engine::web {

class WebAudio : public Audio {
 public:
  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void setBackgroundMusicVolume(float v) override;
  float backgroundMusicVolume() const override { return musicVolume_; }
  bool isBackgroundMusicPlaying() const override { return musicOn_ && !paused_; }
  const std::string& currentMusic() const override { return musicName_; }

  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  void stopAllEffects() override;
  void setEffectsVolume(float v) override;
  float effectsVolume() const override { return effectsVolume_; }

 private:
  std::string musicName_;
  bool musicOn_ = false;  // asked to play and not stopped
  bool paused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
};

}  // namespace engine::web
