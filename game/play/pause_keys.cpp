// The desktop's pause keys in a level: P, and Escape (which is the back key
// on every other screen), press the pause button; again, the resume button.
// The back key keeps its own way: out of the level without saving.
#include "engine/director.h"
#include "engine/events.h"
#include "engine/node.h"
#include "game/play/play_area.h"

namespace fryvale {

// On a node of its own: the layer's back-key switch is off while the pause
// popup shows, and the key that resumes must still arrive.
void PlayArea::listenToPauseKeys() {
  auto* holder = engine::Node::create();
  addChild(holder, 0);
  auto keys = engine::KeyListener::make();
  keys->onKeyReleased = [this](int code) { pauseKeyReleased(code); };
  engine::Director::instance().eventDispatcher().addListener(std::move(keys), holder);
}

bool PlayArea::pausePopupShows() const {
  return engine::Director::instance().isPaused() && pausePanel != nullptr && pausePanel->scaleX() != 0;
}

void PlayArea::pauseKeyReleased(int keyCode) {
  if (keyCode != engine::kKeyPause) return;
  if (pausePopupShows()) {
    funPauseHide();
  } else if (touchSwitch()) {
    // As a touch on the pause button: only while the kitchen takes touches.
    pressPauseButton();
  }
}

}  // namespace fryvale
