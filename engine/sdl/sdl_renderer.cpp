#include "engine/sdl/sdl_renderer.h"

#include <cmath>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sdl/copy_placement.h"
#include "engine/texture_cache.h"

namespace engine::sdl {
namespace {

SDL_Color sdlColour(DrawColour c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

SDL_BlendMode sdlBlend(DrawBlend b) { return b == DrawBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// Triangles take their colour from the vertices alone.
void plainModulation(SDL_Texture* texture) {
  if (texture == nullptr) return;
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextureCache& pictures)
    : renderer_(renderer), pictures_(renderer, pictures), labels_(LabelTextures(renderer, fonts_)) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::drawFrame(Director& director) {
  drawScene(director.sceneToDraw(), director.winSize(), director.veilAlpha());
}

void SdlRenderer::drawTree(const Node& root, Size frame, float veil) { drawScene(&root, frame, veil); }

void SdlRenderer::drawScene(const Node* root, Size frame, float veil) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  fit_ = fitFrame(frame, w, h);
  // Game points (y up) to the frame's pixels (y down).
  Affine toPixel{fit_.scale, 0, 0, -fit_.scale, 0, frame.height * fit_.scale};
  Size pixels(static_cast<float>(fit_.width), static_cast<float>(fit_.height));
  if (root != nullptr) {
    drawer_.draw(*root, toPixel, pixels, labels_, list_);
  } else {
    list_.clear();
  }
  list_.setVeil(veil);

  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect view{fit_.x, fit_.y, fit_.width, fit_.height};
  SDL_RenderSetViewport(renderer_, &view);
  draws_ = calls_ = 0;
  for (const DrawItem& item : list_.items()) drawItem(item);
  drawVeil(list_.veil());
  labels_.endFrame();
  drawsLastFrame_ = draws_;
  callsLastFrame_ = calls_;
}

void SdlRenderer::drawItem(const DrawItem& item) {
  SDL_Texture* texture = nullptr;
  SDL_Color colour = sdlColour(item.colour);
  if (item.source == DrawSource::Text) {
    texture = reinterpret_cast<SDL_Texture*>(item.text);
  } else if (item.source == DrawSource::Picture) {
    texture = pictures_.textureFor(*item.picture, item.density);
    if (texture == nullptr) colour = sdlColour(multiply(item.colour, engine::kPlaceholderColour));
  }
  ++draws_;
  if (!item.isFan()) {
    drawQuad(texture, item, colour);
    return;
  }
  if (texture == nullptr) SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(item.blend));
  plainModulation(texture);
  batch_.addFan(item.toPixel, list_.fan().data() + item.firstFanPoint, item.fanPoints, item.local, item.part, colour);
  ++calls_;
  batch_.flush(renderer_, texture);
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const DrawItem& item, SDL_Color colour) {
  SDL_BlendMode blend = sdlBlend(item.blend);
  if (texture == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    batch_.addQuad(item.toPixel, item.local, item.part, colour);
    ++calls_;
    batch_.flush(renderer_, nullptr);
    return;
  }
  SDL_SetTextureBlendMode(texture, blend);
  if (auto placement = copyPlacement(item.toPixel, item.local)) {
    // The part is in fractions of the picture, so the source rectangle
    // follows the texture's own pixels: an hd twin's part covers the same
    // share as the picture's (a bar's revealed half stays a half).
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const DrawPart& p = item.part;
    SDL_Rect source{static_cast<int>(std::lround(p.u0 * static_cast<float>(tw))),
                    static_cast<int>(std::lround(p.v0 * static_cast<float>(th))), 0, 0};
    source.w = static_cast<int>(std::lround(p.u1 * static_cast<float>(tw))) - source.x;
    source.h = static_cast<int>(std::lround(p.v1 * static_cast<float>(th))) - source.y;
    if (source.w <= 0 || source.h <= 0) return;
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    ++calls_;
    SDL_RenderCopyExF(renderer_, texture, &source, &placement->dst, placement->angle, nullptr, placement->flip);
    return;
  }
  plainModulation(texture);
  batch_.addQuad(item.toPixel, item.local, item.part, colour);
  ++calls_;
  batch_.flush(renderer_, texture);
}

void SdlRenderer::drawVeil(float alpha) {
  if (alpha <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, unitToByte(alpha));
  ++calls_;
  SDL_RenderFillRect(renderer_, nullptr);
}

}  // namespace engine::sdl
