#pragma once
// A progress indicator over a picture: draws the part of the picture that
// the percentage reveals (bar kind: along the change rate from the mid point).
#include <string>

#include "engine/node.h"

namespace engine {

class Sprite;

class BarIndicator : public Node {
 public:
  enum class Kind { Radial, Bar };

  // Takes the sprite as its picture (the sprite must not have a parent).
  static BarIndicator* create(Sprite* picture);

  void setKind(Kind k) { kind_ = k; }
  Kind kind() const { return kind_; }
  void setMidpoint(Vec2 m) { midpoint_ = m; }
  Vec2 midpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 r) { changeRate_ = r; }
  Vec2 barChangeRate() const { return changeRate_; }
  // Clamped to 0..100 and read back as stored.
  void setPercentage(float p);
  float percentage() const { return percentage_; }
  void setReverseDirection(bool r) { reverse_ = r; }
  bool reverseDirection() const { return reverse_; }

  Sprite* sprite() const { return sprite_; }
  // The revealed part of the picture for the bar kind, as fractions of its
  // width and height: x0, y0 (bottom-left) to x1, y1.
  Rect revealedFraction() const;

  const char* typeName() const override { return "BarIndicator"; }
  void inspect(Inspector& out) const override;

 private:
  BarIndicator();
  Sprite* sprite_ = nullptr;  // owned as a child kept outside the children list
  std::unique_ptr<Node> spriteOwner_;
  Kind kind_ = Kind::Radial;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 changeRate_{1, 1};
  float percentage_ = 0;
  bool reverse_ = false;
};

}  // namespace engine
