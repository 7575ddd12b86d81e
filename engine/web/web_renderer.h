#pragma once
// Draws the director's scene on the page's Canvas 2D: TreeDrawer makes the
// frame's draw list, as on the desktop, and each item becomes one call into
// the page; the fade veil over the top, letterboxed into the page at the
// device's pixel density.
#include <unordered_map>

#include "engine/backend.h"
#include "engine/draw_list.h"
#include "engine/math.h"
#include "engine/tree_drawer.h"
#include "engine/web/label_canvases.h"
#include "engine/web/web_text_measurer.h"

namespace engine {
class Texture;
class TextureCache;
}  // namespace engine

namespace engine::web {

class WebRenderer : public Renderer {
 public:
  explicit WebRenderer(TextureCache& pictures);
  ~WebRenderer() override;
  WebRenderer(const WebRenderer&) = delete;
  WebRenderer& operator=(const WebRenderer&) = delete;

  void drawFrame(Director& director) override;
  TextMeasurer& textMeasurer() { return measurer_; }

 private:
  void drawItem(const DrawItem& item);
  // 0 for a plain square; loads the picture on first use.
  int handleFor(Texture* picture);

  TextureCache& cache_;
  WebTextMeasurer measurer_;
  LabelCacheWeb labels_{LabelCanvases{}};
  TreeDrawer drawer_;
  DrawList list_;
  std::unordered_map<Texture*, int> handles_;
  std::vector<float> poly_;
};

}  // namespace engine::web
