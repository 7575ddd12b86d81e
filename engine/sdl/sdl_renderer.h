#pragma once
// Draws the director's scene with SDL_RenderGeometry, in the order of
// TreeDrawer, each node with its own opacity and tint. The fade veil goes
// over the top. The frame is letterboxed into whatever the window's
// drawable is.
#include <SDL.h>

#include "engine/backend.h"
#include "engine/math.h"
#include "engine/tree_drawer.h"
#include "engine/sdl/font_cache.h"
#include "engine/frame_fit.h"
#include "engine/sdl/geometry_batch.h"
#include "engine/sdl/label_textures.h"
#include "engine/sdl/notice_banner.h"
#include "engine/sdl/picture_store.h"
#include "engine/sdl/ttf_text_measurer.h"

namespace engine {
class TextureCache;
}  // namespace engine

namespace engine::sdl {

class SdlRenderer : public Renderer, private TreeDrawer {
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
  const LabelTextures& labels() const { return labels_; }
  PictureStore& pictures() { return pictures_; }
  SDL_Renderer* sdl() const { return renderer_; }
  // Pictures (quads, pies, particle batches) handed to SDL in the last frame.
  int drawsLastFrame() const { return drawsLastFrame_; }

  // The colour of a missing picture's square (before tint and opacity).
  static constexpr SDL_Color kPlaceholderColour{200, 200, 200, 255};

 private:
  void beginFrame(Size frame);
  void drawSprite(const Sprite& sprite, const Affine& toPixel) override;
  void drawLabel(const Label& label, const Affine& toPixel) override;
  void drawBar(const BarIndicator& bar, const Affine& toPixel) override;
  void drawParticles(const ParticleEmitter& emitter, const Affine& toPixel) override;
  void drawVeil(float alpha);
  // The part tex of texture (null: a plain square) on the rectangle local of
  // a node's space, unless it lies wholly outside the frame.
  // Nothing of local can show in the frame (parked far outside it).
  bool offFrame(const Affine& toPixel, const Rect& local) const;
  void drawQuad(SDL_Texture* texture, const Affine& toPixel, Rect local, TexRect tex, SDL_Color colour);

  SDL_Renderer* renderer_;
  FontCache fonts_;
  TtfTextMeasurer measurer_{fonts_};
  PictureStore pictures_;
  LabelTextures labels_;
  NoticeBanner notice_{renderer_, fonts_};
  GeometryBatch batch_;
  FrameFit fit_;
  int draws_ = 0, drawsLastFrame_ = 0;
};

}  // namespace engine::sdl
