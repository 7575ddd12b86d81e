// The end of an order and of the level: the coins that appear at the seats,
// and the ways out (the pause popup's buttons, restart and the back key).
#include "engine/director.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"

namespace fryvale {

void PlayArea::buildSeatCoins() {
  for (int i = 0; i < 4; ++i) {
    seatCoinPos[i] = layout::windowPoint(places::kSeatCoin[i]);
    for (int j = 0; j < 2; ++j) {
      seatCoin[i][j] = engine::Sprite::create(engine::format("coin_%d.png", j + 1));
      seatCoin[i][j]->setPosition(seatCoinPos[i]);
      layout::standardScale(seatCoin[i][j]);
      seatCoin[i][j]->setOpacity(0);
      addChild(seatCoin[i][j], 3);
    }
  }
}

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
