/*
 * Each request first settles the state that the getters read back, then goes to the page. That
 * state records what was asked, so music still silent before the first touch already counts as
 * playing.
 */
#include "engine/web/web_audio.h"

#include <algorithm>

#include "engine/web/web_calls.h"

namespace engine::web {

// Only a tune that is playing is left alone: asking for it while paused starts it through
// fv_play_music again. A changed loop flag alone has no effect while it plays.
void WebAudio::playBackgroundMusic(const std::string& file, bool loop) {
  // The same tune asked for again while it plays goes on without a hiccup.
  if (file == musicName_ && musicOn_ && !paused_) return;
  musicName_ = file;
  musicOn_ = true;
  paused_ = false;
  fv_play_music(file.c_str(), loop ? 1 : 0);
}

// musicName_ stays, so currentMusic still names the stopped tune.
void WebAudio::stopBackgroundMusic() {
  musicOn_ = false;
  paused_ = false;
  fv_stop_music();
}

void WebAudio::pauseBackgroundMusic() {
  if (!musicOn_) return;
  paused_ = true;
  fv_pause_music();
}

void WebAudio::resumeBackgroundMusic() {
  if (!musicOn_) return;
  paused_ = false;
  fv_resume_music();
}

void WebAudio::setBackgroundMusicVolume(float v) {
  musicVolume_ = std::clamp(v, 0.0f, 1.0f);
  fv_set_volume(0, musicVolume_);
}

unsigned WebAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  return fv_play_effect(file.c_str(), loop ? 1 : 0, std::clamp(pitch, 0.25f, 4.0f), std::clamp(pan, -1.0f, 1.0f),
                        std::clamp(gain, 0.0f, 1.0f));
}

void WebAudio::stopAllEffects() { fv_stop_effects(); }

void WebAudio::setEffectsVolume(float v) {
  effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
  fv_set_volume(1, effectsVolume_);
}

}  // namespace engine::web
