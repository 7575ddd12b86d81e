#pragma once
// The game's logic time, on the desktop and in the browser: the measured
// time of every displayed frame is banked and spent in whole steps of
// 1/60 s, so the game advances alike on a slow or a fast display, and a
// recorded session replays step for step.
namespace engine {

class FixedSteps {
 public:
  static constexpr double kStep = 1.0 / 60;

  // Banks one displayed frame's dt as FrameClock answers it (so a gap longer
  // than 0.2 s comes as one step) and answers how many steps are now due.
  int add(double frameSeconds);
  // Time banked towards the next step; slightly negative after a step taken
  // a little early.
  double banked() const { return banked_; }

 private:
  double banked_ = 0;
};

}  // namespace engine
