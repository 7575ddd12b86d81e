/*
 * Walks a node tree depth first and calls the backend's drawing method for each node that has a
 * picture. Each level multiplies its own transform onto its parent's, so a backend gets a single
 * matrix from the node's space to pixels.
 */
#include "engine/tree_drawer.h"

#include <algorithm>

#include "engine/bar_indicator.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"

namespace engine {

void TreeDrawer::drawNode(const Node& node, const Affine& parentToPixel) {
  if (!node.isVisible()) return;
  Affine toPixel = parentToPixel * node.nodeToParentTransform();
  // A scale of 0 (how the game hides icons and popups) flattens the node
  // and everything under it: nothing of them can show.
  if (toPixel.a * toPixel.d - toPixel.b * toPixel.c == 0) return;
  const auto& children = node.children();
  size_t i = 0;
  // Relies on the children being sorted by z-order. With -2, -1, 0, 3 this loop draws the first
  // two, then comes the node itself, and the second loop goes on from the same i.
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i) drawNode(*children[i], toPixel);
  if (node.opacity() > 0) drawOwnPicture(node, toPixel);
  for (; i < children.size(); ++i) drawNode(*children[i], toPixel);
}

Rect TreeDrawer::labelArea(const Label& label, int textPixelWidth, float density) {
  Size s = label.contentSize();
  if (!label.hasDimensions()) return Rect(0, 0, s.width, s.height);
  // Text 240 pixels wide at density 2 needs 120 points; in a box of 100 the area starts at -10 and
  // is 120 wide. Narrower text leaves the width of the box.
  float width = std::max(s.width, static_cast<float>(textPixelWidth) / density);
  return Rect((s.width - width) / 2, 0, width, s.height);
}

void TreeDrawer::drawOwnPicture(const Node& node, const Affine& toPixel) {
  if (auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    drawSprite(*sprite, toPixel);
  } else if (auto* label = dynamic_cast<const Label*>(&node)) {
    drawLabel(*label, toPixel);
  } else if (auto* bar = dynamic_cast<const BarIndicator*>(&node)) {
    drawBar(*bar, toPixel);
  } else if (auto* emitter = dynamic_cast<const ParticleEmitter*>(&node)) {
    drawParticles(*emitter, toPixel);
  }
}

}  // namespace engine
