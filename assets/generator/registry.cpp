/*
 * Looks up the drawing for a picture's family in a table filled on first use, then runs it under a
 * transform that centres and scales the picture.
 */
#include "assets/generator/registry.h"

#include <cstdio>

namespace fryvale::art {

const Drawing* Registry::find(const std::string& family) const {
  auto it = drawings_.find(family);
  return it == drawings_.end() ? nullptr : &it->second;
}

const Registry& registry() {
  static const Registry r = [] {
    Registry reg;
    addMenuDrawings(reg);
    addHudDrawings(reg);
    addSceneryDrawings(reg);
    addOrderDrawings(reg);
    addFoodDrawings(reg);
    addStationDrawings(reg);
    addGrillDrawings(reg);
    addShopDrawings(reg);
    return reg;
  }();
  return r;
}

void drawPicture(cairo_t* cr, const std::string& name, double cx, double cy, double scale) {
  const assets::Picture* p = assets::findPicture(name);
  if (!p) {
    std::fprintf(stderr, "drawPicture: %s is not in the catalogue\n", name.c_str());
    return;
  }
  const Drawing* d = registry().find(p->family);
  if (!d) return;
  cairo_save(cr);
  // The translation comes before the scale so the offset stays in the caller's units: a 100 x 60
  // picture at scale 0.5 centred on (200, 100) starts at (175, 85).
  cairo_translate(cr, cx - p->width * scale / 2, cy - p->height * scale / 2);
  cairo_scale(cr, scale, scale);
  (*d)(cr, p->width, p->height, p->first, p->second);
  cairo_restore(cr);
}

}  // namespace fryvale::art
