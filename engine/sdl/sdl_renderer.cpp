/*
 * Turns a frame's draw list into SDL calls along one of two paths. On an accelerated renderer
 * items become triangles, gathered while texture and blend stay the same. On the software renderer
 * each item is drawn at once, and upright pictures are blitted from ready-scaled copies where the
 * window's surface can be used. drawScene drives both: it fits the frame, builds the list, draws
 * the items in order, flushes, then lays the veil and the notice on top. Queued triangles share
 * one texture and blend, so they must be flushed before either changes.
 */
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

// Whole pixels as SDL's software renderer takes a rectangle.
SDL_Rect wholePixels(const SDL_FRect& r) {
  // Each value is cut toward zero by itself: x 10.7 with w 5.6 becomes 10 and 5, ending at 15
  // although the exact right edge is 16.3.
  return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// The pixels of whole (drawn for the rectangle exact) that the rectangle
// part of exact covers.
SDL_Rect within(const SDL_Rect& whole, const SDL_FRect& exact, const SDL_FRect& part) {
  // Takes a position's share of the exact length and rounds it to a pixel edge of the whole one.
  // With from 10, length 20, start 10.5 and size 20, a position of 15.5 gives 10 + 5 = 15. Parts
  // that share an edge get the same pixel for it.
  auto edge = [](int from, int length, float at, float start, float size) {
    return from + static_cast<int>(std::lround((at - start) / size * static_cast<float>(length)));
  };
  int x0 = edge(whole.x, whole.w, part.x, exact.x, exact.w), x1 = edge(whole.x, whole.w, part.x + part.w, exact.x, exact.w);
  int y0 = edge(whole.y, whole.h, part.y, exact.y, exact.h), y1 = edge(whole.y, whole.h, part.y + part.h, exact.y, exact.h);
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Triangles take their colour from the vertices alone.
void plainModulation(SDL_Texture* texture) {
  if (texture == nullptr) return;
  // Modulation stays on a texture until it is changed, and drawQuad may have left an earlier
  // item's tint there.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TextureCache& pictures)
    : renderer_(renderer),
      atlas_(renderer, TextureAtlas::pageSideFor(renderer)),
      pictures_(renderer, pictures),
      labels_(LabelTextures(fonts_, atlas_)) {
  SDL_RendererInfo info;
  // A failed query leaves software_ false, so items are batched as triangles; pageSideFor answers
  // the same failure with no pages.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (atlas_.pageSide() > 0) pictures_.useAtlas(&atlas_);
  batch_.splitLongEdges(software_);
  // Copies are looked up by the picture's address, so a changed picture's copies must go or its
  // old pixels would be drawn again.
  pictures_.onChange = [this](const Texture& t) {
    copies_.forget(&t);
    // What is queued still shows the picture's old place, which a picture
    // loaded after it may take.
    flushBatch();
  };
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::drawFrame(Director& director) {
  drawScene(director.sceneToDraw(), director.winSize(), director.veilAlpha());
}

void SdlRenderer::drawTree(const Node& root, Size frame, float veil) { drawScene(&root, frame, veil); }

void SdlRenderer::showNotice(const std::string& text, const std::string& fontFile) {
  // An empty text needs no font, so the path is not looked up.
  notice_.show(text, text.empty() ? "" : Director::instance().textureCache().pathFor(fontFile));
}

void SdlRenderer::drawScene(const Node* root, Size frame, float veil) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  fit_ = fitFrame(frame, w, h);
  // Game points (y up) to the frame's pixels (y down).
  Affine toPixel{fit_.scale, 0, 0, -fit_.scale, 0, frame.height * fit_.scale};
  Size pixels(static_cast<float>(fit_.width), static_cast<float>(fit_.height));
  if (root != nullptr) {
    // toPixel turns the y axis over: with a frame height of 320 and a scale of 2, y 0 lands on
    // pixel row 640 and y 320 on row 0.
    drawer_.draw(*root, toPixel, pixels, labels_, list_);
  } else {
    // Without a scene the last frame's items would otherwise be drawn again.
    list_.clear();
  }
  list_.setVeil(veil);

  // The whole output is cleared to black before the viewport narrows to the fitted frame, which
  // leaves black bars around it. From then on drawing positions count from the frame's corner.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect view{fit_.x, fit_.y, fit_.width, fit_.height};
  SDL_RenderSetViewport(renderer_, &view);
  // Asked for anew each frame, because SDL's window surface becomes invalid when the window is
  // resized. It is used only when drawing goes to the window itself and the sizes agree, since
  // blitCopy writes at the same pixel positions; otherwise pictures are drawn from textures.
  frameSurface_ = nullptr;
  if (software_ && SDL_GetRenderTarget(renderer_) == nullptr) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface != nullptr && surface->w == w && surface->h == h) frameSurface_ = surface;
  }
  draws_ = calls_ = 0;
  for (const DrawItem& item : list_.items()) drawItem(item);
  // The veil and the notice do not go through the batch, so triangles still queued would land on
  // top of them.
  flushBatch();
  drawVeil(list_.veil());
  notice_.draw(fit_);
  labels_.endFrame();
  copies_.endFrame(fit_.width, fit_.height);
  pictures_.endFrame();
  freed_.endFrame(pictures_.bytesFreed() + copies_.bytesFreed());
  drawsLastFrame_ = draws_;
  callsLastFrame_ = calls_;
}

// Finds the item's texture first, then queues triangles or, on the software renderer, draws at
// once. The texture stays null for plain colours, for unreadable pictures, which become a tinted
// placeholder, and for software picture quads, whose texture drawQuad fetches only if needed.
void SdlRenderer::drawItem(const DrawItem& item) {
  SDL_Texture* texture = nullptr;
  PictureStore::Loaded loaded;
  // Where the quad's texture coordinates are, when not on a texture of its own.
  const AtlasPlace* place = nullptr;
  SDL_Color colour = sdlColour(item.colour);
  if (item.source == DrawSource::Text) {
    place = &LabelTextures::placeOf(item.text);
    texture = place->texture;
  } else if (item.source == DrawSource::Picture) {
    loaded = pictures_.infoFor(*item.picture, item.density);
    if (!loaded.readable) colour = sdlColour(multiply(item.colour, engine::kPlaceholderColour));
    // A fan lays the whole picture over its rectangle. A quad drawn on the
    // software renderer may need no texture at all (its copy is ready).
    if (loaded.readable && item.isFan()) {
      texture = pictures_.wholeTextureFor(*item.picture, item.density);
    } else if (loaded.readable && !software_) {
      loaded = pictures_.pictureFor(*item.picture, item.density);
      texture = loaded.texture;
      place = &loaded.page;
    }
  }
  // Counted before the cut, so an item that turns out to show nothing is included.
  ++draws_;
  if (!software_) {
    // Has to come before any triangles are added, since it sends off those queued for another
    // texture or blend.
    batch(texture, sdlBlend(item.blend));
    if (item.isFan()) {
      batch_.addFan(item.toPixel, list_.fan().data() + item.firstFanPoint, item.fanPoints, item.local, item.part,
                    colour);
      return;
    }
    Rect local = item.local;
    DrawPart part = item.part;
    if (item.source == DrawSource::Picture && loaded.cut() && !cutToContent(item, loaded.content, &local, &part)) return;
    // Comes after the cut, because it maps the part that is left to the page.
    if (place != nullptr) part = place->onTexture(part);
    batch_.addQuad(item.toPixel, local, part, colour);
    return;
  }
  if (!item.isFan()) {
    // A null loaded tells drawQuad that the quad is a text, a plain colour or a placeholder.
    drawQuad(texture, item.source == DrawSource::Picture && loaded.readable ? &loaded : nullptr, item, colour);
    return;
  }
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, sdlBlend(item.blend));
  if (texture == nullptr) SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(item.blend));
  plainModulation(texture);
  batch_.addFan(item.toPixel, list_.fan().data() + item.firstFanPoint, item.fanPoints, item.local, item.part, colour);
  ++calls_;
  batch_.flush(renderer_, texture);
}

// Software renderer only. A quad with neither texture nor picture goes out as plain triangles. One
// that copyPlacement can express as a rectangle, angle and flip is copied, and the rest become
// textured triangles.
void SdlRenderer::drawQuad(SDL_Texture* texture, const PictureStore::Loaded* loaded, const DrawItem& item,
                           SDL_Color colour) {
  SDL_BlendMode blend = sdlBlend(item.blend);
  if (texture == nullptr && loaded == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
    batch_.addQuad(item.toPixel, item.local, item.part, colour);
    ++calls_;
    batch_.flush(renderer_, nullptr);
    return;
  }
  Rect local = item.local;
  DrawPart part = item.part;
  // A picture cut to its shown pixels at load: narrow the quad to match.
  if (loaded != nullptr && loaded->cut() && !cutToContent(item, loaded->content, &local, &part)) return;
  // Nothing under an opaque picture shows through it.
  bool covers = loaded != nullptr && loaded->opaque && colour.a == 255 && item.blend == DrawBlend::Alpha;
  if (auto placement = copyPlacement(item.toPixel, local)) {
    // The part is in fractions of the picture, so the source rectangle
    // follows the texture's own pixels: an hd twin's part covers the same
    // share as the picture's (a bar's revealed half stays a half).
    int tw = 0, th = 0;
    if (loaded != nullptr) {
      tw = loaded->width;
      th = loaded->height;
    } else {
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    }
    const DrawPart& p = part;
    // Both edges are rounded and the size is their difference, so neighbouring parts neither
    // overlap nor leave a gap. On a texture 101 wide, the half from 0 to 0.5 takes pixels 0 to 50
    // and the other half starts at 51.
    SDL_Rect source{static_cast<int>(std::lround(p.u0 * static_cast<float>(tw))),
                    static_cast<int>(std::lround(p.v0 * static_cast<float>(th))), 0, 0};
    source.w = static_cast<int>(std::lround(p.u1 * static_cast<float>(tw))) - source.x;
    source.h = static_cast<int>(std::lround(p.v1 * static_cast<float>(th))) - source.y;
    // A sliver can round to nothing, such as 0.001 of 100 pixels.
    if (source.w <= 0 || source.h <= 0) return;
    bool upright = placement->angle == 0;
    SDL_Surface* copy = nullptr;
    const SDL_FRect& dst = placement->dst;
    SDL_Rect at = wholePixels(dst);
    if (upright && !(local == item.local)) {
      // A cut picture lands on the pixels its part had in the whole one.
      if (auto uncut = copyPlacement(item.toPixel, item.local)) at = within(wholePixels(uncut->dst), uncut->dst, dst);
    }
    if (frameSurface_ != nullptr && upright && loaded != nullptr) {
      bool made = false;
      // The lambda runs only when copyFor asks for pixels, so made tells a new copy from a kept
      // one.
      copy = copies_.copyFor(item.picture, source, at.w, at.h, placement->flip, [&] {
        made = true;
        return pictures_.pixelsFor(*item.picture, item.density);
      });
      if (made && copy != nullptr) pictures_.copied(*item.picture);
    }
    ++calls_;
    if (copy != nullptr) {
      // An opaque picture can overwrite what lies below. covers asks for a full item alpha too, as
      // plain overwriting would not fade it.
      blitCopy(copy, at, covers ? SDL_BLENDMODE_NONE : blend, colour);
      return;
    }
    if (texture == nullptr) texture = pictures_.textureFor(*item.picture, item.density);
    if (texture == nullptr) return;
    // A turned picture keeps its blend, since its slanted edges cover some pixels only in part.
    SDL_SetTextureBlendMode(texture, covers && upright ? SDL_BLENDMODE_NONE : blend);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_FRect to = dst;
    // The same whole pixels a copy would take, so a picture does not shift when it is drawn from
    // its texture instead.
    if (upright) to = SDL_FRect{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
                                static_cast<float>(at.h)};
    // With a null centre SDL turns the picture about the middle of its target rectangle.
    SDL_RenderCopyExF(renderer_, texture, &source, &to, placement->angle, nullptr, placement->flip);
    return;
  }
  // The part needs no mapping to a page here, since the atlas has none on the software renderer.
  if (texture == nullptr) texture = pictures_.textureFor(*item.picture, item.density);
  if (texture == nullptr) return;
  SDL_SetTextureBlendMode(texture, blend);
  plainModulation(texture);
  batch_.addQuad(item.toPixel, local, part, colour);
  ++calls_;
  batch_.flush(renderer_, texture);
}

// Only neighbours in the list are joined, which keeps the drawing order: items on pages A, A, B, A
// take three calls.
void SdlRenderer::batch(SDL_Texture* texture, SDL_BlendMode blend) {
  if (!batch_.empty() && texture == batchTexture_ && blend == batchBlend_) return;
  flushBatch();
  batchTexture_ = texture;
  batchBlend_ = blend;
}

// May also run through onChange while drawItem is fetching a picture. That item has not been
// queued yet, so it simply starts the next batch.
void SdlRenderer::flushBatch() {
  if (batch_.empty()) return;
  if (batchTexture_ != nullptr) {
    SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    plainModulation(batchTexture_);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
  }
  ++calls_;
  batch_.flush(renderer_, batchTexture_);
}

void SdlRenderer::blitCopy(SDL_Surface* copy, const SDL_Rect& at, SDL_BlendMode blend, SDL_Color colour) {
  // What the renderer has queued lies under the copy.
  SDL_RenderFlush(renderer_);
  SDL_SetSurfaceBlendMode(copy, blend);
  SDL_SetSurfaceColorMod(copy, colour.r, colour.g, colour.b);
  SDL_SetSurfaceAlphaMod(copy, colour.a);
  SDL_Rect clip;
  // The renderer draws on this surface too, so its clip is put back afterwards. In between, the
  // frame's rectangle keeps copies off the bars.
  SDL_GetClipRect(frameSurface_, &clip);
  SDL_Rect view{fit_.x, fit_.y, fit_.width, fit_.height};
  SDL_SetClipRect(frameSurface_, &view);
  // at counts from the viewport's corner but the surface from the window's: with fit_.x 80, an
  // at.x of 10 becomes 90. The blit does not scale, so the copy must already have the size of at.
  SDL_Rect to{at.x + fit_.x, at.y + fit_.y, at.w, at.h};
  SDL_BlitSurface(copy, nullptr, frameSurface_, &to);
  SDL_SetClipRect(frameSurface_, &clip);
}

void SdlRenderer::drawVeil(float alpha) {
  if (alpha <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, unitToByte(alpha));
  ++calls_;
  // A null rectangle fills the current viewport, which is the fitted frame without its bars.
  SDL_RenderFillRect(renderer_, nullptr);
}

}  // namespace engine::sdl
