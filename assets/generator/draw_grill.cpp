// Pans, griddles, the food warmer, raw-food trays, smoke and the fry machine.
#include <cmath>

#include "assets/generator/food.h"
#include "assets/generator/registry.h"
#include "assets/generator/shapes.h"

namespace fryvale::art {
using namespace palette;
namespace {

// Draws the cooking equipment: pans, warmer, raw-food trays, steam, smoke and the fry machine. The
// pans and the warmer scale their parts from the picture's width, while the fry machine uses fixed
// points and ignores the size it is given. The first whole number is the equipment set, the food
// quality or the animation frame, depending on the drawing. The machine is split into a back, two
// belt overlays and a front, which all take their positions from the same two chute constants and
// so line up when stacked in that order. The function at the end registers every picture by name.
Color panMetal(int set) {
  return set == 1 ? Color::hex(0x4A4A52) : set == 2 ? Color::hex(0xC8362A) : Color::hex(0xD8843A);
}

// Frying pan at three-quarter view. Its cooking surface is centred 5 points
// left of and 8 points above the picture centre (scaled), where the kitchen
// puts the patty.
void burgerPan(cairo_t* cr, double w, double h, int set, int) {
  // The pan is designed 100 points wide and this factor scales its parts. The height only sets
  // where the centre lies, so a picture with other proportions moves the pan but does not distort
  // it.
  double s = w / 100.0;
  double cx = w / 2 - 5 * s, cy = h / 2 - 8 * s;
  double lw = lineFor(w);
  Color metal = panMetal(set);
  shadow(cr, cx + 4 * s, cy + 22 * s, 44 * s, 12 * s, 0.35);
  // Handle.
  cairo_move_to(cr, cx + 36 * s, cy + 8 * s);
  cairo_line_to(cr, w - 3 * s, cy + 24 * s);
  setColor(cr, outline);
  cairo_set_line_width(cr, 11 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The same handle again, 7 wide over the dark 11, which leaves a rim of 2 on each side. The
  // round line ends set above still apply. The handle comes before the body, so the pan's wall
  // covers its inner end.
  cairo_move_to(cr, cx + 40 * s, cy + 10 * s);
  cairo_line_to(cr, w - 3 * s, cy + 24 * s);
  setColor(cr, set == 3 ? woodDark : Color::hex(0x2A2A2E));
  cairo_set_line_width(cr, 7 * s);
  cairo_stroke(cr);
  // Body: outer wall, then the cooking surface.
  ellipse(cr, cx, cy + 7 * s, 42 * s, 24 * s);
  fillVertical(cr, metal.lighter(0.15), metal.darker(0.35), cy - 17 * s, cy + 31 * s, lw);
  // The cooking surface sits 7 higher than the wall's ellipse and is slightly smaller. Its front
  // edge ends at cy + 22 and the wall's at cy + 31, so a strip of wall 9 deep stays visible and
  // gives the pan its depth.
  ellipse(cr, cx, cy, 41 * s, 22 * s);
  fillVertical(cr, metal.lighter(0.35), metal, cy - 22 * s, cy + 22 * s, lw);
  ellipse(cr, cx, cy + 1.5 * s, 35 * s, 17.5 * s);
  Color inner = set == 1 ? Color::hex(0x2E2E34) : set == 2 ? Color::hex(0x3A3A40) : Color::hex(0x4A4440);
  fillRadial(cr, inner.lighter(0.25), inner, cx, cy, 36 * s, lw * 0.6);
  gloss(cr, cx - 12 * s, cy - 6 * s, 14 * s, 5 * s, set == 3 ? 0.4 : 0.2);
  // The fills above have used up the path, so the rim is laid out again to receive its light gold
  // line.
  if (set == 3) {
    ellipse(cr, cx, cy, 41 * s, 22 * s);
    setColor(cr, Color::hex(0xFFE0A0, 0.9));
    cairo_set_line_width(cr, 1.5 * s);
    cairo_stroke(cr);
  }
}

// Flat griddle with ridges; the sausage lies 2 points left of and 5 above the centre.
void hotdogPan(cairo_t* cr, double w, double h, int set, int) {
  double s = w / 100.0;
  double cx = w / 2 - 2 * s, cy = h / 2 - 5 * s;
  double lw = lineFor(w);
  Color metal = set == 1 ? steelDark : set == 2 ? Color::hex(0x3A3A42) : Color::hex(0x5A4A3A);
  Color trim = set == 1 ? steel : set == 2 ? tomato : gold;
  shadow(cr, cx, cy + 20 * s, 46 * s, 9 * s, 0.35);
  // Outline of the top, narrower at the back (38 each side) than at the front (46). The inset
  // moves the sides by its full amount and the back and front edges by half of it, so the same
  // shape serves as the full top and as the smaller area for the ridges.
  auto top = [&](double inset) {
    cairo_move_to(cr, cx - 38 * s + inset, cy - 14 * s + inset * 0.5);
    cairo_line_to(cr, cx + 38 * s - inset, cy - 14 * s + inset * 0.5);
    cairo_line_to(cr, cx + 46 * s - inset, cy + 14 * s - inset * 0.5);
    cairo_line_to(cr, cx - 46 * s + inset, cy + 14 * s - inset * 0.5);
    cairo_close_path(cr);
  };
  cairo_rectangle(cr, cx - 46 * s, cy + 14 * s, 92 * s, 9 * s);
  fillVertical(cr, trim, trim.darker(0.3), cy + 14 * s, cy + 23 * s, lw);
  top(0);
  fillVertical(cr, metal.lighter(0.2), metal.darker(0.2), cy - 14 * s, cy + 14 * s, lw);
  // The ridges run the full depth of the top, and the clip trims them to the inset shape. The
  // restore below must come before the side handles, or they would be cut off by the same clip.
  cairo_save(cr);
  top(4 * s);
  cairo_clip(cr);
  // Eleven ridges, 8 apart. Each is a dark line with a thinner light one just to its right, and
  // both lean the same way.
  for (int i = -5; i <= 5; ++i) {
    double x = cx + i * 8 * s;
    strokeLine(cr, x - 3 * s, cy - 14 * s, x + 3 * s, cy + 14 * s, Color{0, 0, 0, 0.3}, 2.2 * s);
    strokeLine(cr, x - 2 * s, cy - 14 * s, x + 4 * s, cy + 14 * s, Color{1, 1, 1, 0.18}, 1 * s);
  }
  cairo_restore(cr);
  // The step of 2 skips zero, so this runs once for the left handle and once for the right.
  for (int side = -1; side <= 1; side += 2) {
    roundedRect(cr, cx + side * 50 * s - 4 * s, cy + 2 * s, 8 * s, 12 * s, 3 * s);
    fillOutline(cr, Color::hex(0x2A2A2E), lw * 0.8);
  }
}

// Warmer compartment: a steel tray over a glowing heater.
void warmer(cairo_t* cr, double w, double h, int set, int) {
  // Widths scale from a 90 point design, but most heights are shares of the picture's height, so
  // the two can be changed separately.
  double s = w / 90.0;
  double lw = lineFor(w);
  Color glow = set == 1 ? Color::hex(0xFF9A3C) : set == 2 ? Color::hex(0xFF6A2A) : Color::hex(0xFFB030);
  shadow(cr, w / 2, h - 6 * s, w * 0.46, 7 * s, 0.35);
  roundedRect(cr, 4 * s, h * 0.42, w - 8 * s, h * 0.5, 6 * s);
  fillVertical(cr, steel.lighter(0.1), steelDark.darker(0.1), h * 0.42, h, lw);
  for (int i = 0; i < 3; ++i) {
    roundedRect(cr, 14 * s + i * 24 * s, h * 0.72, 14 * s, 5 * s, 2 * s);
    setColor(cr, glow.alpha(0.9));
    cairo_fill(cr);
  }
  // Tray well seen from above.
  cairo_move_to(cr, 12 * s, 8 * s);
  cairo_line_to(cr, w - 12 * s, 8 * s);
  cairo_line_to(cr, w - 4 * s, h * 0.55);
  cairo_line_to(cr, 4 * s, h * 0.55);
  cairo_close_path(cr);
  fillVertical(cr, steel.lighter(0.3), steel, 0, h * 0.55, lw);
  cairo_move_to(cr, 18 * s, 13 * s);
  cairo_line_to(cr, w - 18 * s, 13 * s);
  cairo_line_to(cr, w - 12 * s, h * 0.5);
  cairo_line_to(cr, 12 * s, h * 0.5);
  cairo_close_path(cr);
  // The glow gets stronger towards the front of the well, from 0.35 to 0.75 opacity.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 13 * s, 0, h * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, glow.r, glow.g, glow.b, 0.35);
  cairo_pattern_add_color_stop_rgba(g, 1, glow.r, glow.g, glow.b, 0.75);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the gradient, so letting go of ours here is fine even
  // while it is still the current source.
  cairo_pattern_destroy(g);
  setColor(cr, outline.alpha(0.5));
  cairo_set_line_width(cr, lw * 0.6);
  cairo_stroke(cr);
  if (set >= 2) {
    // Heat lamp hood on the better warmers.
    roundedRect(cr, 10 * s, 1, w - 20 * s, 6 * s, 3 * s);
    fillOutline(cr, set == 3 ? gold : tomato, lw * 0.7);
  }
  if (set == 3) strokeLine(cr, 8 * s, h * 0.6, w - 8 * s, h * 0.6, gold, 2 * s);
}

void pattyTray(cairo_t* cr, double w, double h, int quality, int) {
  double lw = 3;
  shadow(cr, w / 2, h - 6, w * 0.48, 7, 0.3);
  roundedRect(cr, 4, h * 0.3, w - 8, h * 0.62, 10);
  fillVertical(cr, steel.lighter(0.2), steelDark, h * 0.3, h - 4, lw);
  roundedRect(cr, 12, h * 0.34, w - 24, h * 0.44, 8);
  setColor(cr, Color::hex(0xFFF2E8));
  cairo_fill(cr);
  // The patties keep a fixed size of 52 x 32 while their spacing follows the width. The third ends
  // at 8 + 2 (w - 30) / 3 + 52, which stays inside the picture only from a width of 120 up.
  for (int i = 0; i < 3; ++i) patty(cr, 8 + i * (w - 30) / 3.0, h * 0.08 + (i % 2) * 5, 52, 32, quality, 1);
  // Drawn last and lower down, so it lies in front of the other three.
  patty(cr, w * 0.3, h * 0.34, 52, 32, quality, 1);
}

void sausageTray(cairo_t* cr, double w, double h, int quality, int) {
  double lw = 3;
  shadow(cr, w / 2, h - 6, w * 0.48, 7, 0.3);
  roundedRect(cr, 4, h * 0.3, w - 8, h * 0.62, 10);
  fillVertical(cr, steel.lighter(0.2), steelDark, h * 0.3, h - 4, lw);
  roundedRect(cr, 12, h * 0.34, w - 24, h * 0.44, 8);
  setColor(cr, Color::hex(0xFFF2E8));
  cairo_fill(cr);
  // Each sausage is 20 high but starts only 10 below the one before, so it covers that one's lower
  // half. Every second one is shifted 6 to the right.
  for (int i = 0; i < 4; ++i) sausage(cr, 10 + (i % 2) * 6, h * 0.06 + i * 10, w - 26, 20, quality, 1);
}

// One soft blob. The opacity falls to 60 percent at 0.6 of the radius and to nothing at the rim,
// so the circle shows no hard edge.
void puff(cairo_t* cr, double cx, double cy, double r, const Color& c) {
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, c.a * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Light steam curls that rise and drift through five frames.
void steam(cairo_t* cr, double w, double h, int frame, int) {
  for (int i = 0; i < 3; ++i) {
    // How far this puff has risen, from 0 up to but not including 1. Frames count from 1, five
    // frames make a loop and the puffs are a third of it apart: frame 4 with i = 2 gives 0.6 +
    // 0.667 = 1.267, which wraps to 0.267. A frame below 1 could turn the value negative, since
    // fmod keeps the sign.
    double t = std::fmod((frame - 1) / 5.0 + i / 3.0, 1.0);
    double x = w * (0.3 + 0.2 * i) + std::sin(t * 6 + i) * w * 0.08;
    double y = h * (0.85 - 0.7 * t);
    double r = w * (0.1 + 0.12 * t);
    // A puff grows as it climbs and thins from 0.75 opacity towards 0.15, so its jump back to the
    // bottom is less noticeable.
    puff(cr, x, y, r, Color{1, 1, 1, 0.75 * (1 - t * 0.8)});
  }
}

// Dark smoke of burnt food, puffing harder.
void burnSmoke(cairo_t* cr, double w, double h, int frame, int) {
  for (int i = 0; i < 4; ++i) {
    double t = std::fmod((frame - 1) / 5.0 + i / 4.0, 1.0);
    double x = w * (0.25 + 0.17 * i) + std::sin(t * 5 + i * 2) * w * 0.1;
    double y = h * (0.85 - 0.72 * t);
    double r = w * (0.12 + 0.14 * t);
    puff(cr, x, y, r, Color{0.18, 0.16, 0.15, 0.85 * (1 - t * 0.6)});
  }
  // An orange flicker at the base, on odd frames only.
  if (frame % 2) puff(cr, w * 0.5, h * 0.82, w * 0.12, Color{1, 0.45, 0.1, 0.6});
}

// Fry machine, in its own picture points (origin top left): the patty chute
// runs from (55, 36) down to (119, 235), the sausage chute from (119, 37) to
// (202, 223). Outside the chutes it is transparent, so the warmer beside it
// stays in view.
struct Chute {
  // Centre of the belt's upper end, centre of its lower end, and half of the belt's width measured
  // straight across.
  double x0, y0, x1, y1, half;
};
const Chute kBeefChute{55.1, 35.7, 119.3, 234.8, 40};
const Chute kSausageChute{118.9, 37.2, 201.9, 222.8, 30};

// Outline of a chute with level ends and slanted sides, reaching 14 above the upper centre and 22
// below the lower one. The last argument widens it on every side: 6 gives the frame and 0 the bed
// inside it. The beef bed runs from x 15.1 to 95.1 at its top.
void chutePath(cairo_t* cr, const Chute& c, double grow) {
  cairo_move_to(cr, c.x0 - c.half - grow, c.y0 - 14 - grow);
  cairo_line_to(cr, c.x0 + c.half + grow, c.y0 - 14 - grow);
  cairo_line_to(cr, c.x1 + c.half + grow, c.y1 + 22 + grow);
  cairo_line_to(cr, c.x1 - c.half - grow, c.y1 + 22 + grow);
  cairo_close_path(cr);
}

void machineBack(cairo_t* cr, double w, double h, int, int) {
  (void)w;
  (void)h;
  shadow(cr, 165, 270, 95, 16, 0.35);
  // Output tray under both chute ends.
  roundedRect(cr, 60, 236, 190, 40, 12);
  fillVertical(cr, steel.lighter(0.2), steelDark, 236, 276, 3);
  // The chutes overlap near the top, and the sausage chute is drawn second, so it lies over the
  // beef one. The hopper follows and covers the upper ends of both.
  for (const Chute* c : {&kBeefChute, &kSausageChute}) {
    chutePath(cr, *c, 6);
    fillVertical(cr, Color::hex(0x5A5F6A), Color::hex(0x3A3E46), 20, 260, 3);
    chutePath(cr, *c, 0);
    fillVertical(cr, Color::hex(0x2E3138), Color::hex(0x464A54), 20, 260, 2);
  }
  // Hopper on top, feeding both chutes.
  cairo_move_to(cr, 14, 4);
  cairo_line_to(cr, 162, 4);
  cairo_line_to(cr, 150, 34);
  cairo_line_to(cr, 26, 34);
  cairo_close_path(cr);
  fillVertical(cr, steel.lighter(0.3), steelDark, 4, 34, 3);
}

void rollers(cairo_t* cr, const Chute& c, int frame) {
  for (int i = 0; i < 7; ++i) {
    // Frame 2 moves the rollers on by half a gap, so switching between two frames looks like a
    // running belt. On the beef chute the first roller goes from (55.1, 35.7) to about (59.7,
    // 49.9).
    double t = (i + (frame == 2 ? 0.5 : 0)) / 7.0;
    double x = c.x0 + (c.x1 - c.x0) * t, y = c.y0 + (c.y1 - c.y0) * t;
    strokeLine(cr, x - c.half + 4, y, x + c.half - 4, y, Color{1, 1, 1, 0.18}, 3);
  }
  // Heater bars glow under the belt.
  for (int i = 0; i < 3; ++i) {
    double t = 0.2 + i * 0.28;
    double x = c.x0 + (c.x1 - c.x0) * t, y = c.y0 + (c.y1 - c.y0) * t + 8;
    roundedRect(cr, x - c.half + 8, y, 2 * c.half - 16, 5, 2.5);
    // The bars stay in place and only change colour with the frame: orange on frame 1, yellow
    // otherwise.
    setColor(cr, (frame == 1 ? Color::hex(0xFF7A2A) : Color::hex(0xFFC23A)).alpha(0.85));
    cairo_fill(cr);
  }
}

void machineFront(cairo_t* cr, double w, double h, int, int) {
  (void)w;
  (void)h;
  // Rails along both sides of each chute; the belt between stays open.
  for (const Chute* c : {&kBeefChute, &kSausageChute}) {
    for (int side = -1; side <= 1; side += 2) {
      double ox = side * (c->half + 3);
      cairo_move_to(cr, c->x0 + ox, c->y0 - 8);
      cairo_line_to(cr, c->x1 + ox, c->y1 + 18);
      setColor(cr, outline);
      cairo_set_line_width(cr, 8);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
      // The same line again, 5 wide in red over the dark 8, which leaves an outline of 1.5 on each
      // side.
      cairo_move_to(cr, c->x0 + ox, c->y0 - 8);
      cairo_line_to(cr, c->x1 + ox, c->y1 + 18);
      setColor(cr, tomato);
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    }
  }
  // Front lip of the hopper with the machine's name.
  roundedRect(cr, 20, 26, 136, 20, 8);
  fillVertical(cr, tomato.lighter(0.2), tomato.darker(0.2), 26, 46, 3);
  TextStyle st;
  st.size = 13;
  st.outlineWidth = 2;
  // The text point (88, 36) is the centre of the plate above: 20 + 136 / 2 and 26 + 20 / 2.
  text(cr, "FRY-O-MATIC", 88, 36, st);
  // Front edge of the output tray.
  roundedRect(cr, 60, 262, 190, 16, 8);
  fillVertical(cr, steel.lighter(0.3), steelDark, 262, 278, 3);
  for (int i = 0; i < 5; ++i) {
    ellipse(cr, 80 + i * 38, 270, 3, 3);
    setColor(cr, i % 2 ? Color::hex(0x7CFF6A) : Color::hex(0xFFD24A));
    cairo_fill(cr);
  }
}

}  // namespace

void addGrillDrawings(Registry& r) {
  r.add("burger_pan", burgerPan);
  r.add("hotdog_pan", hotdogPan);
  r.add("warmer", warmer);
  r.add("patty_tray", pattyTray);
  r.add("sausage_tray", sausageTray);
  r.add("steam", steam);
  r.add("burn_smoke", burnSmoke);
  r.add("machine_back", machineBack);
  // The two belt overlays share one routine and differ only in the chute. Each has its own name,
  // so one belt can show a different frame from the other.
  r.add("machine_beef_side", [](cairo_t* cr, double, double, int frame, int) {
    rollers(cr, kBeefChute, frame);
  });
  r.add("machine_sausage_side", [](cairo_t* cr, double, double, int frame, int) {
    rollers(cr, kSausageChute, frame);
  });
  r.add("machine_front", machineFront);
}

}  // namespace fryvale::art
