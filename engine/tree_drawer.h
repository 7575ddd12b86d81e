#pragma once
// The frame's draw list made from a tree, by the same rules for every
// backend: a node through its full transform down the tree, its subtree
// hidden when it is invisible or flattened by a scale of 0, children in
// drawing order (negative z-orders before their parent), and its own
// picture only when its own opacity is above 0 and some of it is on the
// frame. Sprites, labels, bar indicators and particle emitters have
// pictures; other nodes only carry their children.
#include <cstdint>
#include <vector>

#include "engine/draw_list.h"
#include "engine/math.h"

namespace engine {

class BarIndicator;
class Label;
class Node;
class ParticleEmitter;
class Sprite;

// A backend's rendered label texts (see LabelCache).
class LabelPictures {
 public:
  struct Picture {
    intptr_t handle = 0;  // 0: nothing to draw
    int pixelWidth = 0;
  };
  virtual ~LabelPictures() = default;
  // The label's text rendered at pixelsPerPoint.
  virtual Picture labelPicture(const Label& label, float pixelsPerPoint) = 0;
};

class TreeDrawer {
 public:
  // Particle colours are rounded to this many levels a channel: a backend
  // may keep a tinted copy of a picture per colour.
  static constexpr int kParticleLevels = 16;

  // Replaces list's items with root drawn through toPixel (the root's parent
  // space to pixels) on a frame of framePixels.
  void draw(const Node& root, const Affine& toPixel, Size framePixels, LabelPictures& labels, DrawList& list);

  // Where in the label's space its rendered text (textPixelWidth wide at
  // density) is drawn: its content size; for a label with a fixed box, a
  // word wider than the box overhangs both sides evenly.
  static Rect labelArea(const Label& label, int textPixelWidth, float density);
  // A particle's colour channel (0..1) at the levels above.
  static uint8_t particleLevel(float v);

 private:
  void drawNode(const Node& node, const Affine& parentToPixel);
  void drawOwnPicture(const Node& node, const Affine& toPixel);
  void drawSprite(const Sprite& sprite, const Affine& toPixel);
  void drawLabel(const Label& label, const Affine& toPixel);
  void drawBar(const BarIndicator& bar, const Affine& toPixel);
  void drawParticles(const ParticleEmitter& emitter, const Affine& toPixel);
  // A quad of picture (null: a plain square) unless it is off the frame;
  // part mirrored (u0 > u1) is drawn through a mirrored map.
  void addQuad(Texture* picture, const Affine& toPixel, Rect local, DrawPart part, DrawColour colour,
               DrawBlend blend = DrawBlend::Alpha);

  LabelPictures* labels_ = nullptr;
  DrawList* list_ = nullptr;
  Size frame_;
};

}  // namespace engine
