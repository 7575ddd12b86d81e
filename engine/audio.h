#pragma once
// Sound: looping background music and one-shot effects. A volume of 0 is
// silence. Backends: the core's silent one (while no other is set), headless
// (records every request), SDL_mixer on the desktop and WebAudio in the
// browser.
#include <string>

namespace engine {

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;
  virtual void setBackgroundMusicVolume(float v) = 0;
  virtual float backgroundMusicVolume() const = 0;
  virtual bool isBackgroundMusicPlaying() const = 0;
  virtual const std::string& currentMusic() const = 0;

  // Returns an effect id (0 when nothing could be played).
  virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                              float pan = 0.0f, float gain = 1.0f) = 0;
  virtual void stopAllEffects() = 0;
  virtual void setEffectsVolume(float v) = 0;
  virtual float effectsVolume() const = 0;
};

}  // namespace engine
