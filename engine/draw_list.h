#pragma once
// One frame as a list of pictures to draw, in order, that every backend
// rasterises the same way: where each picture lands (a map from its own
// space to the frame's pixels), which part of it, in what colour and
// opacity, and how it blends. All the drawing maths (transforms, culling,
// tints, the pie of a radial bar, particles) is done once, here and in
// TreeDrawer; a backend only turns items into its own calls.
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

class Texture;

struct DrawColour {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const DrawColour&) const = default;
};

// Product of two colours channel by channel, rounded (a tint of a tint).
DrawColour multiply(DrawColour x, DrawColour y);
// 0..1 to 0..255, clamped and rounded.
uint8_t unitToByte(float v);

// The colour of a missing picture's square (before tint and opacity).
inline constexpr DrawColour kPlaceholderColour{200, 200, 200, 255};

enum class DrawBlend : uint8_t { Alpha, Additive };

// What an item shows: a plain square of its colour (a missing picture), a
// picture of the texture cache, or a label's rendered text.
enum class DrawSource : uint8_t { Plain, Picture, Text };

// Part of a picture in fractions of its width and height, v down from its
// top row. Never mirrored: a mirrored picture is mirrored by its map.
struct DrawPart {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  bool operator==(const DrawPart&) const = default;
};

struct DrawItem {
  DrawSource source = DrawSource::Plain;
  Texture* picture = nullptr;  // Picture
  intptr_t text = 0;           // Text: the handle the backend's label cache gave
  float density = 1;           // frame pixels per point, for a picture's hd twin
  // The item's own space (y up) to frame pixels (y down).
  Affine toPixel;
  // A quad: the rectangle of the item's space that shows the part, the
  // part's top row along its top edge.
  Rect local;
  DrawPart part;
  DrawColour colour;
  DrawBlend blend = DrawBlend::Alpha;
  // A fan (fanPoints > 0): a polygon of the item's space, its first point
  // the centre and the others its rim in order, cut from the picture laid
  // whole over local. Its points are DrawList::fan()[firstFanPoint...].
  uint32_t firstFanPoint = 0, fanPoints = 0;

  bool isFan() const { return fanPoints > 0; }
};

class DrawList {
 public:
  void clear() {
    items_.clear();
    fan_.clear();
    veil_ = 0;
  }
  void add(const DrawItem& item) { items_.push_back(item); }
  // Adds item as a fan through points (in the item's space).
  void addFan(DrawItem item, const std::vector<Vec2>& points);
  void setVeil(float alpha) { veil_ = alpha; }

  const std::vector<DrawItem>& items() const { return items_; }
  const std::vector<Vec2>& fan() const { return fan_; }
  // Black over the whole frame at this opacity, after every item.
  float veil() const { return veil_; }

 private:
  std::vector<DrawItem> items_;
  std::vector<Vec2> fan_;
  float veil_ = 0;
};

// The outline of the part of the rectangle (0,0)-(size) swept clockwise from
// twelve o'clock around centre (fractions of size) by percent of a full
// turn; counter-clockwise when reverse. The centre first, then the rim from
// twelve o'clock on; empty when nothing is swept.
std::vector<Vec2> pieOutline(Size size, Vec2 centre, float percent, bool reverse);

// True when nothing of the rectangle local through toPixel can show on a
// frame of width x height pixels: every corner is beyond the same edge.
bool offFrame(const Affine& toPixel, const Rect& local, Size frame);

// Where item's quad lands once its picture is cut down to content (in
// fractions of the whole picture, v down): the rectangle and the part of
// the cut picture. False when nothing of the part is left.
bool cutToContent(const DrawItem& item, const DrawPart& content, Rect* local, DrawPart* part);

}  // namespace engine
