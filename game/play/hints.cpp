// Whether a level gets the hint hand: on the first levels until the player
// has passed them (desktop game and browser), on every level when a host
// asks for it (the scenario runner's option), else never.
#include "engine/director.h"
#include "engine/save_store.h"
#include "game/app/globals.h"
#include "game/app/player_aids.h"
#include "game/app/save_keys.h"
#include "game/play/hint_hand.h"
#include "game/play/level_target.h"
#include "game/play/play_area.h"

namespace fryvale {

bool PlayArea::hintsWanted() const {
  switch (playerAids().hints) {
    case HintLevels::None:
      return false;
    case HintLevels::Every:
      return true;
    case HintLevels::FirstLevels:
      break;
  }
  if (whichLevel >= kFirstHintedLevels) return false;
  // Passed means above the target, as for the first star and the next level.
  return engine::Director::instance().store().getInt(keys::levelScoreKey(whichLevel)) <= levelTarget();
}

void PlayArea::buildHintHand() {
  if (!hintsWanted()) return;
  hintHand = HintHand::create(*this, playerAids().hintIdleSeconds);
  addChild(hintHand, HintHand::kZOrder);
}

}  // namespace fryvale
