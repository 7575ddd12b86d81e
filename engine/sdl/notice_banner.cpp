/*
 * Draws one line of text on a dark band at the bottom of the frame. The text is kept as a texture
 * that draw makes when first needed and makes again when the frame's scale or the text changes.
 */
#include "engine/sdl/notice_banner.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

// Sizes in the game's points (the 768 points of the design height).
constexpr float kTextPoints = 22;
constexpr float kMarginPoints = 6;
constexpr SDL_Color kText{255, 255, 255, 255};
constexpr SDL_Color kBand{0, 0, 0, 190};

}  // namespace

// Must run while the renderer exists, as destroying a renderer also destroys its textures.
NoticeBanner::~NoticeBanner() { drop(); }

void NoticeBanner::drop() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderedPixels_ = 0;
}

void NoticeBanner::show(std::string text, std::string fontPath) {
  // Showing the same notice again keeps the finished texture.
  if (text == text_ && fontPath == fontPath_) return;
  drop();
  text_ = std::move(text);
  fontPath_ = std::move(fontPath);
}

void NoticeBanner::draw(const FrameFit& fit) {
  if (text_.empty()) return;
  // At a scale of 1.5 the text is 33 pixels high.
  int pixels = std::max(1, static_cast<int>(std::lround(kTextPoints * fit.scale)));
  if (texture_ == nullptr || pixels != renderedPixels_) {
    drop();
    TTF_Font* font = fonts_.font(fontPath_, pixels);
    // The texture stays null after a failure, so the next draw tries again.
    if (font == nullptr) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text_.c_str(), kText);
    if (surface == nullptr) return;
    texture_ = SDL_CreateTextureFromSurface(renderer_, surface);
    textWidth_ = surface->w;
    textHeight_ = surface->h;
    SDL_FreeSurface(surface);
    if (texture_ == nullptr) return;
    renderedPixels_ = pixels;
  }
  int margin = static_cast<int>(std::lround(kMarginPoints * fit.scale));
  int bandHeight = textHeight_ + 2 * margin;
  SDL_Rect band{0, fit.height - bandHeight, fit.width, bandHeight};
  // Without blending the band's alpha would be ignored and the game behind it hidden.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kBand.r, kBand.g, kBand.b, kBand.a);
  SDL_RenderFillRect(renderer_, &band);
  // Centred, but text too wide for the frame starts at the margin and runs off the right.
  SDL_Rect text{std::max(margin, (fit.width - textWidth_) / 2), band.y + margin, textWidth_, textHeight_};
  SDL_RenderCopy(renderer_, texture_, nullptr, &text);
}

}  // namespace engine::sdl
