#pragma once
// SDL events into the game: the left mouse button is touch 0, touch-screen
// fingers are touches of their own (1, 2, ...), Escape and the Android back
// button release the back key, F11 and Alt+Enter switch fullscreen, losing
// focus or being minimised sends the application to the background and
// coming back brings it to the foreground, closing the window ends the game.
// Everything reaches the game at once, between frame steps and in the order
// it came, as the scenario runner delivers it: a recorded session then
// replays the same.
#include <SDL.h>

#include <map>

#include "engine/input_target.h"
#include "engine/math.h"

namespace engine {
class Application;
class Director;
}  // namespace engine

namespace engine::sdl {

class DesktopWindow;
class SdlRenderer;

class DesktopInput {
 public:
  // app may be null (no lifecycle calls).
  DesktopInput(Director& director, DesktopWindow& window, const SdlRenderer& renderer, Application* app);

  // The game itself, where input goes unless another target is set.
  InputTarget& gameInput() { return game_; }
  // target must outlive this; null goes back to the game itself.
  void setTarget(InputTarget* target) { target_ = target != nullptr ? target : &game_; }

  void handle(const SDL_Event& event);
  bool closeRequested() const { return close_; }
  bool inBackground() const { return background_; }

  // A point in window coordinates (SDL's, points from the top left) as a
  // point of the game's frame (y up), through the letterbox.
  Vec2 toGame(float windowX, float windowY) const;

 private:
  void handleWindowEvent(const SDL_WindowEvent& e);
  void handleKeyDown(const SDL_KeyboardEvent& e);
  void handleKeyUp(const SDL_KeyboardEvent& e);
  void enterBackground();
  void enterForeground();
  int fingerId(SDL_FingerID finger, bool create);

  Director& director_;
  DesktopWindow& window_;
  const SdlRenderer& renderer_;
  GameInput game_;
  InputTarget* target_ = &game_;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
  bool mouseDown_ = false;
  bool background_ = false;
  bool close_ = false;
};

}  // namespace engine::sdl
