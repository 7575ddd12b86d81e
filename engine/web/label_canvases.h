#pragma once
// Label texts rendered onto canvases of the page, for the engine's label
// cache: the fill over its outline, set into the label's box when it has one.
#include <cstdint>

#include "engine/label.h"
#include "engine/label_cache.h"
#include "engine/label_look.h"

namespace engine::web {

class LabelCanvases {
 public:
  struct Picture {
    int canvas = 0;
    int width = 0;
  };

  Picture paint(const Label& label, const LabelLook& look, float pixelsPerPoint);
  void drop(Picture& picture);
  static intptr_t handleOf(const Picture& p) { return p.canvas; }
  static int widthOf(const Picture& p) { return p.width; }
};

using LabelCacheWeb = LabelCache<LabelCanvases>;

}  // namespace engine::web
