/*
 * Plays one fixed effect file through the audio object the director provides.
 */
#include "game/app/clicked_sound.h"

#include "engine/audio.h"
#include "engine/director.h"

namespace fryvale {

void playClickedSound() {
  engine::Director::instance().audio().playEffect("Button Tap.wav", false, 1.0f, 0.0f, 1.0f);
}

}  // namespace fryvale
