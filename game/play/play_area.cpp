// Creation of the play area: the set-up in its order, the listeners and
// schedules it starts, and the level clock.
#include "game/play/play_area.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/app/screen_making.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/level_target.h"

namespace fryvale {

engine::Scene* PlayArea::scene() { return sceneWithScreen<PlayArea>(); }

PlayArea* PlayArea::create() { return createScreen(new PlayArea()); }

// The order matters: children of equal z-order are drawn in the order they
// were added, and the other kitchen code relies on the values left here.
bool PlayArea::init() {
  if (!engine::Layer::init()) return false;
  auto& director = engine::Director::instance();

  listenToInput();
  director.audio().playBackgroundMusic("2game_music.mp3", true);
  pickedIndex = -1;
  // Nothing may be touched while the level-start popup passes.
  setTouchSwitch(false);
  setBackKeySwitch(true);
  engine::log("Demo_5 : %d", layout::storedInt(keys::globleBurger));

  buildSparkle();
  buildPausePopup();
  buildBackground();
  buildTopRow();
  fillOrderLayout();
  generateRandCust();
  for (int i = 0; i < 4; ++i) seatPos[i] = layout::windowPoint(places::kSeat[i]);

  buildCustomers();
  buildServedLabel();
  buildOrderBubbles();
  buildSeatCoins();

  buildColaStation();
  buildFryerStation();
  buildBin();
  buildSlotBases();
  buildCupcakes();
  buildBunTrays();
  buildAssemblies();
  buildCondiments();
  buildPansAndWarmer();
  buildRawTrays();
  buildPanFood();
  buildFryMachine();

  buildStartPopup();
  startClock();
  schedule(&PlayArea::Timer, 1.0f, engine::kRepeatForever, 5.0f);
  scheduleOnce(&PlayArea::setTouchOn, 5.0f);
  sendCustomersIn();
  funSoda();

  pickedCupcake = -1;
  pickedIndex = -1;
  draggingWarm = -1;
  draggingHotdog = -1;
  draggingBurger = -1;

  chooseGrillMode();
  buildHintHand();
  listenToPauseKeys();
  return true;
}

void PlayArea::listenToInput() {
  keyListener = listenForKeys(this, &PlayArea::onKeyReleased);
  // One touch at a time, not swallowed, no cancel callback.
  touchListener = listenForTouches(this, &PlayArea::onTouchBegan, &PlayArea::onTouchMoved, &PlayArea::onTouchEnded);
}

void PlayArea::startClock() {
  timePercent = 100;
  timeLeft = static_cast<float>(levelSeconds());
  timeStep = timePercent / timeLeft;
}

void PlayArea::setTouchOn(float) { setTouchSwitch(true); }

}  // namespace fryvale
