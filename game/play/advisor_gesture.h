#pragma once
// One thing a finger does: a tap, or a drag from a point through waypoints.
// Points are window points (origin bottom left), as the engine's touch
// events take them.
#include <string>
#include <vector>

#include "engine/math.h"

namespace fryvale::advisor {

struct Gesture {
  enum class Kind { Tap, Drag };
  Kind kind = Kind::Tap;
  engine::Vec2 from;
  std::vector<engine::Vec2> path;  // a drag's waypoints, the last one where it ends
  std::string what;                // for logs and tests: "coin 2", "burger 0 -> seat 1"

  static Gesture tap(engine::Vec2 at, std::string what);
  static Gesture drag(engine::Vec2 from, std::vector<engine::Vec2> path, std::string what);
};

}  // namespace fryvale::advisor
