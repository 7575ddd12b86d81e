#pragma once
// Which drawing makes which family of pictures. A drawing paints one picture
// of size w x h (points, origin top left) for the numbers in its name.
#include <cairo.h>

#include <functional>
#include <map>
#include <string>

#include "assets/catalog/catalog.h"

namespace fryvale::art {

using Drawing = std::function<void(cairo_t* cr, double w, double h, int first, int second)>;

class Registry {
 public:
  void add(const std::string& family, Drawing d) { drawings_[family] = std::move(d); }
  const Drawing* find(const std::string& family) const;

 private:
  std::map<std::string, Drawing> drawings_;
};

// The registry with every area's drawings.
const Registry& registry();

// Paints a catalogued picture with its centre at (cx, cy), scaled; used to
// build shop cards and scenes out of the kitchen's own pictures.
void drawPicture(cairo_t* cr, const std::string& name, double cx, double cy, double scale = 1.0);

// Each area registers its drawings.
void addMenuDrawings(Registry& r);
void addHudDrawings(Registry& r);
void addSceneryDrawings(Registry& r);
void addOrderDrawings(Registry& r);
void addFoodDrawings(Registry& r);
void addStationDrawings(Registry& r);
void addGrillDrawings(Registry& r);
void addShopDrawings(Registry& r);

}  // namespace fryvale::art
