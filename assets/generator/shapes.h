#pragma once
// Shared small motifs: coins, stars, arrows, glints.
#include <cairo.h>

#include "assets/generator/paint.h"

namespace fryvale::art {

void coin(cairo_t* cr, double cx, double cy, double r);
void starMark(cairo_t* cr, double cx, double cy, double r, bool lit);
// Arrow pointing right (direction +1) or left (-1), centred.
void arrow(cairo_t* cr, double cx, double cy, double size, int direction, const Color& fill);
void glint(cairo_t* cr, double cx, double cy, double r, const Color& c);
void house(cairo_t* cr, double cx, double cy, double size, const Color& fill);
void reloadSign(cairo_t* cr, double cx, double cy, double r, const Color& fill);
void musicNote(cairo_t* cr, double cx, double cy, double size, const Color& fill);
void padlock(cairo_t* cr, double cx, double cy, double size);
// The title screen's warm sky: a radial glow from (cx, cy) with pale rays,
// filling the rectangle (0, 0, w, h).
void sunburst(cairo_t* cr, double w, double h, double cx, double cy);
// Text with a vertical gradient fill and a thick outline, for logos and headings.
void gradientText(cairo_t* cr, const char* s, double cx, double cy, double size, const Color& top,
                  const Color& bottom, double outline, bool condensed = false);

}  // namespace fryvale::art
