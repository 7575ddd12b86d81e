#pragma once
// Whether this build's kitchen answers touches yet: a tap on the bun tray of
// a fresh level puts a bun into the first slot. The tests that need a level
// really played skip themselves, saying so, until it does.
namespace fryvale::autoplay::probe {

bool kitchenAnswersTouches();

inline constexpr const char* kNoTouchKitchen = "the kitchen of this build does not answer touches yet";

}  // namespace fryvale::autoplay::probe
