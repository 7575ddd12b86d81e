#pragma once
// The monkey: random touches, drags, several fingers at once, back keys and
// trips to the background, at random moments, over whatever screen runs.
// It aims mostly at the running screen's nodes (found through the fields
// the dump reads), sometimes anywhere on the window. Its random source is
// its own, so the game's draws are the same as without it.
//
// After every screen change and at the end it checks what play must never
// break (the save's promises, see SaveWatch); whenever the last finger has
// lifted, that no item is left raised as held (see held_items.h).
//
// It never presses back on the main screen: that ends the application, and
// the rest of the run would have nothing left to play.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {
class Layer;
}

namespace fryvale::sim {

class SaveWatch;

// What the monkey cannot do through the Director alone.
struct MonkeyHands {
  std::function<void()> step;        // one frame step of 1/60 s
  std::function<void()> background;  // the application leaves the foreground
  std::function<void()> foreground;  // and comes back
  std::function<double()> time;      // simulated seconds since launch
};

struct MonkeyCounts {
  int64_t frames = 0, gestures = 0, touches = 0, backKeys = 0, backgrounds = 0;
  int64_t checks = 0;  // invariant checks made
  std::map<std::string, int64_t> screens;  // screens arrived at, by class name
};

class Monkey {
 public:
  Monkey(uint32_t seed, MonkeyHands hands);
  ~Monkey();

  // Plays for that many frame steps (fewer if the application ends). ""
  // when every check held, else the broken promise and the inputs that led
  // to it, one line each.
  std::string play(int64_t frames);
  const MonkeyCounts& counts() const { return counts_; }

 private:
  struct Finger {
    int id;
    engine::Vec2 at, to;
    int framesLeft;  // moves left before it lifts at `to`
  };
  struct ScreenIdentity {
    const void* layer = nullptr;
    uint64_t arrival = 0;
    bool operator==(const ScreenIdentity&) const = default;
  };

  void startSomething(engine::Layer* screen);
  void startFinger(int framesToHold, bool moving);
  void quickDrag();
  void tap();
  void moveFingers();
  void liftAll();
  void goToBackground();
  engine::Vec2 target();
  int freeFingerId() const;

  void down(int id, engine::Vec2 p);
  void move(int id, engine::Vec2 p);
  void up(int id, engine::Vec2 p);
  void note(std::string what);

  // Each returns the broken promise, or "".
  std::string checkAfterInput();
  std::string checkScreenChange();
  std::string checkAll();
  std::string failure(const std::string& broken) const;

  int below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
  float uniform(float lo, float hi);

  std::mt19937 random_;
  uint32_t seed_;
  MonkeyHands hands_;
  MonkeyCounts counts_;
  std::unique_ptr<SaveWatch> save_;
  std::vector<Finger> fingers_;
  bool lastFingerLifted_ = false;  // the held check is due
  int restFrames_ = 0;
  int backgroundFrames_ = 0;  // > 0 while in the background
  ScreenIdentity screen_;
  std::deque<std::string> recent_;  // the last inputs, for the report
};

}  // namespace fryvale::sim
