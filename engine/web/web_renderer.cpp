/*
 * Walks the scene each frame and turns its nodes into textured quads, or a clipped fan for pies,
 * on the page's canvas. drawFrame sets the frame size and the map from points to pixels, and
 * drawNode leads to the draw methods below. These find a handle, work out tint and area, and
 * mostly end in drawQuad, which skips what lies off the frame. Picture handles live in handles_
 * until the cache drops the texture; label canvases are kept by labels_.
 */
#include "engine/web/web_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/bar_indicator.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particle_emitter.h"
#include "engine/pixel_density.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine/web/web_calls.h"

namespace engine::web {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Clamps before rounding, so out-of-range input still gives a byte: 0.5 gives 128, 1.7 gives 255.
int unitToByte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Product of two bytes read as fractions of 255, rounded to the nearest: 255 leaves the other
// value unchanged, and 128 with 200 gives 100.
int multiplyBytes(int x, int y) { return (x * y + 127) / 255; }

// Particle colours change every frame; tinted copies are kept per colour,
// so a particle's tint is rounded to one of 16 levels a channel.
int particleLevel(float v) { return std::min(255, unitToByte(v) / 17 * 17 + 8); }

}  // namespace

// handles_ is keyed by address, so an entry must go when its texture does. Otherwise a new texture
// at the same address would be drawn with the old picture.
WebRenderer::WebRenderer(TextureCache& pictures) : cache_(pictures) {
  cache_.onDrop = [this](Texture& t) {
    auto it = handles_.find(&t);
    if (it == handles_.end()) return;
    fv_drop(it->second);
    handles_.erase(it);
  };
}

// The callback holds this, so it is taken off the cache before the handles go. The cache is held
// by reference and must outlive the renderer.
WebRenderer::~WebRenderer() {
  cache_.onDrop = nullptr;
  for (auto& [picture, handle] : handles_) fv_drop(handle);
}

// Whatever fv_picture answers is stored, 0 included, so a picture is asked for once and not again
// until the cache drops it.
int WebRenderer::handleFor(Texture* picture) {
  if (picture == nullptr || picture->isPlaceholder()) return 0;
  auto it = handles_.find(picture);
  if (it != handles_.end()) return it->second;
  int handle = fv_picture(picture->path().c_str(), picture->name().c_str());
  handles_.emplace(picture, handle);
  return handle;
}

// The frame size in pixels must be set before any node is drawn, because offFrame reads it. With a
// height of 320 points and a scale of 2, y = 0 maps to pixel 640 and y = 320 to pixel 0.
void WebRenderer::drawFrame(Director& director) {
  Size frame = director.winSize();
  float scale = fv_begin_frame(frame.width, frame.height);
  frameWidth_ = frame.width * scale;
  frameHeight_ = frame.height * scale;
  if (Scene* scene = director.sceneToDraw()) {
    // Game points (y up) to canvas pixels (y down).
    drawNode(*scene, Affine{scale, 0, 0, -scale, 0, frame.height * scale});
  }
  float veil = director.veilAlpha();
  if (veil > 0) fv_veil(veil);
  labels_.endFrame();
}

// True only when all four corners lie beyond the same edge. A box from x = -10 to 700 on a frame
// 640 wide is neither left nor right and is kept, since it may cover the frame. Some turned boxes
// just outside a corner are kept too, which costs a draw but loses nothing visible.
bool WebRenderer::offFrame(const Affine& toPixel, const Rect& local) const {
  bool left = true, right = true, above = true, below = true;
  const Vec2 corners[4] = {{local.minX(), local.minY()}, {local.maxX(), local.minY()},
                           {local.maxX(), local.maxY()}, {local.minX(), local.maxY()}};
  for (Vec2 corner : corners) {
    Vec2 p = toPixel.apply(corner);
    left = left && p.x < 0;
    right = right && p.x > frameWidth_;
    above = above && p.y < 0;
    below = below && p.y > frameHeight_;
  }
  return left || right || above || below;
}

// The factor multiplied on last acts first: the y flip, then any mirroring, then toPixel.
// Mirroring a box from x = 10 to 50 sends x to 60 - x, so it stays in place with its sides
// exchanged; the y flip works alike.
void WebRenderer::drawQuad(int handle, float density, const Affine& toPixel, Rect local, Part part, Colour colour,
                           bool additive) {
  if (local.empty() || offFrame(toPixel, local)) return;
  Affine map = toPixel;
  if (part.u0 > part.u1) {
    // A mirrored picture is the plain one through a mirrored map.
    map = map * Affine{-1, 0, 0, 1, local.minX() + local.maxX(), 0};
    std::swap(part.u0, part.u1);
  }
  // The canvas draws with y down from the rectangle's top edge.
  map = map * Affine{1, 0, 0, -1, 0, local.minY() + local.maxY()};
  const float m[6] = {map.a, map.b, map.c, map.d, map.tx, map.ty};
  fv_draw(handle, density, m, part.u0, part.v0, part.u1, part.v1, local.minX(), local.minY(), local.size.width,
          local.size.height, colour.r, colour.g, colour.b, colour.a, additive ? 1 : 0);
}

void WebRenderer::drawSprite(const Sprite& sprite, const Affine& toPixel) {
  Size s = sprite.contentSize();
  int handle = handleFor(sprite.texture());
  Color3B c = sprite.color();
  Colour colour{c.r, c.g, c.b, sprite.opacity()};
  // Without a picture the placeholder grey takes the place of its pixels, so a white tint gives
  // 200 and a tint of 128 gives 100.
  if (handle == 0) {
    colour.r = multiplyBytes(colour.r, kPlaceholderColour.r);
    colour.g = multiplyBytes(colour.g, kPlaceholderColour.g);
    colour.b = multiplyBytes(colour.b, kPlaceholderColour.b);
  }
  Part part;
  if (sprite.isFlippedX()) std::swap(part.u0, part.u1);
  drawQuad(handle, pictureDensity(toPixel), toPixel, Rect(0, 0, s.width, s.height), part, colour);
}

void WebRenderer::drawLabel(const Label& label, const Affine& toPixel) {
  Size s = label.contentSize();
  // Parked or hidden labels are never rendered.
  if (s.width <= 0 || s.height <= 0 || offFrame(toPixel, Rect(0, 0, s.width, s.height))) return;
  float density = textDensity(toPixel);
  int pixelWidth = 0;
  int handle = labels_.canvasFor(label, density, &pixelWidth);
  // Unlike a sprite's, a zero handle here means no text, so no placeholder is drawn.
  if (handle == 0) return;
  Color3B c = label.color();
  Part part;
  if (label.isFlippedX()) std::swap(part.u0, part.u1);
  // The density has already gone into rendering the canvas, so the quad is drawn with 1.
  drawQuad(handle, 1, toPixel, labelArea(label, pixelWidth, density), part, Colour{c.r, c.g, c.b, label.opacity()});
}

void WebRenderer::drawBar(const BarIndicator& bar, const Affine& toPixel) {
  const Sprite* sprite = bar.sprite();
  if (sprite == nullptr || bar.percentage() <= 0) return;
  Size s = bar.contentSize();
  if (s.width <= 0 || s.height <= 0) return;
  int handle = handleFor(sprite->texture());
  Color3B bc = bar.color(), sc = sprite->color();
  Colour colour{multiplyBytes(bc.r, sc.r), multiplyBytes(bc.g, sc.g), multiplyBytes(bc.b, sc.b),
                multiplyBytes(bar.opacity(), sprite->opacity())};
  if (handle == 0) {
    colour.r = multiplyBytes(colour.r, kPlaceholderColour.r);
    colour.g = multiplyBytes(colour.g, kPlaceholderColour.g);
    colour.b = multiplyBytes(colour.b, kPlaceholderColour.b);
  }
  float density = pictureDensity(toPixel);
  if (bar.kind() == BarIndicator::Kind::Bar) {
    Rect f = bar.revealedFraction();
    if (f.empty()) return;
    // Picture fractions run down from the top while the bar's run up. A revealed y of 0 to 0.25
    // therefore takes v from 0.75 to 1, the bottom quarter of the picture, and fills the bottom
    // quarter of the box.
    drawQuad(handle, density, toPixel,
             Rect(f.minX() * s.width, f.minY() * s.height, f.size.width * s.width, f.size.height * s.height),
             Part{f.minX(), 1 - f.maxY(), f.maxX(), 1 - f.minY()}, colour);
    return;
  }
  if (offFrame(toPixel, Rect(0, 0, s.width, s.height))) return;
  // The pie: swept clockwise from twelve o'clock (counter-clockwise when
  // reversed) about the mid point, as a fan far larger than the picture,
  // which the picture's own rectangle then cuts to shape.
  float sweep = std::min(bar.percentage(), 100.0f) / 100.0f * kTurn;
  Vec2 centre{bar.midpoint().x * s.width, bar.midpoint().y * s.height};
  // The fan's outer edge is made of chords of at most 45 degrees, which come no nearer than 0.92
  // of reach. For a 100 by 50 picture that is 277 against a diagonal of 112, so from a mid point
  // inside the picture no corner is cut off.
  float reach = 2 * (s.width + s.height);
  float side = bar.reverseDirection() ? -1.0f : 1.0f;
  // At 30 percent the sweep is 2.4 eighths of a turn, so 3 steps of 36 degrees: the centre and
  // four rim points, ten numbers.
  int steps = std::max(1, static_cast<int>(std::ceil(sweep / (kTurn / 8))));
  // In the drawing space, y runs down from the top edge.
  std::vector<float> poly{centre.x, s.height - centre.y};
  for (int i = 0; i <= steps; ++i) {
    float angle = sweep * static_cast<float>(i) / static_cast<float>(steps);
    poly.push_back(centre.x + side * reach * std::sin(angle));
    poly.push_back(s.height - (centre.y + reach * std::cos(angle)));
  }
  Affine map = toPixel * Affine{1, 0, 0, -1, 0, s.height};
  const float m[6] = {map.a, map.b, map.c, map.d, map.tx, map.ty};
  fv_draw_clipped(handle, density, m, poly.data(), static_cast<int>(poly.size()), s.width, s.height, colour.r,
                  colour.g, colour.b, colour.a);
}

void WebRenderer::drawParticles(const ParticleEmitter& emitter, const Affine& toPixel) {
  const auto& particles = emitter.particles();
  if (particles.empty()) return;
  int handle = handleFor(emitter.texture());
  bool additive = emitter.config().additive;
  float density = pictureDensity(toPixel);
  float opacity = static_cast<float>(emitter.opacity()) / 255.0f;
  for (const Particle& p : particles) {
    if (p.size <= 0) continue;
    float half = p.size / 2;
    // Each particle is a square turned by its own spin about its centre.
    float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    Affine spin{cs, -sn, sn, cs, p.position.x, p.position.y};
    // Levels are 17 apart and shifted by 8: 0.5 becomes 128, then 119, then 127, while 1 would
    // reach 263 and is capped at 255. Alpha is not rounded to these levels, and only it takes the
    // emitter's opacity.
    Colour c{particleLevel(p.color[0]), particleLevel(p.color[1]), particleLevel(p.color[2]),
             unitToByte(p.color[3] * opacity)};
    drawQuad(handle, density, toPixel * spin, Rect(-half, -half, p.size, p.size), Part{}, c, additive);
  }
}

}  // namespace engine::web
