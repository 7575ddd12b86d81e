/*
 * Finds the upright box around a transformed rectangle from its four corners.
 */
#include "engine/math.h"

#include <algorithm>

namespace engine {

Rect transformRect(const Rect& r, const Affine& t) {
  // Rotation can make any corner the outermost, so all four are carried through. A 4 by 2
  // rectangle at the origin, turned a quarter clockwise, gives origin (0, -4) and size 2 by 4.
  Vec2 p[4] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}),
               t.apply({r.minX(), r.maxY()}), t.apply({r.maxX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  // A degenerate content rectangle stays degenerate: nothing can hit it.
  if (r.size.width <= 0 || r.size.height <= 0) return Rect(x0, y0, 0, 0);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace engine
