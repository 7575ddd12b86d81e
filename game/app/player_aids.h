#pragma once
// What the game shows a new player on top of its rules: the hint hand, the
// result's verdict and the shop's answers. None of it changes what happens
// in the game. The desktop game and the browser turn them on; the scenario
// runner only when its options ask, so that its dumps show the rules alone.
namespace fryvale {

enum class HintLevels {
  None,
  FirstLevels,  // the first kFirstHintedLevels levels, until each is passed
  Every,
};

inline constexpr int kFirstHintedLevels = 3;
// How long the player has not touched the screen before the hand shows.
inline constexpr float kHintIdleSeconds = 5;

struct PlayerAids {
  HintLevels hints = HintLevels::None;
  float hintIdleSeconds = kHintIdleSeconds;
  // The result's verdict, the shop's notice, owned count, price shake and
  // error sound.
  bool notices = false;
};

// The aids of this process; a host sets them before the first screen.
PlayerAids& playerAids();
// What a player of the desktop game or the browser gets.
PlayerAids playersAids();

}  // namespace fryvale
