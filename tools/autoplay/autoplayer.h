#pragma once
// The automatic player. It takes the kitchen's advice on the running play
// area (game/play/advisor.h, the hint hand's too) and turns it into touch
// events handed to the engine: a down, moves in between and an up, at the
// places of the sprites, frame by frame as a finger would. Between two gestures it waits its
// reaction time, so that it stays within human speed.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/play/advisor.h"

namespace fryvale::autoplay {

using advisor::Gesture;

struct PlayerOptions {
  double reaction = 0.35;  // seconds between the end of a gesture and the next look
  // 1 plays as well as it can. Lower is a weaker player: slower (reaction and
  // drags stretched by 1 / skill), now and then missing a moment to act
  // (chance 1 - skill at each look), and below 0.75 only reacting to orders
  // instead of cooking and stocking ahead.
  double skill = 1.0;
  uint32_t seed = 1;        // of the player's own chance (never the game's random source)
  double dragSpeed = 1800;  // design units a second
  // Receives a line for every gesture started ("t=12.3 patty 0 to bun 1").
  std::function<void(const std::string&)> trace;
};

struct PlayerStats {
  int gestures = 0;
  int paidRefills = 0;  // cupcake refills that took 100 coins from the balance
};

class Autoplayer {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Autoplayer(PlayerOptions options = {});

  // Call once before each frame is advanced: delivers this frame's touch
  // events, or looks at the kitchen and starts the next gesture.
  void beforeFrame();
  // Plays for round(seconds * 60) frames; advanceFrame steps the game one frame.
  void play(double seconds, const std::function<void()>& advanceFrame);
  // Lifts the finger if a gesture is under way (a missed drop goes back).
  void lift();
  bool busy() const { return !events_.empty(); }

  const PlayerStats& stats() const { return stats_; }
  const PlayerOptions& options() const { return options_; }

 private:
  struct TouchEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    engine::Vec2 at;
    int frame;  // frames after the gesture's start
  };
  // Reads the kitchen and starts the next gesture (true), or waits a reaction time.
  bool look();
  // The events of the gesture under way that are due in this frame.
  void deliverDue();
  void start(const Gesture& g);
  void deliver(const TouchEvent& e);
  double reactionTime() const;

  PlayerOptions options_;
  advisor::PlanOptions plan_;
  std::mt19937 chance_;
  std::vector<TouchEvent> events_;  // of the gesture under way, in order
  size_t next_ = 0;
  int gestureFrame_ = 0;
  int waitFrames_ = 0;
  engine::Vec2 fingerAt_;
  long frames_ = 0;
  PlayerStats stats_;
};

}  // namespace fryvale::autoplay
