/*
 * Records the music name, playing flag and clamped volumes without touching a device.
 */
#include "engine/silent_audio.h"

#include <algorithm>

namespace engine {

void SilentAudio::playBackgroundMusic(const std::string& file, bool) {
  music_ = file;
  playing_ = true;
}

// The name stays, so currentMusic still answers with it.
void SilentAudio::stopBackgroundMusic() { playing_ = false; }

void SilentAudio::setBackgroundMusicVolume(float v) { musicVolume_ = std::clamp(v, 0.0f, 1.0f); }

// 0 is also what SdlAudio returns when no effect was started.
unsigned SilentAudio::playEffect(const std::string&, bool, float, float, float) { return 0; }

void SilentAudio::setEffectsVolume(float v) { effectsVolume_ = std::clamp(v, 0.0f, 1.0f); }

}  // namespace engine
