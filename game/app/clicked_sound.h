#pragma once
namespace fryvale {

// The button-tap sound every screen plays: "Button Tap.wav" once. It ignores
// MUSIC on purpose: with the sound off the effects volume is 0.
void playClickedSound();

}  // namespace fryvale
