/*
 * Passes music and volume calls to the silent base class first, then appends each to a request
 * log. Effects bypass the base and go into the log and a second list, which takeEffects() empties.
 * A file that cannot be opened is still recorded as requested.
 */
#include "engine/headless/headless_audio.h"

#include <algorithm>
#include <cstdio>

#include "engine/log.h"

namespace engine {

void HeadlessAudio::checkFile(const std::string& file) {
  // Without an asset folder no check is made. Absolute paths are tried as they are, others below
  // the folder.
  if (assetDir_.empty()) return;
  std::string path = file.empty() || file[0] == '/' ? file : assetDir_ + "/" + file;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
    return;
  }
  if (std::find(missingLogged_.begin(), missingLogged_.end(), file) == missingLogged_.end()) {
    missingLogged_.push_back(file);
    log("missing sound \"%s\"; playing nothing", file.c_str());
  }
}

void HeadlessAudio::playBackgroundMusic(const std::string& file, bool loop) {
  checkFile(file);
  SilentAudio::playBackgroundMusic(file, loop);
  requests_.push_back({"music", file, loop});
}

void HeadlessAudio::stopBackgroundMusic() {
  SilentAudio::stopBackgroundMusic();
  requests_.push_back({"stop", currentMusic()});
}

void HeadlessAudio::pauseBackgroundMusic() {
  SilentAudio::pauseBackgroundMusic();
  requests_.push_back({"pause", currentMusic()});
}

void HeadlessAudio::resumeBackgroundMusic() {
  SilentAudio::resumeBackgroundMusic();
  requests_.push_back({"resume", currentMusic()});
}

void HeadlessAudio::setBackgroundMusicVolume(float v) {
  SilentAudio::setBackgroundMusicVolume(v);
  Request r{"musicVolume", ""};
  // Read back from the base class, so the log holds the volume in force after the call.
  r.volume = backgroundMusicVolume();
  requests_.push_back(r);
}

unsigned HeadlessAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  checkFile(file);
  Request r{"effect", file, loop, pitch, pan, gain};
  requests_.push_back(r);
  effectsSince_.push_back(file);
  return nextId_++;
}

void HeadlessAudio::setEffectsVolume(float v) {
  SilentAudio::setEffectsVolume(v);
  Request r{"effectsVolume", ""};
  r.volume = effectsVolume();
  requests_.push_back(r);
}

std::vector<std::string> HeadlessAudio::takeEffects() {
  std::vector<std::string> out;
  // The swap hands over the names and leaves the member empty for the next call.
  out.swap(effectsSince_);
  return out;
}

}  // namespace engine
