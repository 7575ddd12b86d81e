#pragma once
// The pointing hand that shows a stuck player the next useful move: the
// kitchen's advice (advisor.h) once nobody has touched the screen for a
// while with touches on. A tap taps in place; a drag glides from the item
// to where it goes, over and over. The next touch hides it. It only reads
// the play area; nothing of the game changes for it.
#include <optional>

#include "engine/sprite.h"
#include "game/play/advisor_gesture.h"

namespace fryvale {

class PlayArea;

class HintHand : public engine::Sprite {
 public:
  // Above the kitchen and its dragged food, below the popups.
  static constexpr int kZOrder = 900;

  // Hidden until the player has been idle for idleSeconds.
  static HintHand* create(const PlayArea& area, float idleSeconds);

  // Any touch event: hide, and count the idle time afresh.
  void touched() { hide(); }

  void update(float dt) override;
  const char* typeName() const override { return "HintHand"; }

  // The move shown, while the hand shows.
  const std::optional<advisor::Gesture>& shown() const { return shown_; }

 private:
  HintHand(const PlayArea& area, float idleSeconds);
  void hide();
  // Where the hand is (and how pressed) at this time of the move's loop.
  void pose();
  float loopSeconds() const;
  float glideSeconds() const;

  const PlayArea& area_;
  float idleSeconds_;
  float idle_ = 0;
  float loopTime_ = 0;
  bool wasPlayable_ = false;
  std::optional<advisor::Gesture> shown_;
};

}  // namespace fryvale
