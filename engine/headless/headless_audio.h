#pragma once
// Audio without a device: every request is recorded in order for tests and
// the scenario runner to read. Missing files are logged, never fatal.
#include <string>
#include <vector>

#include "engine/silent_audio.h"

namespace engine {

class HeadlessAudio : public SilentAudio {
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

  unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
  void setEffectsVolume(float v) override;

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
  unsigned nextId_ = 1;
};

}  // namespace engine
