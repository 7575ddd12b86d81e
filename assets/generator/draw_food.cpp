// Food pictures and the order bubble with its item icons.
#include <algorithm>
#include <cmath>

#include "assets/generator/food.h"
#include "assets/generator/registry.h"
#include "assets/generator/shapes.h"

namespace fryvale::art {
using namespace palette;
namespace {

// Draws the thought bubble, the patience bar and the food pictures, with y running down from the
// top left. Each drawing takes the context, the picture's width and height and two whole numbers,
// which mean quality and variant or stage where they are used at all. The food shapes themselves
// live in shared helpers, and the functions here mostly choose their size, place and options.
// Nothing is kept between calls. The two functions at the end file every drawing under its name in
// the registry, through small lambdas where the helper takes its arguments in another order.
void thoughtBubble(cairo_t* cr, double w, double h, int, int) {
  double lw = 3;
  // Tail puffs lead down to the customer on the right.
  ellipse(cr, w - 14, h - 26, 9, 8);
  fillOutline(cr, white, lw * 0.8);
  ellipse(cr, w - 6, h - 8, 5, 4.5);
  fillOutline(cr, white, lw * 0.7);
  // Cloud: a rounded body with scalloped edges.
  double x0 = 4, y0 = 8, x1 = w - 16, y1 = h - 8;
  cairo_new_path(cr);
  const int bumpsX = 3, bumpsY = 5;
  auto bump = [&](double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); };
  // The ends are included, so three gaps give four circles along the top and four along the
  // bottom. The first and last sit at the corners, where the side loop below puts its own circles
  // too.
  for (int i = 0; i <= bumpsX; ++i) {
    double x = x0 + 14 + (x1 - x0 - 28) * i / bumpsX;
    bump(x, y0 + 14, 16);
    bump(x, y1 - 14, 16);
  }
  for (int j = 0; j <= bumpsY; ++j) {
    double y = y0 + 14 + (y1 - y0 - 28) * j / bumpsY;
    bump(x0 + 14, y, 15);
    bump(x1 - 14, y, 15);
  }
  // The whole ring of circles is stroked first and then filled. The fill hides the inner half of
  // the 6 point line and the arcs where circles cross, so only a 3 point outer edge is left.
  // Filling first would leave those arcs showing inside the cloud.
  cairo_set_line_width(cr, lw * 2);
  setColor(cr, outline.alpha(0.9));
  cairo_stroke_preserve(cr);
  setColor(cr, white);
  cairo_fill(cr);
  // Covers the middle, which the ring of circles leaves open.
  roundedRect(cr, x0 + 6, y0 + 6, x1 - x0 - 12, y1 - y0 - 12, 18);
  setColor(cr, white);
  cairo_fill(cr);
  roundedRect(cr, x0 + 10, y0 + 12, x1 - x0 - 20, y1 - y0 - 24, 14);
  setColor(cr, Color::hex(0xFFF6E4));
  cairo_fill(cr);
}

void patienceBack(cairo_t* cr, double w, double h, int, int) {
  roundedRect(cr, 1.5, 1.5, w - 3, h - 3, (w - 3) / 2);
  fillVertical(cr, Color::hex(0x5A3420), Color::hex(0x3A2014), 0, h, 2.5);
  ellipse(cr, w / 2, h - w / 2, w * 0.2, w * 0.2);
  setColor(cr, Color{1, 1, 1, 0.15});
  cairo_fill(cr);
}

void patienceFill(cairo_t* cr, double w, double h, int, int) {
  // Red at the bottom, green at the top: a full bar shows every colour, an
  // almost empty one only red.
  roundedRect(cr, 1, 1, w - 2, h - 2, (w - 2) / 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.8, 0.3);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 1.0, 0.83, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.92, 0.25, 0.17);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  strokeLine(cr, w * 0.35, 6, w * 0.35, h - 6, Color{1, 1, 1, 0.4}, w * 0.22);
}

void burgerIcon(cairo_t* cr, double w, double h, int quality, int variant) {
  // Variant 2 adds tomato, 3 adds lettuce and 4 adds both; other values give a plain burger.
  bool tomato = variant == 2 || variant == 4;
  bool lettuce = variant == 3 || variant == 4;
  shadow(cr, w / 2, h - 3, w * 0.4, 3, 0.2);
  // Stretched a little upwards so the fillings read at phone size, and as
  // wide as the picture allows with the whole stack inside it.
  const double stretch = 1.12;
  // Height of the stack as a share of the burger's width: 43.84 / 64 = 0.685 when plain, 60.04 /
  // 64 = 0.938 with both extras. It has to follow the layer heights that the burger helper draws.
  double stack = (43.84 + (lettuce ? 8.4 : 0) + (tomato ? 7.8 : 0)) / 64.0;
  // Takes the tighter of two limits. In an 80 x 80 picture with both extras, the width allows 74
  // but the height only 75 / (0.938 x 1.12) = 71.4, so 71.4 is used.
  double bw = std::min(w - 6, (h - 5) / (stack * stretch));
  cairo_save(cr);
  // The origin moves to the burger's base before the scaling, so the stretch grows upwards from
  // there and the base stays 2 points above the picture's bottom.
  cairo_translate(cr, 0, h - 2);
  cairo_scale(cr, 1, stretch);
  burger(cr, w / 2, 0, bw, quality, tomato, lettuce);
  cairo_restore(cr);
}

void hotdogIcon(cairo_t* cr, double w, double h, int quality, int variant) {
  shadow(cr, w / 2, h - 3, w * 0.42, 3, 0.2);
  hotdog(cr, w / 2, h * 0.45, w * 0.96, quality, variant == 2);
}

}  // namespace

// The cola, fries and cupcake entries ignore the last number, so they look the same for every
// variant.
void addOrderDrawings(Registry& r) {
  r.add("thought_bubble", thoughtBubble);
  r.add("patience_back", patienceBack);
  r.add("patience_fill", patienceFill);
  r.add("burger_icon", burgerIcon);
  r.add("hotdog_icon", hotdogIcon);
  r.add("cola_icon", [](cairo_t* cr, double w, double h, int q, int) {
    colaGlass(cr, 0, 0, w, h, q, GlassPart::Full);
  });
  r.add("fries_icon", [](cairo_t* cr, double w, double h, int q, int) {
    friesPortion(cr, 0, 0, w, h, q);
  });
  r.add("cupcake", [](cairo_t* cr, double w, double h, int q, int) { cupcake(cr, 0, 0, w, h, q); });
}

void addFoodDrawings(Registry& r) {
  r.add("patty", [](cairo_t* cr, double w, double h, int q, int stage) {
    patty(cr, 0, 0, w, h, q, stage);
  });
  r.add("sausage", [](cairo_t* cr, double w, double h, int q, int stage) {
    sausage(cr, 0, 0, w, h, q, stage);
  });
  r.add("bun_bottom", [](cairo_t* cr, double w, double h, int q, int) { bunBottom(cr, 0, 0, w, h, q); });
  r.add("bun_top", [](cairo_t* cr, double w, double h, int q, int) { bunTop(cr, 0, 0, w, h, q); });
  r.add("patty_layer", [](cairo_t* cr, double w, double h, int q, int) { pattyLayer(cr, 0, 0, w, h, q); });
  r.add("lettuce_layer", [](cairo_t* cr, double w, double h, int q, int) {
    lettuceLayer(cr, 0, 0, w, h, q);
  });
  r.add("tomato_layer", [](cairo_t* cr, double w, double h, int q, int) {
    tomatoLayer(cr, 0, 0, w, h, q);
  });
  r.add("hotdog_bun", [](cairo_t* cr, double w, double h, int q, int) { hotdogBun(cr, 0, 0, w, h, q); });
  // The stage is fixed at 4 here, so this layer does not change with the number passed in, unlike
  // the plain sausage above.
  r.add("sausage_layer", [](cairo_t* cr, double w, double h, int q, int) {
    sausage(cr, 0, 0, w, h, q, 4);
  });
  r.add("ketchup_layer", [](cairo_t* cr, double w, double h, int, int) { ketchupLine(cr, 0, 0, w, h); });
  r.add("fries_portion", [](cairo_t* cr, double w, double h, int q, int) {
    friesPortion(cr, 0, 0, w, h, q);
  });
  r.add("fries_held", [](cairo_t* cr, double w, double h, int q, int) {
    friesPortion(cr, 0, 0, w, h, q);
  });
  // Back, liquid and front are drawn in the same box, so pictures of equal size line up when laid
  // over each other in that order.
  r.add("glass_back", [](cairo_t* cr, double w, double h, int q, int) {
    colaGlass(cr, 0, 0, w, h, q, GlassPart::Back);
  });
  r.add("glass_liquid", [](cairo_t* cr, double w, double h, int q, int) {
    colaGlass(cr, 0, 0, w, h, q, GlassPart::Liquid);
  });
  r.add("glass_front", [](cairo_t* cr, double w, double h, int q, int) {
    colaGlass(cr, 0, 0, w, h, q, GlassPart::Front);
  });
  r.add("glass_full", [](cairo_t* cr, double w, double h, int q, int) {
    colaGlass(cr, 0, 0, w, h, q, GlassPart::Full);
  });
  r.add("lettuce_held", [](cairo_t* cr, double w, double h, int, int) {
    lettuceLeaf(cr, w / 2, h / 2, w - 6, h - 6, -0.1);
  });
  r.add("tomato_held", [](cairo_t* cr, double w, double h, int, int) {
    tomatoSlice(cr, w * 0.36, h * 0.5, h * 0.4);
    tomatoSlice(cr, w * 0.62, h * 0.45, h * 0.4);
  });
}

}  // namespace fryvale::art
