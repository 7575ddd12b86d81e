#pragma once
// The order in which every backend draws a tree, so that they all follow
// the same rules: a node through its full transform down the tree, its
// subtree hidden when it is invisible or flattened by a scale of 0,
// children in drawing order (negative z-orders before their parent), and
// its own picture only when its own opacity is above 0. Sprites, labels,
// bar indicators and particle emitters have pictures; other nodes only
// carry their children.
#include "engine/math.h"

namespace engine {

class BarIndicator;
class Label;
class Node;
class ParticleEmitter;
class Sprite;

class TreeDrawer {
 public:
  virtual ~TreeDrawer() = default;

 protected:
  // parentToPixel maps the space of node's parent to the output's pixels.
  void drawNode(const Node& node, const Affine& parentToPixel);

  virtual void drawSprite(const Sprite& sprite, const Affine& toPixel) = 0;
  virtual void drawLabel(const Label& label, const Affine& toPixel) = 0;
  virtual void drawBar(const BarIndicator& bar, const Affine& toPixel) = 0;
  virtual void drawParticles(const ParticleEmitter& emitter, const Affine& toPixel) = 0;

  // Where in the label's space its rendered text (textPixelWidth wide at
  // density) is drawn: its content size; for a label with a fixed box, a
  // word wider than the box overhangs both sides evenly.
  static Rect labelArea(const Label& label, int textPixelWidth, float density);

 private:
  void drawOwnPicture(const Node& node, const Affine& toPixel);
};

}  // namespace engine
