// Leaving the level: the pause popup's buttons, restart and the back key.
#include "engine/director.h"
#include "engine/save_store.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/play_area.h"

namespace fryvale {

// The back key's way out to the level select comes with the level-end work;
// until then the key handler is registered and does nothing.
void PlayArea::onKeyReleased(int) {}

// Closing the pause popup comes with the pause work; the popup cannot be
// opened yet either.
void PlayArea::funPauseHide() {}

// Leaving to the level select from the pause popup comes with the pause work.
void PlayArea::goHomePause() {}

// Every counter starts again from zero in a brand-new play area, with a new
// draw of customers.
void PlayArea::Restart() {
  auto& director = engine::Director::instance();
  director.resume();
  director.store().setInt(keys::currentLevel, whichLevel);
  director.store().flush();
  clickedSound();
  director.replaceScene(PlayArea::scene(), 1.0f);
}

}  // namespace fryvale
