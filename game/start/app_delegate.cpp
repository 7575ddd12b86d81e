#include "game/start/app_delegate.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/view.h"
#include "game/app/first_run.h"
#include "game/app/save_keys.h"
#include "game/app/screen_scale.h"
#include "game/start/game_host.h"
#include "game/menus/main_screen.h"

namespace fryvale {

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

bool AppDelegate::launchFinished() {
  auto& director = engine::Director::instance();
  if (director.view() == nullptr) director.setView(engine::View::create(kGameTitle));
  director.setDisplayStats(false);
  // The single-precision 1/60 the frame rate has always been set with.
  director.setAnimationInterval(static_cast<double>(1.0f / 60.0f));
  applyWindowSize(director.winSize());

  auto& store = director.store();
  bool setUp = store.getBool(keys::isRunMoreThanOnce);
  engine::log("Demo : %d", setUp ? 1 : 0);
  // A save rebuilt from a damaged file may have lost rows the kitchen needs
  // (a cola machine of level 0 has no outlet); the defaults fill in only
  // what is missing, so they never undo the player's progress.
  if (!setUp || store.standing().rebuilt) writeFirstRunDefaults(store);
  engine::log("Demo_2 : %d", store.getInt(keys::globleBurger));

  director.runWithScene(MainScreen::scene());
  return true;
}

void AppDelegate::enteredBackground() {
  auto& director = engine::Director::instance();
  // A second report while away must not take our own pause for the game's.
  if (!inBackground_) pausedBeforeBackground_ = director.isPaused();
  inBackground_ = true;
  director.pause();
  director.audio().pauseBackgroundMusic();
}

void AppDelegate::willEnterForeground() {
  auto& director = engine::Director::instance();
  if (!pausedBeforeBackground_) director.resume();
  inBackground_ = false;
  director.audio().resumeBackgroundMusic();
}

}  // namespace fryvale
