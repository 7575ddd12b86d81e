#pragma once
// The application object the host drives: launch, background, foreground.
namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* instance();

  virtual bool launchFinished() = 0;
  virtual void enteredBackground() = 0;
  virtual void willEnterForeground() = 0;
};

}  // namespace engine
