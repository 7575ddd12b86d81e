#pragma once
// Pictures and label texts packed onto a few large textures (pages), so
// that a frame's items in a row on the same page and blend go to an
// accelerated renderer in one call. Each picture gets a border of one pixel
// repeating its edge, so smoothing at its edge samples what its own
// texture would (SDL clamps a texture's edge), never a neighbour. The pages
// are bounded in number and side (the renderer's largest texture at most):
// a picture that no page has room for gets a texture of its own, as every
// picture does on the software renderer, where pages would only cost memory
// (its pictures are drawn from copies at the drawn size). A page with
// nothing left on it stays, empty, for the next pictures.
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/draw_list.h"
#include "engine/sdl/rect_packer.h"

namespace engine::sdl {

// Where a picture's pixels are: on a page of the atlas or on a texture of
// its own (its whole texture).
struct AtlasPlace {
  SDL_Texture* texture = nullptr;  // null: nowhere (SDL could make no texture)
  SDL_Rect rect{0, 0, 0, 0};       // the picture's own pixels on texture
  int textureWidth = 0, textureHeight = 0;
  bool onPage = false;

  // A part of the picture (fractions, v down) as a part of texture.
  DrawPart onTexture(const DrawPart& part) const;
};

class TextureAtlas {
 public:
  static constexpr int kPageSide = 2048;
  static constexpr int kMostPages = 4;
  static constexpr int kBorder = 1;
  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
  static constexpr int kBytesPerPixel = 4;

  // pageSide 0: no pages, every picture on its own texture.
  TextureAtlas(SDL_Renderer* renderer, int pageSide, int mostPages = kMostPages);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // The page side for a renderer: 0 for SDL's software renderer, else
  // kPageSide or the largest texture it takes, whichever is smaller.
  static int pageSideFor(SDL_Renderer* renderer);

  // Puts pixels (any format) on a page with room for them, else on a
  // texture of their own. Smoothed when scaled, blended by default.
  AtlasPlace place(SDL_Surface* pixels);
  // Gives back what place returned (a texture of its own is destroyed).
  void release(const AtlasPlace& place);

  int pages() const { return static_cast<int>(pages_.size()); }
  int pageSide() const { return pageSide_; }
  // Bytes of the pages' pixels.
  size_t pageBytes() const;
  // Pictures on pages now.
  int placed() const { return placed_; }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    RectPacker packer;
  };
  // pixels with the border around them, in kFormat; null when SDL fails.
  static SDL_Surface* bordered(SDL_Surface* pixels);
  AtlasPlace onPage(Page& page, const SDL_Rect& at, SDL_Surface* withBorder);
  AtlasPlace ownTexture(SDL_Surface* pixels);
  Page* newPage();

  SDL_Renderer* renderer_;
  int pageSide_;
  int mostPages_;
  std::vector<std::unique_ptr<Page>> pages_;
  int placed_ = 0;
};

}  // namespace engine::sdl
