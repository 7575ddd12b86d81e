/*
 * Fills in gestures field by field; drag gives an empty path its start point as the one waypoint,
 * so the last waypoint can be read without a check.
 */
#include "game/play/advisor_gesture.h"

#include "engine/contract.h"

namespace fryvale::advisor {

Gesture Gesture::tap(engine::Vec2 at, std::string what) {
  // The path stays empty: a tap ends at from.
  Gesture g;
  g.kind = Kind::Tap;
  g.from = at;
  g.what = std::move(what);
  return g;
}

Gesture Gesture::drag(engine::Vec2 from, std::vector<engine::Vec2> path, std::string what) {
  // A drag along no path ends where it starts.
  if (!engine::contractHolds(!path.empty(), "a drag of %s goes nowhere; it ends where it starts", what.c_str())) {
    path.push_back(from);
  }
  Gesture g;
  g.kind = Kind::Drag;
  g.from = from;
  g.path = std::move(path);
  g.what = std::move(what);
  return g;
}

}  // namespace fryvale::advisor
