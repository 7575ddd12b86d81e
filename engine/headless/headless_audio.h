#pragma once
// Audio without a device, for tests and the scenario runner. It keeps the
// effects played since the last take (what the runner's next dump reports),
// each as a number into the list of distinct file names, so a long run grows
// by a few bytes an effect at most. The full requests are recorded only when
// asked for. Missing files are logged, never fatal.
#include <cstdint>
#include <string>
#include <unordered_map>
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

  // Every request in order from now on, for tests that check them; off by
  // default, since a run of hours would keep millions.
  void recordRequests(bool on) { recording_ = on; }
  const std::vector<Request>& requests() const { return requests_; }
  // Effect file names played since the last call.
  std::vector<std::string> takeEffects();
  void clearRequests() { requests_.clear(); effectsSince_.clear(); }
  // When set, files are checked against this folder once each, and missing
  // or unreadable ones logged.
  void setAssetDir(const std::string& dir) { assetDir_ = dir; }

 private:
  void checkFile(const std::string& file);
  void record(Request r);
  uint32_t nameNumber(const std::string& file);

  bool recording_ = false;
  std::vector<Request> requests_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, uint32_t> numbers_;
  std::vector<uint32_t> effectsSince_;
  std::vector<std::string> checked_;
  std::string assetDir_;
  unsigned nextId_ = 1;
};

}  // namespace engine
