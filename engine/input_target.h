#pragma once
// Input as a backend hands it to the game, at once, between frame steps and
// in the order it came, as the scenario runner delivers it: a recorded
// session then replays the same. A recorder stands between the backend and
// the game by being a target itself.
#include "engine/math.h"

namespace engine {

class Application;
class Director;

// Where a backend's input goes; points are game window points (y up).
class InputTarget {
 public:
  virtual ~InputTarget() = default;
  virtual void touchBegan(int id, Vec2 window) = 0;
  virtual void touchMoved(int id, Vec2 window) = 0;
  virtual void touchEnded(int id, Vec2 window) = 0;
  virtual void keyReleased(int code) = 0;
  virtual void enteredBackground() = 0;
  virtual void willEnterForeground() = 0;
};

// The director and the application themselves.
class GameInput : public InputTarget {
 public:
  // app may be null (no lifecycle calls).
  GameInput(Director& director, Application* app) : director_(director), app_(app) {}
  void touchBegan(int id, Vec2 window) override;
  void touchMoved(int id, Vec2 window) override;
  void touchEnded(int id, Vec2 window) override;
  void keyReleased(int code) override;
  void enteredBackground() override;
  void willEnterForeground() override;

 private:
  void callApp(void (Application::*fn)());
  Director& director_;
  Application* app_;
};

}  // namespace engine
