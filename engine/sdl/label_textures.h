#pragma once
// Rendered label text. A label's text is rendered the first time it is
// drawn and again only when the label changes (its revision) or the frame's
// pixel density does, never per frame; labels that are never drawn are
// never rendered. Labels not drawn for a while are let go.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/label.h"
#include "engine/label_look.h"

namespace engine::sdl {

class FontCache;

class LabelTextures {
 public:
  LabelTextures(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~LabelTextures();
  LabelTextures(const LabelTextures&) = delete;
  LabelTextures& operator=(const LabelTextures&) = delete;

  // The label's text (fill over outline) at pixelsPerPoint; null when there
  // is nothing to draw (empty text, unreadable font).
  SDL_Texture* textureFor(const Label& label, float pixelsPerPoint);
  // Called once a frame: forgets the labels not drawn for a while.
  void endFrame();

  // The texture last rendered for the label, or null (benchmarks, tests).
  SDL_Texture* cached(const Label& label) const {
    auto it = entries_.find(&label);
    return it == entries_.end() ? nullptr : it->second.texture;
  }
  int renders() const { return renders_; }
  size_t held() const { return entries_.size(); }

  static constexpr uint64_t kForgetAfterFrames = 600;

 private:
  struct Entry {
    LabelLook look;
    SDL_Texture* texture = nullptr;
    uint64_t lastDrawn = 0;
  };
  SDL_Texture* render(const Label& label, int pixels, float pixelsPerPoint);
  // The rendered text set into the label's fixed box, from its top; wider
  // than the box when a word is.
  static SDL_Surface* intoBox(SDL_Surface* text, const Label& label, float pixelsPerPoint);

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  std::unordered_map<const Label*, Entry> entries_;
  uint64_t frame_ = 0;
  int renders_ = 0;
};

}  // namespace engine::sdl
