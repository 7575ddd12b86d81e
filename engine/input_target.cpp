/*
 * Passes touches and keys straight to the director, while both lifecycle events go to the
 * application through one helper that tolerates its absence.
 */
#include "engine/input_target.h"

#include "engine/application.h"
#include "engine/director.h"

namespace engine {

void GameInput::touchBegan(int id, Vec2 window) { director_.touchBegan(id, window); }
void GameInput::touchMoved(int id, Vec2 window) { director_.touchMoved(id, window); }
void GameInput::touchEnded(int id, Vec2 window) { director_.touchEnded(id, window); }
void GameInput::keyReleased(int code) { director_.keyReleased(code); }
void GameInput::enteredBackground() { callApp(&Application::enteredBackground); }
void GameInput::willEnterForeground() { callApp(&Application::willEnterForeground); }

void GameInput::callApp(void (Application::*fn)()) {
  if (app_ == nullptr) return;
  // Lives until the application's method has returned, so the whole call runs inside it.
  Director::CallbackScope scope(director_);
  (app_->*fn)();
}

}  // namespace engine
