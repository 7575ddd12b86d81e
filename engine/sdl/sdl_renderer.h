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
#include "engine/frame_fit.h"
#include "engine/sdl/geometry_batch.h"
#include "engine/sdl/label_textures.h"
#include "engine/sdl/picture_store.h"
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

  // The fit used by the last frame: where the game's points landed.
  const FrameFit& fit() const { return fit_; }
  TextMeasurer& textMeasurer() { return measurer_; }
  const LabelCacheSdl& labels() const { return labels_; }
  PictureStore& pictures() { return pictures_; }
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
  void drawQuad(SDL_Texture* texture, const DrawItem& item, SDL_Color colour);
  void drawVeil(float alpha);

  SDL_Renderer* renderer_;
  FontCache fonts_;
  TtfTextMeasurer measurer_{fonts_};
  PictureStore pictures_;
  LabelCacheSdl labels_;
  TreeDrawer drawer_;
  DrawList list_;
  GeometryBatch batch_;
  FrameFit fit_;
  int draws_ = 0, drawsLastFrame_ = 0, calls_ = 0, callsLastFrame_ = 0;
};

}  // namespace engine::sdl
