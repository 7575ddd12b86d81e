#pragma once
// Label texts rendered by SDL_ttf into SDL textures, for the engine's label
// cache: the fill over its outline, set into the label's box when it has one.
#include <SDL.h>

#include <cstdint>

#include "engine/label.h"
#include "engine/label_cache.h"
#include "engine/label_look.h"

namespace engine::sdl {

class FontCache;

class LabelTextures {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
  };

  LabelTextures(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(&fonts) {}

  // Null texture when there is nothing to draw (unreadable font).
  Picture paint(const Label& label, const LabelLook& look, float pixelsPerPoint);
  void drop(Picture& picture);
  static intptr_t handleOf(const Picture& p) { return reinterpret_cast<intptr_t>(p.texture); }
  static int widthOf(const Picture& p) { return p.width; }

 private:
  // The rendered text set into the label's fixed box, from its top; wider
  // than the box when a word is.
  static SDL_Surface* intoBox(SDL_Surface* text, const Label& label, float pixelsPerPoint);

  SDL_Renderer* renderer_;
  FontCache* fonts_;
};

using LabelCacheSdl = LabelCache<LabelTextures>;

}  // namespace engine::sdl
