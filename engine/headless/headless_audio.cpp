/*
 * Notes what the game asks to hear instead of playing it. Music and volume calls go to
 * SilentAudio, which holds their state, and are then recorded; effects are logged here, as numbers
 * that takeEffects turns back into names.
 */
#include "engine/headless/headless_audio.h"

#include <algorithm>

#include "engine/sound_file.h"

namespace engine {

void HeadlessAudio::checkFile(const std::string& file) {
  if (assetDir_.empty()) return;
  if (std::find(checked_.begin(), checked_.end(), file) != checked_.end()) return;
  checked_.push_back(file);
  // An absolute or empty name is used as it is; others are taken from the asset folder.
  std::string path = file.empty() || file[0] == '/' ? file : assetDir_ + "/" + file;
  logUnplayableSound(file, path, inspectSound(path));
}

void HeadlessAudio::record(Request r) {
  if (recording_) requests_.push_back(std::move(r));
}

uint32_t HeadlessAudio::nameNumber(const std::string& file) {
  // emplace leaves a known name's entry alone, so names_ grows only for a new one and each number
  // is an index into it: the third distinct file gets 2.
  auto [it, added] = numbers_.emplace(file, static_cast<uint32_t>(names_.size()));
  if (added) names_.push_back(file);
  return it->second;
}

void HeadlessAudio::playBackgroundMusic(const std::string& file, bool loop) {
  checkFile(file);
  SilentAudio::playBackgroundMusic(file, loop);
  record({"music", file, loop});
}

void HeadlessAudio::stopBackgroundMusic() {
  SilentAudio::stopBackgroundMusic();
  record({"stop", currentMusic()});
}

void HeadlessAudio::pauseBackgroundMusic() {
  SilentAudio::pauseBackgroundMusic();
  record({"pause", currentMusic()});
}

void HeadlessAudio::resumeBackgroundMusic() {
  SilentAudio::resumeBackgroundMusic();
  record({"resume", currentMusic()});
}

void HeadlessAudio::setBackgroundMusicVolume(float v) {
  SilentAudio::setBackgroundMusicVolume(v);
  Request r{"musicVolume", ""};
  // Read back from the base class, so the request shows the volume it holds rather than the
  // argument.
  r.volume = backgroundMusicVolume();
  record(std::move(r));
}

unsigned HeadlessAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  checkFile(file);
  record({"effect", file, loop, pitch, pan, gain});
  // Kept even when recording is off, as takeEffects depends on it.
  effectsSince_.push_back(nameNumber(file));
  return nextId_++;
}

void HeadlessAudio::setEffectsVolume(float v) {
  SilentAudio::setEffectsVolume(v);
  Request r{"effectsVolume", ""};
  r.volume = effectsVolume();
  record(std::move(r));
}

std::vector<std::string> HeadlessAudio::takeEffects() {
  std::vector<std::string> out;
  out.reserve(effectsSince_.size());
  for (uint32_t n : effectsSince_) out.push_back(names_[n]);
  // names_ stays, since numbers_ still points into it.
  effectsSince_.clear();
  return out;
}

}  // namespace engine
