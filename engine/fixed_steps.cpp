#include "engine/fixed_steps.h"

#include <cmath>

namespace engine {
namespace {
// A frame a hair short of a step still takes it, and the shortfall is
// carried: on a 60 Hz display whose frames jitter by a millisecond the game
// then steps once a frame instead of alternately none and two.
constexpr double kSlack = 0.002;
}  // namespace

int FixedSteps::add(double frameSeconds) {
  banked_ += frameSeconds;
  const int due = static_cast<int>(std::floor((banked_ + kSlack) / kStep));
  banked_ -= due * kStep;
  return due;
}

}  // namespace engine
