/*
 * Holds the one changeable set of aids; playersAids instead returns a fresh value.
 */
#include "game/app/player_aids.h"

namespace fryvale {

PlayerAids& playerAids() {
  static PlayerAids aids;
  return aids;
}

PlayerAids playersAids() {
  PlayerAids aids;
  aids.hints = HintLevels::FirstLevels;
  aids.notices = true;
  return aids;
}

}  // namespace fryvale
