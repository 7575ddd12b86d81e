/*
 * Builds small motifs as cairo paths and paints them in layers from back to front, so the order of
 * the calls decides what shows. Most measurements are fractions of the radius or size passed in,
 * which lets one motif serve both tiny and large pictures. Only glint and gradientText save and
 * restore the cairo state; the others leave their last colour and line settings behind for the
 * caller to replace.
 */
#include "assets/generator/shapes.h"

#include <cmath>

namespace fryvale::art {
using namespace palette;

void coin(cairo_t* cr, double cx, double cy, double r) {
  double lw = lineFor(r * 2);
  // The dark disc sits lower than the face painted over it, so it shows as the coin's thickness:
  // its bottom is at 1.08r, the face's at 0.92r.
  ellipse(cr, cx, cy + r * 0.08, r - lw / 2, r - lw / 2);
  fillOutline(cr, goldDark, lw);
  ellipse(cr, cx, cy - r * 0.02, r - lw / 2, r * 0.94 - lw / 2);
  fillRadial(cr, Color::hex(0xFFE680), gold, cx, cy, r, lw);
  ellipse(cr, cx, cy, r * 0.68, r * 0.64);
  setColor(cr, goldDark.alpha(0.55));
  cairo_set_line_width(cr, std::max(1.0, r * 0.08));
  cairo_stroke(cr);
  star(cr, cx, cy, r * 0.42, r * 0.18);
  setColor(cr, Color::hex(0xFFF2B0));
  cairo_fill_preserve(cr);
  setColor(cr, goldDark.alpha(0.7));
  cairo_set_line_width(cr, std::max(0.8, r * 0.05));
  cairo_stroke(cr);
  gloss(cr, cx - r * 0.2, cy - r * 0.45, r * 0.45, r * 0.2, 0.6);
}

void starMark(cairo_t* cr, double cx, double cy, double r, bool lit) {
  double lw = lineFor(r * 2) * 1.1;
  // Both states share this silhouette, so a star keeps its shape and place when it lights up. The
  // radius gives up half the outline width because the stroke is centred on the path.
  star(cr, cx, cy + r * 0.04, r - lw / 2, (r - lw / 2) * 0.48);
  if (lit) {
    fillVertical(cr, Color::hex(0xFFE13D), Color::hex(0xF59200), cy - r, cy + r, lw);
    star(cr, cx, cy + r * 0.04, r * 0.55, r * 0.26);
    setColor(cr, Color::hex(0xFFF3A0, 0.45));
    cairo_fill(cr);
    gloss(cr, cx - r * 0.15, cy - r * 0.35, r * 0.3, r * 0.16, 0.7);
  } else {
    fillVertical(cr, Color::hex(0x7A5238), Color::hex(0x5A3A26), cy - r, cy + r, lw);
    star(cr, cx, cy + r * 0.1, r * 0.6, r * 0.29);
    setColor(cr, ink.alpha(0.3));
    cairo_fill(cr);
  }
}

void arrow(cairo_t* cr, double cx, double cy, double size, int direction, const Color& fill) {
  // Direction multiplies only the x offsets, so -1 mirrors the arrow. At size 100 the tip lies
  // 47.5 to the right for +1 and 47.5 to the left for -1; 0 would flatten it to a line.
  double d = direction;
  double h = size / 2;
  cairo_move_to(cr, cx - d * h * 0.9, cy - h * 0.3);
  cairo_line_to(cr, cx + d * h * 0.05, cy - h * 0.3);
  cairo_line_to(cr, cx + d * h * 0.05, cy - h * 0.8);
  cairo_line_to(cr, cx + d * h * 0.95, cy);
  cairo_line_to(cr, cx + d * h * 0.05, cy + h * 0.8);
  cairo_line_to(cr, cx + d * h * 0.05, cy + h * 0.3);
  cairo_line_to(cr, cx - d * h * 0.9, cy + h * 0.3);
  cairo_close_path(cr);
  fillOutline(cr, fill, lineFor(size) * 1.2);
}

void glint(cairo_t* cr, double cx, double cy, double r, const Color& c) {
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  // The halo uses fixed opacities and ignores c.a, while the star's mixed colour below does take
  // in c.a.
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  star(cr, cx, cy, r, r * 0.16, 4, -90);
  setColor(cr, Color{1, 1, 1, 0.95}.mix(c, 0.3));
  cairo_fill(cr);
  cairo_restore(cr);
}

void house(cairo_t* cr, double cx, double cy, double size, const Color& fill) {
  double s = size / 2;
  double lw = lineFor(size) * 1.2;
  // One closed outline, clockwise from the roof peak. The doorway is a notch in it, so the
  // background shows through; at size 100 it is 20 wide and 25 high.
  cairo_move_to(cr, cx, cy - s);
  cairo_line_to(cr, cx + s, cy - s * 0.05);
  cairo_line_to(cr, cx + s * 0.7, cy - s * 0.05);
  cairo_line_to(cr, cx + s * 0.7, cy + s * 0.85);
  cairo_line_to(cr, cx + s * 0.2, cy + s * 0.85);
  cairo_line_to(cr, cx + s * 0.2, cy + s * 0.35);
  cairo_line_to(cr, cx - s * 0.2, cy + s * 0.35);
  cairo_line_to(cr, cx - s * 0.2, cy + s * 0.85);
  cairo_line_to(cr, cx - s * 0.7, cy + s * 0.85);
  cairo_line_to(cr, cx - s * 0.7, cy - s * 0.05);
  cairo_line_to(cr, cx - s, cy - s * 0.05);
  cairo_close_path(cr);
  fillOutline(cr, fill, lw);
}

void reloadSign(cairo_t* cr, double cx, double cy, double r, const Color& fill) {
  double lw = lineFor(r * 2) * 1.2;
  double w = r * 0.34;
  // Without a fresh path, the arc would be joined by a line to any point left over from earlier
  // drawing.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, -M_PI * 0.35, M_PI * 1.45);
  // Running the inner arc backwards closes the two arcs into one band. It sweeps from -63 to 261
  // degrees, leaving a 36 degree gap at the top.
  cairo_arc_negative(cr, cx, cy, r - w, M_PI * 1.45, -M_PI * 0.35);
  cairo_close_path(cr);
  fillOutline(cr, fill, lw);
  double a = -M_PI * 0.35;
  // The arrowhead is placed from the middle of the band at its starting end: for r = 100 the band
  // is 34 wide, so the point lies 83 from the centre.
  double mx = cx + (r - w / 2) * std::cos(a), my = cy + (r - w / 2) * std::sin(a);
  cairo_move_to(cr, mx - w * 1.3 * std::sin(a) * 0 + w * 1.2, my - w * 0.2);
  cairo_line_to(cr, mx - w * 1.1, my - w * 1.0);
  cairo_line_to(cr, mx - w * 0.6, my + w * 1.2);
  cairo_close_path(cr);
  fillOutline(cr, fill, lw);
}

void musicNote(cairo_t* cr, double cx, double cy, double size, const Color& fill) {
  double s = size / 2;
  double lw = lineFor(size) * 1.1;
  ellipse(cr, cx - s * 0.45, cy + s * 0.55, s * 0.32, s * 0.24);
  fillOutline(cr, fill, lw);
  ellipse(cr, cx + s * 0.45, cy + s * 0.4, s * 0.32, s * 0.24);
  fillOutline(cr, fill, lw);
  // Stems and beam form one shape, painted after the heads. Each stem ends at its head's centre
  // height, which hides the join.
  cairo_move_to(cr, cx - s * 0.2, cy + s * 0.55);
  cairo_line_to(cr, cx - s * 0.2, cy - s * 0.6);
  cairo_line_to(cr, cx + s * 0.72, cy - s * 0.8);
  cairo_line_to(cr, cx + s * 0.72, cy + s * 0.4);
  cairo_line_to(cr, cx + s * 0.56, cy + s * 0.4);
  cairo_line_to(cr, cx + s * 0.56, cy - s * 0.42);
  cairo_line_to(cr, cx - s * 0.04, cy - s * 0.3);
  cairo_line_to(cr, cx - s * 0.04, cy + s * 0.55);
  cairo_close_path(cr);
  fillOutline(cr, fill, lw);
}

void padlock(cairo_t* cr, double cx, double cy, double size) {
  double s = size / 2;
  double lw = lineFor(size) * 1.2;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - s * 0.15, s * 0.45, M_PI, 2 * M_PI);
  setColor(cr, outline);
  cairo_set_line_width(cr, s * 0.26 + lw);
  cairo_stroke(cr);
  // Stroking consumed the path, so the arc is built again. The narrower steel stroke leaves the
  // dark one visible as a border, and the body painted next covers the shackle's ends.
  cairo_arc(cr, cx, cy - s * 0.15, s * 0.45, M_PI, 2 * M_PI);
  setColor(cr, steel);
  cairo_set_line_width(cr, s * 0.2);
  cairo_stroke(cr);
  roundedRect(cr, cx - s * 0.7, cy - s * 0.2, s * 1.4, s * 1.05, s * 0.2);
  fillVertical(cr, gold.lighter(0.2), goldDark, cy - s * 0.2, cy + s * 0.85, lw);
  ellipse(cr, cx, cy + s * 0.22, s * 0.14, s * 0.14);
  setColor(cr, outline);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - s * 0.05, cy + s * 0.25, s * 0.1, s * 0.3);
  cairo_fill(cr);
}

void gradientText(cairo_t* cr, const char* s, double cx, double cy, double size, const Color& top,
                  const Color& bottom, double outlineWidth, bool condensed) {
  cairo_save(cr);
  cairo_select_font_face(cr, condensed ? "DejaVu Sans Condensed" : "DejaVu Sans",
                         CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext, caps;
  cairo_text_extents(cr, s, &ext);
  cairo_text_extents(cr, "H", &caps);
  // Width comes from the string but height from a capital H, so captions with and without
  // descenders share a baseline. With a bearing of 2 and a width of 100, cx = 200 gives x = 148.
  double x = cx - (ext.x_bearing + ext.width / 2), y = cy + caps.height / 2;
  // Thick dark rim, then a drop edge, then the gradient face.
  cairo_move_to(cr, x, y + size * 0.06);
  cairo_text_path(cr, s);
  setColor(cr, outline);
  // A stroke is centred on the glyph edge, so doubling the width leaves outlineWidth outside; the
  // face painted last hides the inner half.
  cairo_set_line_width(cr, outlineWidth * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s);
  cairo_set_line_width(cr, outlineWidth * 2);
  cairo_stroke_preserve(cr);
  // The gradient spans cap top to baseline; descenders below it keep the bottom colour.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y - caps.height, 0, y);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void sunburst(cairo_t* cr, double w, double h, double cx, double cy) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 20, cx, cy, w * 0.75);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.93, 0.62);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.58, 0.24);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const int rays = 24;
  // Stepping by two fills every other 15 degree slice, giving 12 rays: i = 2 covers 30 to 45
  // degrees. They gather in one path and are filled together after the loop.
  for (int i = 0; i < rays; i += 2) {
    double a0 = 2 * M_PI * i / rays, a1 = 2 * M_PI * (i + 1) / rays;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 2000 * std::cos(a0), cy + 2000 * std::sin(a0));
    cairo_line_to(cr, cx + 2000 * std::cos(a1), cy + 2000 * std::sin(a1));
    cairo_close_path(cr);
  }
  setColor(cr, Color{1, 1, 0.85, 0.16});
  cairo_fill(cr);
}

}  // namespace fryvale::art
