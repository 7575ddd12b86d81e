/*
 * Keeps a page handle for each texture drawn and turns the frame's draw list into calls to the
 * page. drawFrame begins the frame, has the drawer fill the list, sends the items in list order,
 * then lays the veil over them and ends the frame. The texture cache's drop callback releases
 * handles, so the map does not outlive its textures.
 */
#include "engine/web/web_renderer.h"

#include <utility>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/texture_cache.h"
#include "engine/web/web_calls.h"

namespace engine::web {

// The map is keyed by address. Without this erase, a new texture at a dropped one's address would
// be drawn with the old picture.
WebRenderer::WebRenderer(TextureCache& pictures) : cache_(pictures) {
  cache_.onDrop = [this](Texture& t) {
    auto it = handles_.find(&t);
    if (it == handles_.end()) return;
    fv_drop(it->second);
    handles_.erase(it);
  };
}

// The callback holds this object's address, so it is cleared before the object goes.
WebRenderer::~WebRenderer() {
  cache_.onDrop = nullptr;
  for (auto& [picture, handle] : handles_) fv_drop(handle);
}

// Whatever the page answers is remembered, 0 included, so a picture is asked for once until its
// texture is dropped.
int WebRenderer::handleFor(Texture* picture) {
  if (picture == nullptr) return 0;
  auto it = handles_.find(picture);
  if (it != handles_.end()) return it->second;
  int handle = fv_picture(picture->path().c_str(), picture->name().c_str());
  handles_.emplace(picture, handle);
  return handle;
}

void WebRenderer::drawFrame(Director& director) {
  Size frame = director.winSize();
  float scale = fv_begin_frame(frame.width, frame.height);
  // With scale 2 and a frame 768 high, y 768 maps to pixel row 0 and y 0 to row 1536.
  if (Scene* scene = director.sceneToDraw()) {
    // Game points (y up) to canvas pixels (y down).
    drawer_.draw(*scene, Affine{scale, 0, 0, -scale, 0, frame.height * scale},
                 Size(frame.width * scale, frame.height * scale), labels_, list_);
  } else {
    // Without this the last scene's items would be drawn again.
    list_.clear();
  }
  for (const DrawItem& item : list_.items()) drawItem(item);
  float veil = director.veilAlpha();
  if (veil > 0) fv_veil(veil);
  labels_.endFrame();
  fv_end_frame();
}

void WebRenderer::drawItem(const DrawItem& item) {
  int handle = item.source == DrawSource::Text      ? static_cast<int>(item.text)
               : item.source == DrawSource::Picture ? handleFor(item.picture)
                                                    : 0;
  // The flip mirrors y within the rectangle: from 10 to 30, the sum is 40, so 30 goes to 10 and 10
  // to 30.
  const Rect& l = item.local;
  // The canvas draws with y down from the rectangle's top edge.
  Affine map = item.toPixel * Affine{1, 0, 0, -1, 0, l.minY() + l.maxY()};
  const float m[6] = {map.a, map.b, map.c, map.d, map.tx, map.ty};
  const DrawColour& c = item.colour;
  if (!item.isFan()) {
    const DrawPart& p = item.part;
    fv_draw(handle, item.density, m, p.u0, p.v0, p.u1, p.v1, l.minX(), l.minY(), l.size.width, l.size.height, c.r,
            c.g, c.b, c.a, item.blend == DrawBlend::Additive ? 1 : 0);
    return;
  }
  // The fan's outline is the clip the whole picture is drawn through (a
  // fan's rectangle starts at its space's origin).
  poly_.clear();
  // Fan points of the list lie in one shared array; each gets the same flip as the map, or the
  // clip would be upside down.
  for (uint32_t i = 0; i < item.fanPoints; ++i) {
    Vec2 p = list_.fan()[item.firstFanPoint + i];
    poly_.push_back(p.x);
    poly_.push_back(l.minY() + l.maxY() - p.y);
  }
  fv_draw_clipped(handle, item.density, m, poly_.data(), static_cast<int>(poly_.size()), l.size.width,
                  l.size.height, c.r, c.g, c.b, c.a);
}

}  // namespace engine::web
