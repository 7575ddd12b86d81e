/*
 * Paints a label's text with SDL_ttf into a surface and hands that to the atlas, which provides
 * the texture. paint renders the fill, lays it over a wider outline rendering if there is one, and
 * sets the result into the label's box. Surfaces pass from step to step, and the step that takes
 * one over also frees it. The fonts belong to the font cache and are shared between labels, so
 * they are not closed here.
 */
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

// wrapPixels 0: lines break only at newlines.
SDL_Surface* renderText(TTF_Font* font, const std::string& text, Color4B c, TextAlign align, int wrapPixels) {
  SDL_Color colour{c.r, c.g, c.b, c.a};
  if (wrapPixels == 0 && text.find('\n') == std::string::npos) {
    return TTF_RenderUTF8_Blended(font, text.c_str(), colour);
  }
  // Alignment is a setting of the shared font and stays from label to label, so it is set before
  // each wrapped rendering.
  TTF_SetFontWrappedAlign(font, wrappedAlign(align));
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, static_cast<Uint32>(wrapPixels));
}

// Words are never split: a box narrower than its widest word wraps at that word.
int wrapWidth(TTF_Font* font, const Label& label, float pixelsPerPoint) {
  // At least 1, because a wrap width of 0 would mean breaking only at newlines. A box of 100
  // points at 1.5 pixels per point starts at 150, and a word 180 pixels wide raises that to 180.
  int wrap = std::max(1, static_cast<int>(std::lround(label.dimensions().width * pixelsPerPoint)));
  const std::string& text = label.text();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(" \n", start);
    if (end == std::string::npos) end = text.size();
    int w = 0, h = 0;
    if (end > start && TTF_SizeUTF8(font, text.substr(start, end - start).c_str(), &w, &h) == 0) wrap = std::max(wrap, w);
    start = end + 1;
  }
  return wrap;
}

}  // namespace

void LabelTextures::drop(Picture& picture) {
  // Resetting the picture afterwards makes a second drop harmless to the atlas.
  if (picture.place) atlas_->release(*picture.place);
  picture = Picture{};
}

LabelTextures::Picture LabelTextures::paint(const Label& label, const LabelLook& look, float pixelsPerPoint) {
  int pixels = look.pixels;
  std::string path = Director::instance().textureCache().pathFor(label.fontFile());
  TTF_Font* fillFont = fonts_->font(path, pixels);
  if (fillFont == nullptr) return {};
  // A thin outline is kept at one pixel at least, so that it does not vanish at small scales.
  int outline = label.outlineWidth() > 0
                    ? std::max(1, static_cast<int>(std::lround(label.outlineWidth() * pixelsPerPoint)))
                    : 0;
  TTF_Font* outlineFont = outline > 0 ? fonts_->font(path, pixels, outline) : nullptr;
  // The outlined text wraps at the box and the plain text inside it, so both break their lines alike.
  int ringWrap = label.hasDimensions() ? wrapWidth(outlineFont != nullptr ? outlineFont : fillFont, label, pixelsPerPoint)
                                       : 0;
  // The ring adds the outline on both sides: wrapped at 150 with an outline of 3, the fill wraps
  // at 144.
  int fillWrap = outlineFont != nullptr && ringWrap > 0 ? std::max(1, ringWrap - 2 * outline) : ringWrap;
  SDL_Surface* fill = renderText(fillFont, label.text(), label.textColor(), label.alignment(), fillWrap);
  if (fill == nullptr) return {};

  SDL_Surface* picture = fill;
  if (outlineFont != nullptr) {
    SDL_Surface* ring = renderText(outlineFont, label.text(), label.outlineColor(), label.alignment(), ringWrap);
    // If the outline cannot be rendered, the plain text is used alone.
    if (ring != nullptr) {
      // The outlined glyphs are the plain ones grown by the outline on every side.
      SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
      SDL_Rect at{outline, outline, fill->w, fill->h};
      SDL_BlitSurface(fill, nullptr, ring, &at);
      SDL_FreeSurface(fill);
      picture = ring;
    }
  }
  if (label.hasDimensions()) picture = intoBox(picture, label, pixelsPerPoint);
  if (picture == nullptr) return {};
  AtlasPlace place = atlas_->place(picture);
  // The place is held by a shared pointer because its address serves as the label's handle and
  // must stay the same when the Picture is copied.
  Picture out{place.texture != nullptr ? std::make_shared<const AtlasPlace>(place) : nullptr, picture->w};
  SDL_FreeSurface(picture);
  return out;
}

// Takes over text and frees it on every path, including when the box cannot be made.
SDL_Surface* LabelTextures::intoBox(SDL_Surface* text, const Label& label, float pixelsPerPoint) {
  // A word wider than the box overhangs it evenly (see wrapWidth).
  int w = std::max({1, static_cast<int>(std::lround(label.dimensions().width * pixelsPerPoint)), text->w});
  int h = std::max(1, static_cast<int>(std::lround(label.dimensions().height * pixelsPerPoint)));
  SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (box == nullptr) {
    SDL_FreeSurface(text);
    return nullptr;
  }
  SDL_FillRect(box, nullptr, SDL_MapRGBA(box->format, 0, 0, 0, 0));
  // Left-aligned text stays at 0. In a box 200 wide, text 120 wide starts at 40 when centred and
  // at 80 when right-aligned.
  int x = 0;
  if (label.alignment() == TextAlign::Center) x = (w - text->w) / 2;
  if (label.alignment() == TextAlign::Right) x = w - text->w;
  // Copies the pixels with their alpha as they are; blending onto the transparent box would darken
  // the soft edges of the glyphs.
  SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_NONE);
  SDL_Rect at{x, 0, text->w, text->h};
  SDL_BlitSurface(text, nullptr, box, &at);
  SDL_FreeSurface(text);
  return box;
}

}  // namespace engine::sdl
