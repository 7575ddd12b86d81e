#pragma once
// Audio without a device: every request is recorded in order for tests and
// the scenario runner to read. Missing files are logged, never fatal.
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {

class HeadlessAudio : public Audio {
 public:
  struct Request {
    std::string kind;  // "music", "effect", "pause", "resume", "stop", "musicVolume", "effectsVolume"
    std::string file;
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
    float volume = 0;
  };

  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  void setBackgroundMusicVolume(float v) override;
  float backgroundMusicVolume() const override { return musicVolume_; }
  bool isBackgroundMusicPlaying() const override { return playing_; }
  const std::string& currentMusic() const override { return music_; }

  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  void stopAllEffects() override {}
  void setEffectsVolume(float v) override;
  float effectsVolume() const override { return effectsVolume_; }

  const std::vector<Request>& requests() const { return requests_; }
  // Effect file names played since the last call.
  std::vector<std::string> takeEffects();
  void clearRequests() { requests_.clear(); effectsSince_.clear(); }
  // When set, files are checked against this folder and missing ones logged once.
  void setAssetDir(const std::string& dir) { assetDir_ = dir; }

 private:
  void checkFile(const std::string& file);
  std::vector<Request> requests_;
  std::vector<std::string> effectsSince_;
  std::vector<std::string> missingLogged_;
  std::string assetDir_;
  std::string music_;
  bool playing_ = false;
  float musicVolume_ = 1, effectsVolume_ = 1;
  unsigned nextId_ = 1;
};

}  // namespace engine
