// Stopping play: the pause button, the pause popup with its buttons, and
// the back key, which leaves at once.
#include "engine/action.h"
#include "engine/director.h"
#include "engine/events.h"
#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/app/screen_door.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"

namespace fryvale {

// Hidden by a horizontal scale of 0 until funPauseShow opens it.
void PlayArea::buildPausePopup() {
  pauseShade = engine::Sprite::create("bg_popup.png");
  layout::place(pauseShade, 512, 384);
  pauseShade->setScale(0, fryvale::scaleY);
  addChild(pauseShade, 1000);

  pausePanel = engine::Sprite::create("pause_pop.png");
  layout::place(pausePanel, 512, 384);
  pausePanel->setScale(0, fryvale::scaleY);
  addChild(pausePanel, 1000);

  resumeButton = engine::MenuItemImage::create(
      "p_resume_button.png", "p_resume_button.png", [this](engine::Node*) { funPauseHide(); }, "funPauseHide");
  restartButton = engine::MenuItemImage::create(
      "p_restart_button.png", "p_restart_button.png", [this](engine::Node*) { Restart(); }, "Restart");
  homeButton = engine::MenuItemImage::create(
      "p_main_menu_button.png", "p_main_menu_button.png", [this](engine::Node*) { goHomePause(); },
      "goHomePause");
  layout::place(resumeButton, 512, 500);
  layout::place(restartButton, 512, 355);
  layout::place(homeButton, 512, 210);
  for (auto* item : {resumeButton, restartButton, homeButton}) item->setScale(0, fryvale::scaleY);

  // At the window origin, so the items' places count as window points.
  pauseMenu = engine::Menu::create(resumeButton, restartButton, homeButton);
  pauseMenu->setPosition(0, 0);
  addChild(pauseMenu, 1200);
}

// Touches stop at once; the popup follows a second later.
void PlayArea::pressPauseButton() {
  setTouchSwitch(false);
  clickedSound();
  pressButton(pauseButton, fryvale::scaleX, fryvale::scaleY);
  scheduleOnce(&PlayArea::funPauseShow, 1.0f);
}

// A press in the level's last second would open the popup after the clock
// ran out, over the pending result, and resuming would let touches back in
// after the end; then nothing opens, touches stay off and the result comes
// on time.
void PlayArea::funPauseShow(float) {
  if (timeLeft <= 0) return;
  setBackKeySwitch(false);
  setPausePopupScaleX(fryvale::scaleX);
  engine::Director::instance().pause();
}

void PlayArea::funPauseHide() {
  engine::Director::instance().resume();
  clickedSound();
  setPausePopupScaleX(0);
  setTouchSwitch(true);
  setBackKeySwitch(true);
}

void PlayArea::goHomePause() {
  auto& director = engine::Director::instance();
  director.resume();
  setTouchSwitch(false);
  clickedSound();
  setPausePopupScaleX(0);
  layout::saveCurrentLevel();
  showLevelSelect(1.0f);
}

void PlayArea::setPausePopupScaleX(float sx) {
  for (engine::Node* n : {static_cast<engine::Node*>(pauseShade), static_cast<engine::Node*>(pausePanel),
                          static_cast<engine::Node*>(resumeButton), static_cast<engine::Node*>(restartButton),
                          static_cast<engine::Node*>(homeButton)}) {
    n->setScaleX(sx);
  }
}

// Straight to the level select: no fade, no sound, nothing saved.
void PlayArea::onKeyReleased(int keyCode) {
  if (keyCode != engine::kKeyBack) return;
  setBackKeySwitch(false);
  showLevelSelect(kCut);
}

}  // namespace fryvale
