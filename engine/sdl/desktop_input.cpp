/*
 * Turns SDL events into touches, key releases and background or foreground calls on target_.
 * handle sorts the events, and pointer positions pass through toGame before they are sent on. The
 * mouse is touch 0, while fingers get ids from nextFinger_. A request to quit or close only sets
 * close_; nothing is shut down here.
 */
#include "engine/sdl/desktop_input.h"

#include "engine/director.h"
#include "engine/events.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine::sdl {

DesktopInput::DesktopInput(Director& director, DesktopWindow& window, const SdlRenderer& renderer,
                           Application* app)
    : director_(director), window_(window), renderer_(renderer), game_(director, app) {}

// Window units become drawable pixels first, since the two can differ on high-density screens, and
// the renderer's fit then maps pixels to game points.
Vec2 DesktopInput::toGame(float windowX, float windowY) const {
  return renderer_.fit().toPoint(window_.toDrawable(windowX, windowY), director_.winSize());
}

// Only a finger going down may get a new id. A motion or lift of an unknown finger yields -1, and
// handle drops it.
int DesktopInput::fingerId(SDL_FingerID finger, bool create) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  int id = nextFinger_++;
  fingers_.emplace(finger, id);
  return id;
}

void DesktopInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      close_ = true;
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(e.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      enterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      enterForeground();
      break;
    case SDL_KEYDOWN:
      handleKeyDown(e.key);
      break;
    case SDL_KEYUP:
      handleKeyUp(e.key);
      break;
    // Touch screens also send mouse events for the first finger; those are
    // skipped, the finger itself is the touch.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        target_->touchBegan(0, toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      // Without mouseDown_, plain hovering would arrive as touch moves with no touch begun.
      if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
        target_->touchMoved(0, toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        target_->touchEnded(0, toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_.window(), &ww, &wh);
      // SDL gives finger positions as fractions of the window, while toGame wants window units:
      // 0.5 across an 800-wide window is 400.
      Vec2 at = toGame(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
      int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        target_->touchBegan(id, at);
      } else if (e.type == SDL_FINGERMOTION) {
        target_->touchMoved(id, at);
      } else {
        target_->touchEnded(id, at);
        fingers_.erase(e.tfinger.fingerId);
        // Numbering restarts only when no finger is left, so an id still held is never given out
        // twice. With 1 and 2 down, lifting 1 and touching again gives 3.
        if (fingers_.empty()) nextFinger_ = 1;
      }
      break;
    }
    default:
      break;
  }
}

void DesktopInput::handleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    // Losing focus counts as going to the background even if the window stays visible.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      enterBackground();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
      enterForeground();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      close_ = true;
      break;
    default:
      break;
  }
}

void DesktopInput::handleKeyDown(const SDL_KeyboardEvent& e) {
  // Holding the key sends repeated key downs, which would flip fullscreen back and forth.
  if (e.repeat != 0) return;
  SDL_Keycode k = e.keysym.sym;
  bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.keysym.mod & KMOD_ALT) != 0;
  if (k == SDLK_F11 || altEnter) window_.toggleFullscreen();
}

// Backspace and Android's back are the back key everywhere; Escape is the
// back key too except where the screen pauses with it; P is the pause key.
void DesktopInput::handleKeyUp(const SDL_KeyboardEvent& e) {
  SDL_Keycode k = e.keysym.sym;
  if (k == SDLK_BACKSPACE || k == SDLK_AC_BACK) {
    target_->keyReleased(kKeyBack);
  } else if (k == SDLK_ESCAPE) {
    // The code is asked for at each release, so it can follow the screen then showing.
    target_->keyReleased(escapeKeyCode());
  } else if (k == SDLK_p) {
    target_->keyReleased(kKeyPause);
  }
}

void DesktopInput::enterBackground() {
  // Minimizing can bring both a minimized and a focus-lost event; the flag lets only the first
  // reach target_.
  if (background_) return;
  background_ = true;
  target_->enteredBackground();
}

void DesktopInput::enterForeground() {
  // Likewise, restored and focus gained may both come for one return, and the second is ignored.
  if (!background_) return;
  background_ = false;
  target_->willEnterForeground();
}

}  // namespace engine::sdl
