#pragma once
// Draws the director's scene on the page's Canvas 2D in the order of
// TreeDrawer, as the desktop does: each node with its own opacity and tint,
// the fade veil over the top, letterboxed into the page at the device's
// pixel density.
#include <unordered_map>

#include "engine/backend.h"
#include "engine/math.h"
#include "engine/tree_drawer.h"
#include "engine/web/label_canvases.h"
#include "engine/web/web_text_measurer.h"

namespace engine {
class Texture;
class TextureCache;
}  // namespace engine

namespace engine::web {

class WebRenderer : public Renderer, private TreeDrawer {
 public:
  explicit WebRenderer(TextureCache& pictures);
  ~WebRenderer() override;
  WebRenderer(const WebRenderer&) = delete;
  WebRenderer& operator=(const WebRenderer&) = delete;

  void drawFrame(Director& director) override;
  TextMeasurer& textMeasurer() { return measurer_; }

  // The colour of a missing picture's square (before tint and opacity).
  static constexpr Color3B kPlaceholderColour{200, 200, 200};

 private:
  struct Colour {
    int r, g, b, a;
  };
  struct Part {  // of a picture, in fractions; u0 > u1 mirrors
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  };

  void drawSprite(const Sprite& sprite, const Affine& toPixel) override;
  void drawLabel(const Label& label, const Affine& toPixel) override;
  void drawBar(const BarIndicator& bar, const Affine& toPixel) override;
  void drawParticles(const ParticleEmitter& emitter, const Affine& toPixel) override;
  bool offFrame(const Affine& toPixel, const Rect& local) const;
  void drawQuad(int handle, float density, const Affine& toPixel, Rect local, Part part, Colour colour,
                bool additive = false);
  // 0 for a placeholder; loads the picture on first use.
  int handleFor(Texture* picture);

  TextureCache& cache_;
  WebTextMeasurer measurer_;
  LabelCanvases labels_;
  std::unordered_map<Texture*, int> handles_;
  float frameWidth_ = 0, frameHeight_ = 0;  // canvas pixels
};

}  // namespace engine::web
