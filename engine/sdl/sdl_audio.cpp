#include "engine/sdl/sdl_audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log.h"
#include "engine/sound_file.h"

namespace engine::sdl {
namespace {
int mixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// While the sound device is looked for, the sound libraries' own complaints
// (ALSA prints a screenful when there is no card) go nowhere: whatever
// happens, the game says it in one line of its own.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

SdlAudio::SdlAudio(std::string assetDir) : assetDir_(std::move(assetDir)), channelGain_(kChannels, 1.0f) {
  bool opened = false;
  {
    QuietStderr quiet;
    subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    opened = subsystem_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  }
  if (!subsystem_) {
    log("no audio device (%s); the game plays without sound", SDL_GetError());
    return;
  }
  if (!opened) {
    log("no audio device (%s); the game plays without sound", Mix_GetError());
    return;
  }
  device_ = true;
  Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
  if (device_) {
    // Playback is halted before chunks and music are freed, and the device is closed only after
    // that, so the mixer never reads released samples.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  if (music_ != nullptr) Mix_FreeMusic(music_);
  for (auto& [name, chunk] : effects_) Mix_FreeChunk(chunk);
  if (device_) Mix_CloseAudio();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::pathOf(const std::string& file) const {
  return file.empty() || file[0] == '/' || assetDir_.empty() ? file : assetDir_ + "/" + file;
}

// Without a device nothing is decoded, but a file that could never play is
// still said once, as with a device.
void SdlAudio::checkWithoutDevice(const std::string& file) {
  if (!unplayable_.insert(file).second) return;
  const std::string path = pathOf(file);
  logUnplayableSound(file, path, inspectSound(path));
}

SDL_RWops* SdlAudio::openFile(const std::string& file) {
  std::string path = pathOf(file);
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (rw == nullptr && unplayable_.insert(file).second) {
    log("missing sound \"%s\"; playing nothing", file.c_str());
  }
  return rw;
}

Mix_Chunk* SdlAudio::effect(const std::string& file) {
  auto it = effects_.find(file);
  if (it != effects_.end()) return it->second;
  // An effect that failed once is not tried again, which spares a file access at each play.
  if (unplayable_.count(file) != 0) return nullptr;
  SDL_RWops* rw = openFile(file);
  if (rw == nullptr) return nullptr;
  // The 1 hands rw over to the mixer, which closes it whether or not loading succeeds.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (chunk == nullptr) {
    unplayable_.insert(file);
    log("sound \"%s\" could not be read (%s); playing nothing", file.c_str(), Mix_GetError());
    return nullptr;
  }
  effects_.emplace(file, chunk);
  return chunk;
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
  // The same tune asked for again while it plays goes on without a hiccup.
  if (file == musicName_ && musicOn_ && !paused_ && (!device_ || Mix_PlayingMusic())) return;
  stopBackgroundMusic();
  musicName_ = file;
  musicOn_ = true;
  paused_ = false;
  if (!device_) {
    checkWithoutDevice(file);
    return;
  }
  if (music_ != nullptr) Mix_FreeMusic(music_);
  music_ = nullptr;
  // A tune that did not load is not tried again each time a screen asks.
  if (unplayable_.count(file) != 0) return;
  SDL_RWops* rw = openFile(file);
  if (rw == nullptr) return;
  music_ = Mix_LoadMUS_RW(rw, 1);
  if (music_ == nullptr) {
    unplayable_.insert(file);
    log("music \"%s\" could not be read (%s); playing nothing", file.c_str(), Mix_GetError());
    return;
  }
  Mix_VolumeMusic(mixerVolume(musicVolume_));
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::stopBackgroundMusic() {
  musicOn_ = false;
  paused_ = false;
  if (device_) Mix_HaltMusic();
}

void SdlAudio::pauseBackgroundMusic() {
  if (!musicOn_) return;
  paused_ = true;
  if (device_) Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
  if (!musicOn_) return;
  paused_ = false;
  if (device_) Mix_ResumeMusic();
}

void SdlAudio::setBackgroundMusicVolume(float v) {
  musicVolume_ = std::clamp(v, 0.0f, 1.0f);
  if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

// Without a device, or with a tune that could not be loaded, this answers true until the music is
// paused or stopped.
bool SdlAudio::isBackgroundMusicPlaying() const {
  if (!musicOn_ || paused_) return false;
  // A tune played once ends by itself.
  return !device_ || music_ == nullptr || Mix_PlayingMusic() != 0;
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
  // The mixer has no pitch shift; effects play at their own pitch.
  if (!device_) {
    checkWithoutDevice(file);
    return 0;
  }
  Mix_Chunk* chunk = effect(file);
  if (chunk == nullptr) return 0;
  // A free channel is chosen and set up first, so the effect starts at its
  // own volume and pan rather than the last one's.
  int channel = -1;
  for (int c = 0; c < kChannels && channel < 0; ++c) {
    if (Mix_Playing(c) == 0) channel = c;
  }
  if (channel < 0) return 0;
  channelGain_[static_cast<size_t>(channel)] = std::clamp(gain, 0.0f, 1.0f);
  applyChannelVolume(channel);
  float p = std::clamp(pan, -1.0f, 1.0f);
  auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p)));
  auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p)));
  Mix_SetPanning(channel, left, right);
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
  return static_cast<unsigned>(channel) + 1;
}

// A gain of 0.5 under an effects volume of 0.5 gives 0.25, or 32 of 128.
void SdlAudio::applyChannelVolume(int channel) {
  Mix_Volume(channel, mixerVolume(channelGain_[static_cast<size_t>(channel)] * effectsVolume_));
}

void SdlAudio::stopAllEffects() {
  if (device_) Mix_HaltChannel(-1);
}

void SdlAudio::setEffectsVolume(float v) {
  effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
  if (!device_) return;
  // Each channel's own gain is kept in channelGain_, so a new overall volume reaches effects that
  // are already playing without losing their balance.
  for (int c = 0; c < kChannels; ++c) applyChannelVolume(c);
}

}  // namespace engine::sdl
