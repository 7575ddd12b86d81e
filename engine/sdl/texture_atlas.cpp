/*
 * Packs pictures with a border onto shared page textures and hands out where their pixels lie.
 * place tries the pages in order, then a new page, and turns to a texture of the picture's own
 * whenever a step fails; release undoes either outcome. The packers deal in rectangles with the
 * border and AtlasPlace in those without it, so both directions must use the same kBorder.
 */
#include "engine/sdl/texture_atlas.h"

#include <algorithm>
#include <cstdint>

namespace engine::sdl {
namespace {

void smoothBlended(SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace

DrawPart AtlasPlace::onTexture(const DrawPart& part) const {
  // A texture of its own is filled by the picture, so the fractions already fit. On a page 2048
  // wide, a picture at x 512 and 256 wide has its middle, u 0.5, at (512 + 128) / 2048 = 0.3125.
  if (!onPage || textureWidth <= 0 || textureHeight <= 0) return part;
  float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  auto across = [&](float u) { return (static_cast<float>(rect.x) + u * static_cast<float>(rect.w)) / w; };
  auto down = [&](float v) { return (static_cast<float>(rect.y) + v * static_cast<float>(rect.h)) / h; };
  return DrawPart{across(part.u0), down(part.v0), across(part.u1), down(part.v1)};
}

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSide, int mostPages)
    : renderer_(renderer), pageSide_(std::max(0, pageSide)), mostPages_(pageSide > 0 ? mostPages : 0) {}

// Destroys the pages only. Textures made by ownTexture are not kept in a list here, so their
// holders must give them back through release.
TextureAtlas::~TextureAtlas() {
  for (auto& page : pages_) SDL_DestroyTexture(page->texture);
}

int TextureAtlas::pageSideFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // A renderer that cannot be queried gets no pages either.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) return 0;
  int side = kPageSide;
  // 0: the renderer names no limit.
  if (info.max_texture_width > 0) side = std::min(side, info.max_texture_width);
  if (info.max_texture_height > 0) side = std::min(side, info.max_texture_height);
  return side;
}

size_t TextureAtlas::pageBytes() const {
  return pages_.size() * static_cast<size_t>(pageSide_) * static_cast<size_t>(pageSide_) * kBytesPerPixel;
}

// The caller frees the result. A surface converted on the way is freed here, while pixels stays
// the caller's.
SDL_Surface* TextureAtlas::bordered(SDL_Surface* pixels) {
  SDL_Surface* from = pixels->format->format == kFormat ? pixels : SDL_ConvertSurfaceFormat(pixels, kFormat, 0);
  if (from == nullptr) return nullptr;
  int w = from->w, h = from->h;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w + 2 * kBorder, h + 2 * kBorder, 32, kFormat);
  if (out != nullptr) {
    // Every pixel of the border repeats the nearest pixel of the picture.
    for (int y = 0; y < out->h; ++y) {
      // For a picture 4 rows high, the 6 rows of the result read rows 0, 0, 1, 2, 3, 3.
      int fromY = std::clamp(y - kBorder, 0, h - 1);
      // The pitch is in bytes and may include padding, so rows are stepped in bytes before the
      // cast to pixels.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) + fromY * from->pitch);
      auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
      for (int x = 0; x < out->w; ++x) to[x] = row[std::clamp(x - kBorder, 0, w - 1)];
    }
  }
  if (from != pixels) SDL_FreeSurface(from);
  return out;
}

TextureAtlas::Page* TextureAtlas::newPage() {
  if (static_cast<int>(pages_.size()) >= mostPages_) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, pageSide_, pageSide_);
  if (texture == nullptr) return nullptr;
  smoothBlended(texture);
  // Pages are held by pointer, so a Page* stays valid when the vector grows.
  pages_.push_back(std::make_unique<Page>(Page{texture, RectPacker(pageSide_)}));
  return pages_.back().get();
}

AtlasPlace TextureAtlas::onPage(Page& page, const SDL_Rect& at, SDL_Surface* withBorder) {
  if (SDL_UpdateTexture(page.texture, &at, withBorder->pixels, withBorder->pitch) != 0) {
    // Without this the spot would stay taken with nothing on it. The empty result makes place fall
    // back to a texture of its own.
    page.packer.release(at);
    return {};
  }
  ++placed_;
  AtlasPlace p;
  p.texture = page.texture;
  // A spot at 100, 40 of 34 by 18 holds the picture at 101, 41 with 32 by 16.
  p.rect = SDL_Rect{at.x + kBorder, at.y + kBorder, at.w - 2 * kBorder, at.h - 2 * kBorder};
  p.textureWidth = p.textureHeight = pageSide_;
  p.onPage = true;
  return p;
}

AtlasPlace TextureAtlas::ownTexture(SDL_Surface* pixels) {
  AtlasPlace p;
  p.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  if (p.texture == nullptr) return {};
  smoothBlended(p.texture);
  p.rect = SDL_Rect{0, 0, pixels->w, pixels->h};
  p.textureWidth = pixels->w;
  p.textureHeight = pixels->h;
  return p;
}

AtlasPlace TextureAtlas::place(SDL_Surface* pixels) {
  if (pixels == nullptr || pixels->w <= 0 || pixels->h <= 0) return {};
  int w = pixels->w + 2 * kBorder, h = pixels->h + 2 * kBorder;
  // The border counts: on a page of 2048 the largest side that fits is 2046. With a page side of 0
  // every picture leaves here.
  if (w > pageSide_ || h > pageSide_) return ownTexture(pixels);
  Page* page = nullptr;
  std::optional<SDL_Rect> at;
  for (auto& p : pages_) {
    if ((at = p->packer.place(w, h))) {
      page = p.get();
      break;
    }
  }
  // A new page is made only when none of the present ones has room.
  if (page == nullptr && (page = newPage()) != nullptr) at = page->packer.place(w, h);
  if (page == nullptr || !at) return ownTexture(pixels);
  SDL_Surface* withBorder = bordered(pixels);
  if (withBorder == nullptr) {
    page->packer.release(*at);
    return ownTexture(pixels);
  }
  AtlasPlace p = onPage(*page, *at, withBorder);
  SDL_FreeSurface(withBorder);
  return p.texture != nullptr ? p : ownTexture(pixels);
}

void TextureAtlas::release(const AtlasPlace& place) {
  if (place.texture == nullptr) return;
  if (!place.onPage) {
    SDL_DestroyTexture(place.texture);
    return;
  }
  for (auto& page : pages_) {
    // The page is found by its texture, and its packer must get back the very rectangle it gave
    // out, border included.
    if (page->texture != place.texture) continue;
    page->packer.release(SDL_Rect{place.rect.x - kBorder, place.rect.y - kBorder, place.rect.w + 2 * kBorder,
                                  place.rect.h + 2 * kBorder});
    --placed_;
    return;
  }
}

}  // namespace engine::sdl
