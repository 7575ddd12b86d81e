#include "engine/sdl/label_textures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/sdl/font_cache.h"

namespace engine::sdl {
namespace {

int wrappedAlign(TextAlign a) {
  switch (a) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

SDL_Surface* renderText(TTF_Font* font, const std::string& text, Color4B c, TextAlign align) {
  SDL_Color colour{c.r, c.g, c.b, c.a};
  if (text.find('\n') == std::string::npos) return TTF_RenderUTF8_Blended(font, text.c_str(), colour);
  TTF_SetFontWrappedAlign(font, wrappedAlign(align));
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, 0);
}

}  // namespace

LabelTextures::~LabelTextures() {
  for (auto& [label, e] : entries_) {
    if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
  }
}

SDL_Texture* LabelTextures::textureFor(const Label& label, float pixelsPerPoint) {
  int pixels = std::max(1, static_cast<int>(std::lround(label.fontSize() * pixelsPerPoint)));
  Entry& e = entries_[&label];
  e.lastDrawn = frame_;
  LabelLook look = LabelLook::of(label, pixels);
  if (e.look == look) return e.texture;
  if (e.texture != nullptr) SDL_DestroyTexture(e.texture);
  e.look = std::move(look);
  e.texture = render(label, pixels, pixelsPerPoint);
  return e.texture;
}

SDL_Texture* LabelTextures::render(const Label& label, int pixels, float pixelsPerPoint) {
  if (label.text().empty()) return nullptr;
  std::string path = Director::instance().textureCache().pathFor(label.fontFile());
  TTF_Font* fillFont = fonts_.font(path, pixels);
  if (fillFont == nullptr) return nullptr;
  ++renders_;
  SDL_Surface* fill = renderText(fillFont, label.text(), label.textColor(), label.alignment());
  if (fill == nullptr) return nullptr;

  SDL_Surface* picture = fill;
  if (label.outlineWidth() > 0) {
    int outline = std::max(1, static_cast<int>(std::lround(label.outlineWidth() * pixelsPerPoint)));
    TTF_Font* outlineFont = fonts_.font(path, pixels, outline);
    SDL_Surface* ring =
        outlineFont != nullptr ? renderText(outlineFont, label.text(), label.outlineColor(), label.alignment())
                               : nullptr;
    if (ring != nullptr) {
      // The outlined glyphs are the plain ones grown by the outline on every side.
      SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
      SDL_Rect at{outline, outline, fill->w, fill->h};
      SDL_BlitSurface(fill, nullptr, ring, &at);
      SDL_FreeSurface(fill);
      picture = ring;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, picture);
  SDL_FreeSurface(picture);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void LabelTextures::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastDrawn > kForgetAfterFrames) {
      if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
