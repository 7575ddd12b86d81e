/*
 * Keeps one picture and works out how much of it a percentage uncovers. create() takes the sprite
 * over and sizes the bar to it, or returns an empty bar when it can't. revealedFraction() then
 * turns percentage, mid point and change rate into a rectangle.
 */
#include "engine/bar_indicator.h"

#include <algorithm>

#include "engine/contract.h"
#include "engine/director.h"
#include "engine/inspector.h"
#include "engine/log.h"
#include "engine/sprite.h"

namespace engine {

BarIndicator::BarIndicator() { anchor_ = Vec2(0.5f, 0.5f); }

BarIndicator* BarIndicator::create(Sprite* picture) {
  auto* bar = new BarIndicator();
  if (picture == nullptr) {
    log("BarIndicator: no picture");
  } else if (contractHolds(picture->parent() == nullptr, "BarIndicator: picture already has a parent; shown without it")) {
    // Off the director's pool before spriteOwner_ takes it; otherwise the next drain would delete
    // it as well.
    Director::instance().adoptNode(picture);
    bar->spriteOwner_.reset(picture);
    bar->sprite_ = picture;
    bar->setContentSize(picture->contentSize());
  }
  return static_cast<BarIndicator*>(Director::instance().poolNode(bar));
}

void BarIndicator::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

Rect BarIndicator::revealedFraction() const {
  if (kind_ == Kind::Radial) return Rect(0, 0, 1, 1);
  float alpha = percentage_ / 100.0f;
  // Along each axis the revealed span grows with the change rate around the mid point.
  float halfX = 0.5f * ((1 - changeRate_.x) + alpha * changeRate_.x);
  float halfY = 0.5f * ((1 - changeRate_.y) + alpha * changeRate_.y);
  float x0 = midpoint_.x - halfX, x1 = midpoint_.x + halfX;
  float y0 = midpoint_.y - halfY, y1 = midpoint_.y + halfY;
  // A span past an edge is shifted back with its length kept: mid point 0, rate 1 at 25% gives
  // -0.125..0.125, then 0..0.25.
  if (x0 < 0) { x1 -= x0; x0 = 0; }
  if (x1 > 1) { x0 -= x1 - 1; x1 = 1; }
  if (y0 < 0) { y1 -= y0; y0 = 0; }
  if (y1 > 1) { y0 -= y1 - 1; y1 = 1; }
  x0 = std::max(0.0f, x0);
  y0 = std::max(0.0f, y0);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

void BarIndicator::inspect(Inspector& out) const {
  out.value("picture", sprite_ != nullptr ? sprite_->pictureName() : std::string());
  Node::inspect(out);
  out.value("percentage", percentage_);
}

}  // namespace engine
