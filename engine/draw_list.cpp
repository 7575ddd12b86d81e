/*
 * Geometry and colour arithmetic for filling and drawing a DrawList. pieOutline builds a polygon
 * in the form addFan stores, centre first, in the space of the rectangle itself. offFrame tests a
 * rectangle after its map to pixels, while cutToContent works before that map, in the item's y-up
 * space. Apart from addFan, which appends to the list, the functions keep no state.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Where the ray from c in direction (sin a, cos a) leaves the rectangle.
Vec2 rayToEdge(Vec2 c, Size s, float angle) {
  float dx = std::sin(angle), dy = std::cos(angle);
  float t = std::numeric_limits<float>::max();
  // A component near zero is skipped, as dividing by it would give a huge or undefined distance;
  // the other axis then decides where the ray leaves.
  if (dx > 1e-6f) t = std::min(t, (s.width - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (s.height - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  if (t == std::numeric_limits<float>::max()) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

// Clockwise angle from twelve o'clock of p seen from c, in [0, turn).
float clockAngle(Vec2 c, Vec2 p) {
  // Passing x before y measures from the +y axis, clockwise: a point straight left gives a quarter
  // turn below zero, which becomes three quarters of a turn.
  float a = std::atan2(p.x - c.x, p.y - c.y);
  return a < 0 ? a + kTurn : a;
}

}  // namespace

DrawColour multiply(DrawColour x, DrawColour y) {
  // Adding 127 rounds to nearest: 200 * 200 gives 40127 / 255 = 157. A channel of 255 leaves the
  // other unchanged.
  auto mul = [](uint8_t p, uint8_t q) { return static_cast<uint8_t>((p * q + 127) / 255); };
  return DrawColour{mul(x.r, y.r), mul(x.g, y.g), mul(x.b, y.b), mul(x.a, y.a)};
}

uint8_t unitToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void DrawList::addFan(DrawItem item, const std::vector<Vec2>& points) {
  if (points.size() < 3) return;
  // Read before the insert, so that it is the index of this fan's first point. An index stays
  // right when fan_ reallocates, which a pointer would not.
  item.firstFanPoint = static_cast<uint32_t>(fan_.size());
  item.fanPoints = static_cast<uint32_t>(points.size());
  fan_.insert(fan_.end(), points.begin(), points.end());
  items_.push_back(item);
}

std::vector<Vec2> pieOutline(Size size, Vec2 centre, float percent, bool reverse) {
  if (percent <= 0 || size.width <= 0 || size.height <= 0) return {};
  float sweep = std::min(percent, 100.0f) / 100.0f * kTurn;
  Vec2 c{centre.x * size.width, centre.y * size.height};
  // The outline runs along the rectangle's edges: it bends only at the
  // corners, so the corners inside the sweep and its two ends are enough.
  std::vector<float> angles{0};
  const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  for (Vec2 corner : corners) {
    float a = clockAngle(c, corner);
    // Reversed angles count counter-clockwise; 0 must stay 0, or the corner would move to a full
    // turn.
    if (reverse) a = a == 0 ? 0 : kTurn - a;
    // Corners exactly on either end are left out because the ends are added anyway. For a 100 x
    // 100 square, centre (0.5, 0.5) and 25 percent, only (100, 100) is inside, giving (50, 50),
    // (50, 100), (100, 100), (100, 50).
    if (a > 0 && a < sweep) angles.push_back(a);
  }
  angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());
  std::vector<Vec2> outline{c};
  for (float a : angles) outline.push_back(rayToEdge(c, size, reverse ? kTurn - a : a));
  return outline;
}

bool offFrame(const Affine& toPixel, const Rect& local, Size frame) {
  bool left = true, right = true, above = true, below = true;
  const Vec2 corners[4] = {{local.minX(), local.minY()}, {local.maxX(), local.minY()},
                           {local.maxX(), local.maxY()}, {local.minX(), local.maxY()}};
  for (Vec2 corner : corners) {
    Vec2 p = toPixel.apply(corner);
    // One flag per edge survives only if all four corners are beyond it. A rotated rectangle
    // passing diagonally outside a frame corner may still answer false, so the test errs towards
    // drawing.
    left = left && p.x < 0;
    right = right && p.x > frame.width;
    above = above && p.y < 0;
    below = below && p.y > frame.height;
  }
  return left || right || above || below;
}

bool cutToContent(const DrawItem& item, const DrawPart& content, Rect* local, DrawPart* part) {
  const DrawPart& p = item.part;
  DrawPart kept{std::max(p.u0, content.u0), std::max(p.v0, content.v0), std::min(p.u1, content.u1),
                std::min(p.v1, content.v1)};
  float pw = p.u1 - p.u0, ph = p.v1 - p.v0;
  float cw = content.u1 - content.u0, ch = content.v1 - content.v0;
  // Rejects empty overlaps and zero sizes before the divisions below; local and part are then left
  // unwritten.
  if (kept.u0 >= kept.u1 || kept.v0 >= kept.v1 || pw <= 0 || ph <= 0 || cw <= 0 || ch <= 0) return false;
  const Rect& l = item.local;
  // With a whole part, local 100 wide from 0 and content from u 0.25 to 0.75, the quad shrinks to
  // x 25 to 75 and shows u 0 to 1 of the cut picture.
  float x0 = l.minX() + (kept.u0 - p.u0) / pw * l.size.width;
  float x1 = l.minX() + (kept.u1 - p.u0) / pw * l.size.width;
  // The part's top row is along the rectangle's top (its larger y).
  float top = l.maxY() - (kept.v0 - p.v0) / ph * l.size.height;
  float bottom = l.maxY() - (kept.v1 - p.v0) / ph * l.size.height;
  *local = Rect(x0, bottom, x1 - x0, top - bottom);
  *part = DrawPart{(kept.u0 - content.u0) / cw, (kept.v0 - content.v0) / ch, (kept.u1 - content.u0) / cw,
                   (kept.v1 - content.v0) / ch};
  return true;
}

}  // namespace engine
