#pragma once
// Food motifs shared by the kitchen pictures, the order icons and the shop.
#include <cairo.h>

#include "assets/generator/paint.h"

namespace fryvale::art {

// Colour of a patty or sausage at cooking stage 1 (raw) .. 5, 6 = burnt.
Color meatColor(int stage);

// Patty seen at three-quarter view inside a box of w x h at (x, y).
void patty(cairo_t* cr, double x, double y, double w, double h, int quality, int stage);
void sausage(cairo_t* cr, double x, double y, double w, double h, int quality, int stage);

// Burger parts; quality 1..3 picks plain, sesame and glossy brioche buns.
void bunBottom(cairo_t* cr, double x, double y, double w, double h, int quality);
void bunTop(cairo_t* cr, double x, double y, double w, double h, int quality);
void pattyLayer(cairo_t* cr, double x, double y, double w, double h, int quality);
void lettuceLayer(cairo_t* cr, double x, double y, double w, double h, int quality);
void tomatoLayer(cairo_t* cr, double x, double y, double w, double h, int quality);
// A whole burger standing on its bottom at (cx, bottom), w wide.
void burger(cairo_t* cr, double cx, double bottom, double w, int quality, bool tomato,
            bool lettuce);
void hotdogBun(cairo_t* cr, double x, double y, double w, double h, int quality);
void ketchupLine(cairo_t* cr, double x, double y, double w, double h);
void hotdog(cairo_t* cr, double cx, double cy, double w, int quality, bool ketchup);

void friesPortion(cairo_t* cr, double x, double y, double w, double h, int quality);
void cupcake(cairo_t* cr, double x, double y, double w, double h, int quality);
enum class GlassPart { Back, Liquid, Front, Full };
void colaGlass(cairo_t* cr, double x, double y, double w, double h, int quality, GlassPart part);
void lettuceLeaf(cairo_t* cr, double cx, double cy, double w, double h, double angle);
void tomatoSlice(cairo_t* cr, double cx, double cy, double r);

}  // namespace fryvale::art
