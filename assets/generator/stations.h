#pragma once
#include <vector>

namespace fryvale::art {
struct Point {
  double x, y;
};
// Glass centres (picture points, origin top left) of a cola dispenser with
// that many outlets.
const std::vector<Point>& colaOutlets(int outlets);
}  // namespace fryvale::art
