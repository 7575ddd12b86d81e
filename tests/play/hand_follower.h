#pragma once
// A test's eyes and finger on the hint hand: it watches the hand as a player
// would (where it shows, whether it presses in place or glides, the way it
// glides) and does the same with a finger, by touch events.
#include <optional>
#include <vector>

#include "engine/math.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {

struct SeenMove {
  bool drag = false;
  engine::Vec2 from;
  std::vector<engine::Vec2> trail;  // a drag's places after the start, the last where it ends
  double shownAt = 0;               // seconds since the watch began
};

// Steps frames until the hand shows and its move can be told, at most
// timeoutSeconds; nothing when it does not show.
std::optional<SeenMove> watchHand(PlayRun& run, double timeoutSeconds);

// A finger does what was seen: a tap, or a drag along the hand's way.
void followWithFinger(PlayRun& run, const SeenMove& move);

bool handShows(PlayRun& run);

}  // namespace fryvale::testing
