#include "engine/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/bar_indicator.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particle_emitter.h"
#include "engine/pixel_density.h"
#include "engine/scene.h"
#include "engine/sdl/copy_placement.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

namespace engine::sdl {
namespace {

SDL_Color nodeColour(const Node& n) {
  Color3B c = n.color();
  return SDL_Color{c.r, c.g, c.b, static_cast<Uint8>(n.opacity())};
}

SDL_Color multiply(SDL_Color a, SDL_Color b) {
  auto mul = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x * y + 127) / 255); };
  return SDL_Color{mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

Uint8 unitToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Triangles take their colour from the vertices alone.
void plainModulation(SDL_Texture* texture) {
  if (texture == nullptr) return;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextureCache& pictures)
    : renderer_(renderer), pictures_(renderer, pictures), labels_(renderer, fonts_) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::beginFrame(Size frame) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  fit_ = fitFrame(frame, w, h);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect view{fit_.x, fit_.y, fit_.width, fit_.height};
  SDL_RenderSetViewport(renderer_, &view);
  draws_ = 0;
}

void SdlRenderer::drawFrame(Director& director) {
  Scene* scene = director.sceneToDraw();
  Size frame = director.winSize();
  beginFrame(frame);
  if (scene != nullptr) {
    // Game points (y up) to the frame's pixels (y down).
    Affine toPixel{fit_.scale, 0, 0, -fit_.scale, 0, frame.height * fit_.scale};
    drawNode(*scene, toPixel);
  }
  drawVeil(director.veilAlpha());
  notice_.draw(fit_);
  labels_.endFrame();
  drawsLastFrame_ = draws_;
}

void SdlRenderer::showNotice(const std::string& text, const std::string& fontFile) {
  notice_.show(text, text.empty() ? "" : Director::instance().textureCache().pathFor(fontFile));
}

void SdlRenderer::drawTree(const Node& root, Size frame, float veil) {
  beginFrame(frame);
  Affine toPixel{fit_.scale, 0, 0, -fit_.scale, 0, frame.height * fit_.scale};
  drawNode(root, toPixel);
  drawVeil(veil);
  labels_.endFrame();
  drawsLastFrame_ = draws_;
}

bool SdlRenderer::offFrame(const Affine& toPixel, const Rect& local) const {
  SDL_FPoint corners[4];
  const Vec2 at[4] = {{local.minX(), local.minY()}, {local.maxX(), local.minY()},
                      {local.maxX(), local.maxY()}, {local.minX(), local.maxY()}};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = toPixel.apply(at[i]);
    corners[i] = SDL_FPoint{p.x, p.y};
  }
  return outsideArea(corners, 4, static_cast<float>(fit_.width), static_cast<float>(fit_.height));
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const Affine& toPixel, Rect local, TexRect tex, SDL_Color colour) {
  if (local.empty() || offFrame(toPixel, local)) return;
  ++draws_;

  if (texture == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    batch_.addQuad(toPixel, local, tex, colour);
    batch_.flush(renderer_, nullptr);
    return;
  }
  Affine map = toPixel;
  if (tex.u0 > tex.u1) {
    // A mirrored picture is the plain one through a mirrored map.
    map = toPixel * Affine{-1, 0, 0, 1, local.minX() + local.maxX(), 0};
    std::swap(tex.u0, tex.u1);
  }
  if (auto placement = copyPlacement(map, local)) {
    // tex is in fractions of the picture, so the source rectangle follows
    // the texture's own pixels: an hd twin's part covers the same share as
    // the picture's (a bar's revealed half stays a half).
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect source{static_cast<int>(std::lround(tex.u0 * static_cast<float>(tw))),
                    static_cast<int>(std::lround(tex.v0 * static_cast<float>(th))), 0, 0};
    source.w = static_cast<int>(std::lround(tex.u1 * static_cast<float>(tw))) - source.x;
    source.h = static_cast<int>(std::lround(tex.v1 * static_cast<float>(th))) - source.y;
    if (source.w <= 0 || source.h <= 0) return;
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_RenderCopyExF(renderer_, texture, &source, &placement->dst, placement->angle, nullptr, placement->flip);
    return;
  }
  plainModulation(texture);
  batch_.addQuad(map, local, tex, colour);
  batch_.flush(renderer_, texture);
}

void SdlRenderer::drawSprite(const Sprite& sprite, const Affine& toPixel) {
  Size s = sprite.contentSize();
  Texture* picture = sprite.texture();
  SDL_Texture* texture = picture != nullptr ? pictures_.textureFor(*picture, pictureDensity(toPixel)) : nullptr;
  SDL_Color colour = nodeColour(sprite);
  if (texture == nullptr) colour = multiply(colour, kPlaceholderColour);
  TexRect tex;
  if (sprite.isFlippedX()) std::swap(tex.u0, tex.u1);
  drawQuad(texture, toPixel, Rect(0, 0, s.width, s.height), tex, colour);
}

void SdlRenderer::drawLabel(const Label& label, const Affine& toPixel) {
  Size s = label.contentSize();
  // Parked or hidden labels are never rendered.
  if (s.width <= 0 || s.height <= 0 || offFrame(toPixel, Rect(0, 0, s.width, s.height))) return;
  float density = textDensity(toPixel);
  SDL_Texture* texture = labels_.textureFor(label, density);
  if (texture == nullptr) return;
  int pixelWidth = 0;
  if (label.hasDimensions()) SDL_QueryTexture(texture, nullptr, nullptr, &pixelWidth, nullptr);
  TexRect tex;
  if (label.isFlippedX()) std::swap(tex.u0, tex.u1);
  drawQuad(texture, toPixel, labelArea(label, pixelWidth, density), tex, nodeColour(label));
}

void SdlRenderer::drawBar(const BarIndicator& bar, const Affine& toPixel) {
  const Sprite* sprite = bar.sprite();
  if (sprite == nullptr || bar.percentage() <= 0) return;
  Size s = bar.contentSize();
  if (s.width <= 0 || s.height <= 0) return;
  Texture* picture = sprite->texture();
  SDL_Texture* texture = picture != nullptr ? pictures_.textureFor(*picture, pictureDensity(toPixel)) : nullptr;
  SDL_Color colour = multiply(nodeColour(bar), nodeColour(*sprite));
  if (texture == nullptr) colour = multiply(colour, kPlaceholderColour);
  if (bar.kind() == BarIndicator::Kind::Bar) {
    Rect f = bar.revealedFraction();
    if (f.empty()) return;
    TexRect tex{f.minX(), 1 - f.maxY(), f.maxX(), 1 - f.minY()};
    drawQuad(texture, toPixel,
             Rect(f.minX() * s.width, f.minY() * s.height, f.size.width * s.width, f.size.height * s.height), tex,
             colour);
    return;
  }
  ++draws_;
  batch_.addPie(toPixel, s, bar.midpoint(), bar.percentage(), bar.reverseDirection(), colour);
  if (texture == nullptr) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  plainModulation(texture);
  batch_.flush(renderer_, texture);
}

void SdlRenderer::drawParticles(const ParticleEmitter& emitter, const Affine& toPixel) {
  const auto& particles = emitter.particles();
  if (particles.empty()) return;
  const ParticleConfig& config = emitter.config();
  SDL_Texture* texture =
      emitter.texture() != nullptr ? pictures_.textureFor(*emitter.texture(), pictureDensity(toPixel)) : nullptr;
  SDL_BlendMode blend = config.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, blend);
    plainModulation(texture);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  float opacity = static_cast<float>(emitter.opacity()) / 255.0f;
  for (const Particle& p : particles) {
    if (p.size <= 0) continue;
    float half = p.size / 2;
    // Each particle is a square turned by its own spin about its centre.
    float radians = p.rotation * 3.14159265f / 180.0f;
    float cs = std::cos(radians), sn = std::sin(radians);
    Affine spin{cs, -sn, sn, cs, p.position.x, p.position.y};
    SDL_Color c{unitToByte(p.color[0]), unitToByte(p.color[1]), unitToByte(p.color[2]),
                unitToByte(p.color[3] * opacity)};
    batch_.addQuad(toPixel * spin, Rect(-half, -half, p.size, p.size), TexRect{}, c);
  }
  ++draws_;
  // All of an emitter's particles in one call.
  batch_.flush(renderer_, texture);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawVeil(float alpha) {
  if (alpha <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, unitToByte(alpha));
  SDL_RenderFillRect(renderer_, nullptr);
}

}  // namespace engine::sdl
