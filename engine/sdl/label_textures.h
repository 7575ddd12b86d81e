#pragma once
// Label texts rendered by SDL_ttf into SDL textures, for the engine's label
// cache: the fill over its outline, set into the label's box when it has one.
// The texts go where the atlas puts them: on its pages beside the pictures,
// or on textures of their own. A label's handle is its AtlasPlace.
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "engine/label.h"
#include "engine/label_cache.h"
#include "engine/label_look.h"
#include "engine/sdl/texture_atlas.h"

namespace engine::sdl {

class FontCache;

class LabelTextures {
 public:
  struct Picture {
    std::shared_ptr<const AtlasPlace> place;  // null: nothing to draw
    int width = 0;
  };

  // The atlas outlives the painter.
  LabelTextures(FontCache& fonts, TextureAtlas& atlas) : fonts_(&fonts), atlas_(&atlas) {}

  // No place when there is nothing to draw (unreadable font).
  Picture paint(const Label& label, const LabelLook& look, float pixelsPerPoint);
  void drop(Picture& picture);
  static intptr_t handleOf(const Picture& p) { return reinterpret_cast<intptr_t>(p.place.get()); }
  // Where the text of a handle that handleOf gave lies.
  static const AtlasPlace& placeOf(intptr_t handle) { return *reinterpret_cast<const AtlasPlace*>(handle); }
  static int widthOf(const Picture& p) { return p.width; }

 private:
  // The rendered text set into the label's fixed box, from its top; wider
  // than the box when a word is.
  static SDL_Surface* intoBox(SDL_Surface* text, const Label& label, float pixelsPerPoint);

  FontCache* fonts_;
  TextureAtlas* atlas_;
};

using LabelCacheSdl = LabelCache<LabelTextures>;

}  // namespace engine::sdl
