#pragma once
// Draws the director's scene through SDL: TreeDrawer makes the frame's draw
// list and this turns each item into SDL calls, the fade veil over the top.
// The frame is letterboxed into whatever the window's drawable is.
#include <SDL.h>

#include "engine/backend.h"
#include "engine/draw_list.h"
#include "engine/math.h"
#include "engine/tree_drawer.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/freed_pixels.h"
#include "engine/frame_fit.h"
#include "engine/sdl/geometry_batch.h"
#include "engine/sdl/label_textures.h"
#include "engine/sdl/notice_banner.h"
#include "engine/sdl/picture_store.h"
#include "engine/sdl/scaled_copies.h"
#include "engine/sdl/texture_atlas.h"
#include "engine/sdl/ttf_text_measurer.h"

namespace engine {
class Node;
class TextureCache;
}  // namespace engine

namespace engine::sdl {

class SdlRenderer : public Renderer {
 public:
  // Needs SDL_ttf and SDL_image set up (SdlSystem) for as long as it lives.
  SdlRenderer(SDL_Renderer* renderer, TextureCache& pictures);
  ~SdlRenderer() override;

  // Clears, draws the scene to draw and the veil. Presenting is the caller's.
  void drawFrame(Director& director) override;
  // Draws one tree as the whole frame of the given size (tests, benchmarks).
  void drawTree(const Node& root, Size frame, float veil = 0);

  // A line along the bottom of every frame from now on, in the given font
  // file of the asset folder ("" for none).
  void showNotice(const std::string& text, const std::string& fontFile);

  // The fit used by the last frame: where the game's points landed.
  const FrameFit& fit() const { return fit_; }
  TextMeasurer& textMeasurer() { return measurer_; }
  const LabelCacheSdl& labels() const { return labels_; }
  PictureStore& pictures() { return pictures_; }
  const ScaledCopies& scaledCopies() const { return copies_; }
  const TextureAtlas& atlas() const { return atlas_; }
  SDL_Renderer* sdl() const { return renderer_; }
  // The last frame's draw list.
  const DrawList& drawList() const { return list_; }
  // Items of the last frame's list that were drawn.
  int drawsLastFrame() const { return drawsLastFrame_; }
  // Calls that drew something handed to SDL in the last frame.
  int sdlCallsLastFrame() const { return callsLastFrame_; }

  // The colour of a missing picture's square (before tint and opacity).
  static constexpr SDL_Color kPlaceholderColour{engine::kPlaceholderColour.r, engine::kPlaceholderColour.g,
                                                engine::kPlaceholderColour.b, engine::kPlaceholderColour.a};

 private:
  void drawScene(const Node* root, Size frame, float veil);
  void drawItem(const DrawItem& item);
  // loaded: the picture's texture as the store gave it, null for others.
  void drawQuad(SDL_Texture* texture, const PictureStore::Loaded* loaded, const DrawItem& item, SDL_Color colour);
  void drawVeil(float alpha);
  // Elsewhere than on the software renderer every item is triangles, and
  // items in a row with the same texture and blend go to SDL in one call:
  // with pictures and texts on the atlas's pages, most of a frame in a few.
  void batch(SDL_Texture* texture, SDL_BlendMode blend);
  void flushBatch();
  // A copy straight onto the frame's surface at the viewport's pixels at.
  void blitCopy(SDL_Surface* copy, const SDL_Rect& at, SDL_BlendMode blend, SDL_Color colour);

  SDL_Renderer* renderer_;
  // On the software renderer only (elsewhere scaling is free): the window's
  // surface, which it draws on and where copies are blitted.
  bool software_ = false;
  SDL_Surface* frameSurface_ = nullptr;
  FontCache fonts_;
  TtfTextMeasurer measurer_{fonts_};
  TextureAtlas atlas_;  // outlives the pictures and texts on it
  ScaledCopies copies_;  // outlives the pictures it copies
  PictureStore pictures_;
  FreedPixels freed_;
  LabelCacheSdl labels_;
  TreeDrawer drawer_;
  DrawList list_;
  GeometryBatch batch_;
  SDL_Texture* batchTexture_ = nullptr;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
  NoticeBanner notice_{renderer_, fonts_};
  FrameFit fit_;
  int draws_ = 0, drawsLastFrame_ = 0, calls_ = 0, callsLastFrame_ = 0;
};

}  // namespace engine::sdl
