#pragma once
// Sound through SDL_mixer. Files are opened and handed to the mixer, which
// tells the format from the content (a "tap.mp3" may hold WAV data). Without
// an audio device everything is silence after one log line. A missing or
// unreadable file is logged once, device or not, and plays nothing. The
// state the game reads back (volumes, current music, playing) is kept
// either way.
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine::sdl {

class SdlAudio : public Audio {
 public:
  static constexpr int kChannels = 16;

  // Opens the default output device (sets up SDL's audio subsystem itself).
  explicit SdlAudio(std::string assetDir);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool hasDevice() const { return device_; }

  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void setBackgroundMusicVolume(float v) override;
  float backgroundMusicVolume() const override { return musicVolume_; }
  bool isBackgroundMusicPlaying() const override;
  const std::string& currentMusic() const override { return musicName_; }

  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  void stopAllEffects() override;
  void setEffectsVolume(float v) override;
  float effectsVolume() const override { return effectsVolume_; }

 private:
  std::string pathOf(const std::string& file) const;
  void checkWithoutDevice(const std::string& file);
  // Opened file, or null (logged once) when it is not there.
  SDL_RWops* openFile(const std::string& file);
  Mix_Chunk* effect(const std::string& file);
  void applyChannelVolume(int channel);

  std::string assetDir_;
  bool subsystem_ = false;
  bool device_ = false;
  std::map<std::string, Mix_Chunk*> effects_;
  std::set<std::string> unplayable_;
  Mix_Music* music_ = nullptr;
  std::string musicName_;
  bool musicOn_ = false;   // asked to play and not stopped
  bool paused_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  std::vector<float> channelGain_;
};

}  // namespace engine::sdl
