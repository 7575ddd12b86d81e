#pragma once
// The application object the engine drives: start-up, background, foreground.
#include "engine/application.h"

namespace fryvale {

class AppDelegate : public engine::Application {
 public:
  AppDelegate();
  ~AppDelegate() override;

  // Prepares the view and the scale, writes the first-run defaults, runs the
  // title screen.
  bool launchFinished() override;
  // Freezes timers and actions and pauses the music.
  void enteredBackground() override;
  // Undoes enteredBackground; an engine the game had paused itself (the
  // pause popup) stays paused.
  void willEnterForeground() override;

 private:
  bool inBackground_ = false;
  bool pausedBeforeBackground_ = false;
};

}  // namespace fryvale
