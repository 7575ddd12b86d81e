/*
 * Walks a node tree depth first and turns what it shows into items of a draw list. The public
 * entry lends the label source, the list and the frame size to members, which the private methods
 * then share. Transforms accumulate on the way down, and the node's type picks the drawing method.
 * Sprites, straight bars and particles end in one shared quad builder, while labels and pie bars
 * build their items themselves; each route drops what is off the frame first.
 */
#include "engine/tree_drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/bar_indicator.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particle_emitter.h"
#include "engine/pixel_density.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

namespace engine {
namespace {

DrawColour nodeColour(const Node& n) {
  Color3B c = n.color();
  return DrawColour{c.r, c.g, c.b, static_cast<uint8_t>(n.opacity())};
}

// A picture the cache could not find draws as a grey square.
Texture* usable(Texture* picture) { return picture != nullptr && !picture->isPlaceholder() ? picture : nullptr; }
// Expects a picture already passed through usable, so null stands for a placeholder as well as for
// no picture. The grey is multiplied in, so the node's own tint still shows.
DrawColour shownColour(const Texture* picture, DrawColour colour) {
  return picture != nullptr ? colour : multiply(colour, kPlaceholderColour);
}

}  // namespace

void TreeDrawer::draw(const Node& root, const Affine& toPixel, Size framePixels, LabelPictures& labels,
                      DrawList& list) {
  list.clear();
  // Borrowed until the end of this call: the methods below use both pointers unchecked, so they
  // may run only between here and the reset.
  labels_ = &labels;
  list_ = &list;
  frame_ = framePixels;
  drawNode(root, toPixel);
  labels_ = nullptr;
  list_ = nullptr;
}

void TreeDrawer::drawNode(const Node& node, const Affine& parentToPixel) {
  if (!node.isVisible()) return;
  Affine toPixel = parentToPixel * node.nodeToParentTransform();
  // A scale of 0 (how the game hides icons and popups) flattens the node
  // and everything under it: nothing of them can show.
  if (toPixel.a * toPixel.d - toPixel.b * toPixel.c == 0) return;
  const auto& children = node.children();
  size_t i = 0;
  // Relies on children being sorted by z-order: the loop stops at the first one not below 0, and i
  // carries over to the second loop. With orders -2, -1, 0, 3 the first two go behind the node's
  // picture and the others over it.
  for (; i < children.size() && children[i]->localZOrder() < 0; ++i) drawNode(*children[i], toPixel);
  if (node.opacity() > 0) drawOwnPicture(node, toPixel);
  for (; i < children.size(); ++i) drawNode(*children[i], toPixel);
}

Rect TreeDrawer::labelArea(const Label& label, int textPixelWidth, float density) {
  Size s = label.contentSize();
  if (!label.hasDimensions()) return Rect(0, 0, s.width, s.height);
  // Pixels divided by density give label units. Text 260 pixels wide at density 2 needs 130; in a
  // box of 100 the area starts at (100 - 130) / 2 = -15. Narrower text leaves the box width as it
  // is.
  float width = std::max(s.width, static_cast<float>(textPixelWidth) / density);
  return Rect((s.width - width) / 2, 0, width, s.height);
}

uint8_t TreeDrawer::particleLevel(float v) {
  // Levels 0, 17, ..., 255: none and full stay exact, so stacked additive
  // particles of no red add no red.
  constexpr int kStep = 255 / (kParticleLevels - 1);
  // Adding half a step before the integer division rounds to the nearest level: byte 100 gives 108
  // / 17 = 6, so 102, and 255 gives 263 / 17 = 15, so 255 again.
  return static_cast<uint8_t>((unitToByte(v) + kStep / 2) / kStep * kStep);
}

void TreeDrawer::drawOwnPicture(const Node& node, const Affine& toPixel) {
  // The first matching type wins, so a class derived from one tested here must be tested before
  // its base.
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

void TreeDrawer::addQuad(Texture* picture, const Affine& toPixel, Rect local, DrawPart part, DrawColour colour,
                         DrawBlend blend) {
  if (local.empty() || offFrame(toPixel, local, frame_)) return;
  DrawItem item;
  item.source = picture != nullptr ? DrawSource::Picture : DrawSource::Plain;
  item.picture = picture;
  item.density = pictureDensity(toPixel);
  item.toPixel = toPixel;
  // Reversed edges are the sign of a flip. The mirrored map sends x to minX + maxX - x, which
  // keeps the rectangle in place: over 10..30, 10 goes to 30 and 30 to 10.
  if (part.u0 > part.u1) {
    // A mirrored picture is the plain one through a mirrored map.
    item.toPixel = toPixel * Affine{-1, 0, 0, 1, local.minX() + local.maxX(), 0};
    std::swap(part.u0, part.u1);
  }
  item.local = local;
  item.part = part;
  item.colour = colour;
  item.blend = blend;
  list_->add(item);
}

void TreeDrawer::drawSprite(const Sprite& sprite, const Affine& toPixel) {
  Size s = sprite.contentSize();
  DrawPart part;
  if (sprite.isFlippedX()) std::swap(part.u0, part.u1);
  Texture* picture = usable(sprite.texture());
  addQuad(picture, toPixel, Rect(0, 0, s.width, s.height), part, shownColour(picture, nodeColour(sprite)));
}

void TreeDrawer::drawLabel(const Label& label, const Affine& toPixel) {
  Size s = label.contentSize();
  // Parked or hidden labels are never rendered.
  if (s.width <= 0 || s.height <= 0 || offFrame(toPixel, Rect(0, 0, s.width, s.height), frame_)) return;
  float density = textDensity(toPixel);
  LabelPictures::Picture text = labels_->labelPicture(label, density);
  if (text.handle == 0) return;
  Rect local = labelArea(label, label.hasDimensions() ? text.pixelWidth : 0, density);
  DrawItem item;
  item.source = DrawSource::Text;
  item.text = text.handle;
  item.toPixel = toPixel;
  if (label.isFlippedX()) item.toPixel = toPixel * Affine{-1, 0, 0, 1, local.minX() + local.maxX(), 0};
  item.local = local;
  item.colour = nodeColour(label);
  list_->add(item);
}

void TreeDrawer::drawBar(const BarIndicator& bar, const Affine& toPixel) {
  // The sprite lends only its picture and colour here; size and transform come from the bar.
  const Sprite* sprite = bar.sprite();
  if (sprite == nullptr || bar.percentage() <= 0) return;
  Size s = bar.contentSize();
  if (s.width <= 0 || s.height <= 0) return;
  Texture* picture = usable(sprite->texture());
  DrawColour colour = multiply(nodeColour(bar), nodeColour(*sprite));
  if (bar.kind() == BarIndicator::Kind::Bar) {
    Rect f = bar.revealedFraction();
    if (f.empty()) return;
    // The same fraction cuts the rectangle and the picture, so the bar is uncovered, not squeezed.
    // Picture rows count from the top while y runs up: the lowest quarter of a bar 40 high covers
    // y 0..10 and picture rows 0.75..1.
    addQuad(picture, toPixel,
            Rect(f.minX() * s.width, f.minY() * s.height, f.size.width * s.width, f.size.height * s.height),
            DrawPart{f.minX(), 1 - f.maxY(), f.maxX(), 1 - f.minY()}, shownColour(picture, colour));
    return;
  }
  Rect whole(0, 0, s.width, s.height);
  if (offFrame(toPixel, whole, frame_)) return;
  std::vector<Vec2> outline = pieOutline(s, bar.midpoint(), bar.percentage(), bar.reverseDirection());
  DrawItem item;
  item.source = picture != nullptr ? DrawSource::Picture : DrawSource::Plain;
  item.picture = picture;
  item.density = pictureDensity(toPixel);
  item.toPixel = toPixel;
  // Stays the full rectangle though only a slice shows; the outline does the cutting.
  item.local = whole;
  item.colour = shownColour(picture, colour);
  list_->addFan(item, outline);
}

void TreeDrawer::drawParticles(const ParticleEmitter& emitter, const Affine& toPixel) {
  const auto& particles = emitter.particles();
  if (particles.empty()) return;
  Texture* picture = usable(emitter.texture());
  DrawBlend blend = emitter.config().additive ? DrawBlend::Additive : DrawBlend::Alpha;
  float opacity = static_cast<float>(emitter.opacity()) / 255.0f;
  for (const Particle& p : particles) {
    if (p.size <= 0) continue;
    float half = p.size / 2;
    // Each particle is a square turned by its own spin about its centre.
    float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    // The quad is centred on 0,0, so the turn leaves its centre alone and the translation then
    // puts it at the particle's position.
    Affine spin{cs, -sn, sn, cs, p.position.x, p.position.y};
    // Only red, green and blue are rounded to levels; alpha keeps its full byte range, scaled by
    // the emitter's opacity.
    DrawColour c{particleLevel(p.color[0]), particleLevel(p.color[1]), particleLevel(p.color[2]),
                 unitToByte(p.color[3] * opacity)};
    // A particle without a picture is a square of its own colour.
    addQuad(picture, toPixel * spin, Rect(-half, -half, p.size, p.size), DrawPart{}, c, blend);
  }
}

}  // namespace engine
