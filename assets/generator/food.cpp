/*
 * Draws the food in cairo: meat at its cooking stages, buns, burger layers, hot dogs, fries,
 * cupcakes, cola glasses and salad pieces. Quality runs from 1 to 3 and changes colours, trimmings
 * and the number of details, while stage takes meat from raw to charred. The complete burger and
 * hot dog are put together by calling the single pieces from back to front, each sized from one
 * overall width. Scattered details come from a small number generator with fixed seeds, so
 * repeated calls give identical pictures.
 */
#include "assets/generator/food.h"

#include <algorithm>
#include <cmath>

#include "assets/generator/shapes.h"

namespace fryvale::art {
using namespace palette;

// Shared by patties, sausages and the burger's meat layer, so a new shade shows in each of them.
// Stages 1 to 5 darken step by step; any other number, 6 as well as 0, gets the charred colour.
Color meatColor(int stage) {
  switch (stage) {
    case 1: return Color::hex(0xEE8A92);
    case 2: return Color::hex(0xD4786E);
    case 3: return Color::hex(0xB8693F);
    case 4: return Color::hex(0x9A5330);
    case 5: return Color::hex(0x7E4024);
    default: return Color::hex(0x2A1C16);
  }
}

// Draws a patty inside the box at x, y as two ellipses, the lower one for the side. Later details
// are placed relative to the top face through cx, topY, rx and ry.
void patty(cairo_t* cr, double x, double y, double w, double h, int quality, int stage) {
  Color c = meatColor(stage);
  double lw = lineFor(w) * 0.9;
  double cx = x + w / 2, rx = w / 2 - lw;
  // Better patties are thicker: 0.23 of the height for quality 1 and 0.33 for quality 3. The next
  // line moves the top face up by half of that, so the patty stays centred at 0.42 h.
  double thick = h * (0.18 + 0.05 * quality);
  double topY = y + h * 0.42 - thick / 2, ry = h * 0.36;
  shadow(cr, cx, y + h * 0.78, rx * 0.95, h * 0.16, 0.25);
  // Side of the patty, then its top face.
  cairo_new_path(cr);
  ellipse(cr, cx, topY + thick, rx, ry);
  fillOutline(cr, c.darker(0.3), lw);
  ellipse(cr, cx, topY, rx, ry);
  fillRadial(cr, c.lighter(0.15), c.darker(0.08), cx, topY, rx, lw);
  // Texture: specks for minced meat, grill marks once it browns.
  unsigned seed = unsigned(quality * 17 + stage * 3);
  for (int i = 0; i < 14; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The angle covers 0 to 6.27, nearly a full turn, and the distance 0 to 0.99. The distance is
    // taken from higher bits so that it does not simply repeat the angle.
    double a = (seed % 628) / 100.0, r = ((seed >> 10) % 100) / 100.0;
    // The factors 0.75 and 0.7 keep speck centres well inside the face, away from its outline.
    double px = cx + std::cos(a) * rx * 0.75 * r, py = topY + std::sin(a) * ry * 0.7 * r;
    ellipse(cr, px, py, w * 0.025, h * 0.03);
    setColor(cr, stage == 1 ? Color::hex(0xFFD0D4, 0.8) : c.darker(0.35).alpha(0.6));
    cairo_fill(cr);
  }
  if (stage >= 3 && stage <= 5) {
    int marks = 2 + quality;
    for (int i = 0; i < marks; ++i) {
      // Spreads the marks evenly between the edges: quality 1 has three, at t -0.25, 0 and 0.25.
      // Their opacity grows with cooking, 0.3, 0.45 and 0.6 for stages 3 to 5.
      double t = (i + 1.0) / (marks + 1) - 0.5;
      strokeLine(cr, cx + t * rx * 1.5 - rx * 0.2, topY - ry * 0.5, cx + t * rx * 1.5 + rx * 0.2,
                 topY + ry * 0.5, c.darker(0.5).alpha(0.3 + 0.15 * (stage - 3)), h * 0.07);
    }
  }
  if (stage == 6) {
    // Cracks and ash on a charred patty.
    strokeLine(cr, cx - rx * 0.5, topY - ry * 0.2, cx, topY + ry * 0.2, Color::hex(0xFF5A1A, 0.5),
               h * 0.04);
    strokeLine(cr, cx, topY + ry * 0.2, cx + rx * 0.45, topY - ry * 0.3, Color::hex(0xFF5A1A, 0.5),
               h * 0.04);
    gloss(cr, cx - rx * 0.2, topY - ry * 0.4, rx * 0.4, ry * 0.25, 0.15);
  } else {
    gloss(cr, cx - rx * 0.25, topY - ry * 0.45, rx * 0.45, ry * 0.25, stage == 1 ? 0.5 : 0.35);
  }
  if (quality == 3 && stage >= 4 && stage <= 5) {
    // Premium patties drip a little juice.
    ellipse(cr, cx + rx * 0.5, topY + ry * 0.2, w * 0.04, h * 0.06);
    setColor(cr, Color{1, 0.9, 0.6, 0.6});
    cairo_fill(cr);
  }
}

void sausage(cairo_t* cr, double x, double y, double w, double h, int quality, int stage) {
  Color c = meatColor(stage);
  // Cooked sausages are tinted towards red so they differ from patties of the same stage; raw and
  // charred ones keep the shared colour.
  if (stage >= 2 && stage <= 5) c = c.mix(Color::hex(0xC0502A), 0.25);
  double lw = lineFor(h) * 1.1;
  // Gives 0.39, 0.42 and 0.45 of the height. The centre lies at 0.45 h, so quality 3 just touches
  // the top of the box and a larger factor would cross it.
  double r = h * 0.36 + quality * h * 0.03;
  double cy = y + h * 0.45;
  shadow(cr, x + w / 2, y + h * 0.82, w * 0.44, h * 0.14, 0.25);
  roundedRect(cr, x + lw, cy - r, w - 2 * lw, 2 * r, r);
  fillVertical(cr, c.lighter(0.2), c.darker(0.2), cy - r, cy + r, lw);
  if (quality >= 2 && stage != 6) {
    // Scored cuts across a plump sausage.
    int cuts = quality == 2 ? 4 : 6;
    for (int i = 0; i < cuts; ++i) {
      // Divides by cuts - 1 so that the first cut lies at 0.2 and the last at 0.8 of the length:
      // four cuts fall at 0.2, 0.4, 0.6 and 0.8. The count must stay above 1.
      double px = x + w * (0.2 + 0.6 * i / (cuts - 1));
      strokeLine(cr, px - r * 0.3, cy - r * 0.6, px + r * 0.3, cy + r * 0.1,
                 c.darker(0.35).alpha(0.7), h * 0.07);
    }
  }
  if (stage >= 3 && stage <= 5) {
    // Three grill marks across the full thickness, with opacity 0.25, 0.5 and 0.75 for stages 3, 4
    // and 5.
    for (int i = 0; i < 3; ++i) {
      double px = x + w * (0.3 + 0.2 * i);
      strokeLine(cr, px, cy - r * 0.8, px, cy + r * 0.8, c.darker(0.45).alpha(0.25 * (stage - 2)),
                 h * 0.09);
    }
  }
  if (quality == 3) {
    // Tied ends of a bratwurst.
    for (double ex : {x + lw + 2, x + w - lw - 2}) {
      ellipse(cr, ex, cy, r * 0.25, r * 0.45);
      fillOutline(cr, c.darker(0.2), 1.2);
    }
  }
  if (stage == 6) {
    strokeLine(cr, x + w * 0.3, cy, x + w * 0.6, cy - r * 0.2, Color::hex(0xFF5A1A, 0.45), h * 0.06);
  }
  gloss(cr, x + w / 2, cy - r * 0.5, w * 0.38, r * 0.28, stage == 6 ? 0.15 : 0.5);
}

// One place for the crust colour, so both burger halves and the hot dog roll match at a given
// quality. Anything other than 2 or 3 gets the plain bun colour.
static Color bunColor(int quality) {
  return quality == 3 ? Color::hex(0xD98A34) : quality == 2 ? Color::hex(0xE59A45) : bun;
}

// Scatters seeds inside an ellipse. The start value is fixed, so a bun with 7 seeds has the same
// relative positions as the first 7 of a bun with 11.
static void seeds(cairo_t* cr, double cx, double cy, double rx, double ry, int count,
                  double size) {
  unsigned seed = 7;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    // The square root spreads seeds evenly over the area; without it they would crowd in the
    // middle. A raw value of 0.25 becomes a distance of 0.5.
    double a = (seed % 628) / 100.0, r = std::sqrt(((seed >> 12) % 100) / 100.0);
    double px = cx + std::cos(a) * rx * r, py = cy + std::sin(a) * ry * r;
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // Turning each seed by its own angle points its long side away from the middle.
    cairo_rotate(cr, a);
    ellipse(cr, 0, 0, size, size * 0.55);
    setColor(cr, Color::hex(0xFFF6DA));
    cairo_fill_preserve(cr);
    setColor(cr, outline.alpha(0.35));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// The cut face is painted last, centred on the upper edge of the crust, so it hides that straight
// edge and gives the half its depth.
void bunBottom(cairo_t* cr, double x, double y, double w, double h, int quality) {
  Color c = bunColor(quality);
  double lw = lineFor(w) * 0.9;
  double top = y + h * 0.24, bottom = y + h - lw;
  cairo_move_to(cr, x + lw, top);
  cairo_line_to(cr, x + w - lw, top);
  cairo_curve_to(cr, x + w - lw, bottom, x + w * 0.85, bottom, x + w / 2, bottom);
  cairo_curve_to(cr, x + w * 0.15, bottom, x + lw, bottom, x + lw, top);
  cairo_close_path(cr);
  fillVertical(cr, c.lighter(0.1), c.darker(0.15), top, bottom, lw);
  ellipse(cr, x + w / 2, top, w / 2 - lw, h * 0.14);
  fillOutline(cr, Color::hex(0xFBE2A8), lw * 0.8);
}

void bunTop(cairo_t* cr, double x, double y, double w, double h, int quality) {
  Color c = bunColor(quality);
  double lw = lineFor(w) * 0.9;
  double base = y + h * 0.93, top = y + lw;
  cairo_move_to(cr, x + lw, base);
  // The dome stops short of its control points: its highest point lies at about 0.23 h plus 0.75
  // lw, just above the gloss. Raise the control points, not the base, to make a taller bun.
  cairo_curve_to(cr, x + lw, top, x + w - lw, top, x + w - lw, base);
  cairo_curve_to(cr, x + w * 0.7, base + h * 0.05, x + w * 0.3, base + h * 0.05, x + lw, base);
  cairo_close_path(cr);
  if (quality == 3)
    fillRadial(cr, c.lighter(0.35), c.darker(0.2), x + w * 0.45, y + h * 0.45, w * 0.55, lw);
  else
    fillRadial(cr, c.lighter(0.25), c.darker(0.1), x + w * 0.45, y + h * 0.5, w * 0.55, lw);
  // Quality 1 stays without seeds.
  if (quality >= 2)
    seeds(cr, x + w / 2, y + h * 0.42, w * 0.34, h * 0.25, quality == 2 ? 7 : 11, w * 0.035);
  gloss(cr, x + w * 0.4, y + h * 0.28, w * 0.25, h * 0.14, quality == 3 ? 0.75 : 0.5);
}

void pattyLayer(cairo_t* cr, double x, double y, double w, double h, int quality) {
  // Always uses the well cooked stage 5 colour, since an assembled burger does not depend on a
  // cooking stage. It is lightened by 0.1 for quality 1 and not at all for quality 3.
  Color c = meatColor(5).lighter(0.05 * (3 - quality));
  double lw = lineFor(w) * 0.8;
  cairo_new_path(cr);
  roundedRect(cr, x + lw, y + h * 0.12, w - 2 * lw, h * 0.76, h * 0.38);
  fillVertical(cr, c.lighter(0.15), c.darker(0.25), y, y + h, lw);
  for (int i = 0; i < 5 + quality; ++i) {
    // There are 5 + quality spots and so 4 + quality gaps; the matching divisor puts the first at
    // 0.12 and the last at 0.88 of the width.
    double px = x + w * (0.12 + 0.76 * i / (4.0 + quality));
    ellipse(cr, px, y + h * 0.45, w * 0.02, h * 0.12);
    setColor(cr, c.darker(0.4).alpha(0.6));
    cairo_fill(cr);
  }
  gloss(cr, x + w / 2, y + h * 0.3, w * 0.35, h * 0.12, 0.35);
}

// Builds one closed outline from two wavy edges, the upper from left to right and the lower back
// again. Both loops use the same wave count, so their bumps line up.
void lettuceLayer(cairo_t* cr, double x, double y, double w, double h, int quality) {
  Color c = quality == 3 ? Color::hex(0x5FC43E) : quality == 2 ? Color::hex(0x72CC48) : lettuce;
  double lw = lineFor(w) * 0.8;
  int waves = 7 + quality;
  double top = y + h * 0.25, bottom = y + h * 0.8;
  cairo_move_to(cr, x + lw, top + h * 0.1);
  for (int i = 0; i < waves; ++i) {
    double x0 = x + lw + (w - 2 * lw) * i / waves, x1 = x + lw + (w - 2 * lw) * (i + 1) / waves;
    cairo_curve_to(cr, x0, top - h * 0.25, x1, top - h * 0.25, x1, top + h * 0.1);
  }
  // Must run backwards: starting again from the left would draw a line across the leaf and make
  // the outline cross itself.
  for (int i = waves; i > 0; --i) {
    double x0 = x + lw + (w - 2 * lw) * i / waves, x1 = x + lw + (w - 2 * lw) * (i - 1) / waves;
    cairo_curve_to(cr, x0, bottom + h * 0.3, x1, bottom + h * 0.3, x1, bottom);
  }
  cairo_close_path(cr);
  fillVertical(cr, c.lighter(0.25), c.darker(0.15), y, y + h, lw);
  for (int i = 1; i < waves; ++i) {
    double px = x + w * i / waves;
    strokeLine(cr, px, top + h * 0.15, px - w * 0.02, bottom, leaf.alpha(0.35), 1);
  }
}

void tomatoLayer(cairo_t* cr, double x, double y, double w, double h, int quality) {
  Color c = quality == 3 ? Color::hex(0xF03A22) : tomato;
  double lw = lineFor(w) * 0.8;
  // Quality 1 has two slices, the others three.
  int slices = 2 + (quality >= 2 ? 1 : 0);
  double sw = (w - 2 * lw) / slices;
  for (int i = 0; i < slices; ++i) {
    double cx = x + lw + sw * (i + 0.5);
    // A half width of 0.58 of the spacing makes neighbouring slices overlap by 0.16 of it, so no
    // gap shows between them.
    ellipse(cr, cx, y + h / 2, sw * 0.58, h * 0.42);
    fillVertical(cr, c.lighter(0.2), c.darker(0.15), y, y + h, lw);
    ellipse(cr, cx, y + h / 2, sw * 0.34, h * 0.2);
    setColor(cr, Color::hex(0xFF8A6A, 0.9));
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
      ellipse(cr, cx + s * sw * 0.17, y + h / 2, sw * 0.06, h * 0.07);
      setColor(cr, Color::hex(0xFFE08A));
      cairo_fill(cr);
    }
  }
}

// Stacks the layers upwards from bottom, each painted over the one below. Inside this function
// tomato and lettuce are the flags and hide the palette colours of the same names.
void burger(cairo_t* cr, double cx, double bottom, double w, int quality, bool tomato,
            bool lettuce) {
  // Proportions of the kitchen's own layers, stacked a little taller so the
  // fillings read at icon size.
  double k = w / 64.0;
  // y is where the next layer's lower edge goes. It rises by less than each layer's height so that
  // layers overlap. With w 64 and bottom 100 it goes 88.8 after the bun, 80.16 after the patty,
  // 71.76 after lettuce and 63.96 after tomato, and the top bun then ends at 39.96. A missing
  // filling just skips its step, so the bun settles lower.
  double y = bottom;
  double bh = 16 * k;
  bunBottom(cr, cx - w * 0.45, y - bh, w * 0.9, bh, quality);
  y -= bh * 0.7;
  double ph = 12 * k;
  pattyLayer(cr, cx - w * 0.5, y - ph, w, ph, quality);
  y -= ph * 0.72;
  if (lettuce) {
    double lh = 14 * k;
    lettuceLayer(cr, cx - w * 0.52, y - lh, w * 1.04, lh, quality);
    y -= lh * 0.6;
  }
  if (tomato) {
    double th = 12 * k;
    tomatoLayer(cr, cx - w * 0.46, y - th, w * 0.92, th, quality);
    y -= th * 0.65;
  }
  double th = 24 * k;
  bunTop(cr, cx - w * 0.46, y - th, w * 0.92, th, quality);
}

void hotdogBun(cairo_t* cr, double x, double y, double w, double h, int quality) {
  Color c = bunColor(quality);
  double lw = lineFor(w) * 0.85;
  // Back half of the roll, the slit, and the front half.
  roundedRect(cr, x + w * 0.04, y + h * 0.06, w * 0.92, h * 0.42, h * 0.21);
  fillVertical(cr, c.lighter(0.25), c.darker(0.05), y, y + h * 0.5, lw);
  ellipse(cr, x + w / 2, y + h * 0.36, w * 0.42, h * 0.1);
  setColor(cr, Color::hex(0xFBE2A8));
  cairo_fill(cr);
  // The front half starts at the height of the slit's middle and covers its lower part, so the
  // roll looks open at the top.
  cairo_move_to(cr, x + lw, y + h * 0.36);
  cairo_curve_to(cr, x + lw, y + h * 0.95, x + w - lw, y + h * 0.95, x + w - lw, y + h * 0.36);
  cairo_curve_to(cr, x + w * 0.7, y + h * 0.5, x + w * 0.3, y + h * 0.5, x + lw, y + h * 0.36);
  cairo_close_path(cr);
  fillVertical(cr, c.lighter(0.1), c.darker(0.2), y + h * 0.36, y + h * 0.9, lw);
  if (quality >= 2) seeds(cr, x + w / 2, y + h * 0.68, w * 0.3, h * 0.08, quality == 2 ? 6 : 10, w * 0.018);
  gloss(cr, x + w * 0.45, y + h * 0.62, w * 0.28, h * 0.06, quality == 3 ? 0.7 : 0.45);
}

void ketchupLine(cairo_t* cr, double x, double y, double w, double h) {
  cairo_move_to(cr, x + w * 0.06, y + h * 0.5);
  // The line has seven segments of equal width, ending high for odd i and low for even i, between
  // 0.06 and 0.94 of the width.
  int zig = 7;
  for (int i = 1; i <= zig; ++i)
    cairo_line_to(cr, x + w * (0.06 + 0.88 * i / zig), y + (i % 2 ? h * 0.18 : h * 0.78));
  setColor(cr, outline.alpha(0.85));
  cairo_set_line_width(cr, h * 0.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // One path is stroked three times, each narrower than the last: dark edge, red sauce, light
  // streak. Preserve keeps the path for the next pass, and the final plain stroke clears it.
  cairo_stroke_preserve(cr);
  setColor(cr, Color::hex(0xE0281A));
  cairo_set_line_width(cr, h * 0.32);
  cairo_stroke_preserve(cr);
  setColor(cr, Color{1, 0.6, 0.55, 0.7});
  cairo_set_line_width(cr, h * 0.08);
  cairo_stroke(cr);
}

// Places the sausage over the finished roll. Its stage is fixed at 4, so a served hot dog looks
// the same however long the sausage was on the pan.
void hotdog(cairo_t* cr, double cx, double cy, double w, int quality, bool ketchup) {
  // The roll is 0.92 of the width and the sausage the full width, so its ends stick out by 0.04 on
  // each side. Multiplying before dividing keeps this in floating point: w 100 gives a roll 92 by
  // about 50.5.
  double bw = w * 0.92, bh = bw * 50 / 91;
  hotdogBun(cr, cx - bw / 2, cy - bh * 0.45, bw, bh, quality);
  double sw = w, sh = w * 22 / 96;
  sausage(cr, cx - sw / 2, cy - bh * 0.45 + bh * 0.3 - sh / 2, sw, sh, quality, 4);
  // Centred on the sausage, at 0.8 of its length and 0.7 of its height, so sausage shows all round
  // the sauce.
  if (ketchup) ketchupLine(cr, cx - w * 0.4, cy - bh * 0.45 + bh * 0.3 - sh * 0.35, w * 0.8, sh * 0.7);
}

void friesPortion(cairo_t* cr, double x, double y, double w, double h, int quality) {
  Color box = quality == 1 ? tomato : quality == 2 ? Color::hex(0xF2B31E) : Color::hex(0x3F8FE0);
  double lw = lineFor(w);
  int sticks = 7 + quality * 2;
  double boxTop = y + h * 0.44;
  // Fries first, fanned out behind the carton's rim.
  for (int i = 0; i < sticks; ++i) {
    double t = (i + 0.5) / sticks;
    double bx = x + w * (0.22 + 0.56 * t);
    // Sticks lean away from the middle in proportion to their place: the first of nine has t 0.056
    // and leans left by about 0.16 of the width, while the middle one stands upright.
    double lean = (t - 0.5) * w * 0.35;
    // Outer sticks start a little lower and every second one drops by another 0.06 h, which gives
    // an uneven top.
    double top = y + h * (0.06 + 0.12 * std::fabs(t - 0.5) + (i % 2) * 0.06);
    cairo_move_to(cr, bx - w * 0.045, boxTop + 4);
    cairo_line_to(cr, bx - w * 0.045 + lean, top);
    cairo_line_to(cr, bx + w * 0.045 + lean, top);
    cairo_line_to(cr, bx + w * 0.045, boxTop + 4);
    cairo_close_path(cr);
    fillVertical(cr, Color::hex(0xFFE27A), Color::hex(0xF2A83A), top, boxTop, lw * 0.7);
  }
  cairo_move_to(cr, x + w * 0.12, boxTop);
  cairo_curve_to(cr, x + w * 0.35, boxTop + h * 0.08, x + w * 0.65, boxTop + h * 0.08, x + w * 0.88,
                 boxTop);
  cairo_line_to(cr, x + w * 0.76, y + h - lw);
  cairo_line_to(cr, x + w * 0.24, y + h - lw);
  cairo_close_path(cr);
  fillVertical(cr, box.lighter(0.2), box.darker(0.15), boxTop, y + h, lw);
  // The emblem tells the qualities apart besides the colour: a dot for 1, two stripes for 2 and a
  // star for the rest.
  if (quality == 1) {
    ellipse(cr, x + w / 2, y + h * 0.72, w * 0.12, w * 0.12);
    setColor(cr, butter);
    cairo_fill(cr);
  } else if (quality == 2) {
    for (int i = 0; i < 2; ++i)
      strokeLine(cr, x + w * (0.4 + 0.2 * i), boxTop + h * 0.1, x + w * (0.42 + 0.16 * i),
                 y + h * 0.92, tomato, w * 0.06);
  } else {
    star(cr, x + w / 2, y + h * 0.72, w * 0.16, w * 0.07);
    fillOutline(cr, gold, 1);
  }
  gloss(cr, x + w * 0.4, boxTop + h * 0.1, w * 0.12, h * 0.1, 0.4);
}

void cupcake(cairo_t* cr, double x, double y, double w, double h, int quality) {
  double lw = lineFor(w);
  Color wrap = quality == 1 ? Color::hex(0x7FC9E8) : quality == 2 ? berry : gold;
  Color cream2 = quality == 1 ? Color::hex(0xFFB3C8) : quality == 2 ? Color::hex(0x8A4A2A)
                                                                     : Color::hex(0xFFF0F5);
  double wrapTop = y + h * 0.55;
  cairo_move_to(cr, x + w * 0.12, wrapTop);
  cairo_line_to(cr, x + w * 0.88, wrapTop);
  cairo_line_to(cr, x + w * 0.76, y + h - lw);
  cairo_line_to(cr, x + w * 0.24, y + h - lw);
  cairo_close_path(cr);
  fillVertical(cr, wrap.lighter(0.2), wrap.darker(0.15), wrapTop, y + h, lw);
  for (int i = 1; i < 5; ++i) {
    double t = i / 5.0;
    // The pleats use the wrapper's own edges, 0.12 to 0.88 at the top and 0.24 to 0.76 at the
    // bottom, so they narrow with it: the first runs from 0.272 to 0.344.
    strokeLine(cr, x + w * (0.12 + 0.76 * t), wrapTop + 2, x + w * (0.24 + 0.52 * t), y + h - 2,
               wrap.darker(0.3).alpha(0.6), 1.2);
  }
  // Frosting swirl in three tiers.
  double cx = x + w / 2;
  ellipse(cr, cx, wrapTop - h * 0.04, w * 0.42, h * 0.13);
  fillVertical(cr, cream2.lighter(0.2), cream2.darker(0.1), wrapTop - h * 0.17, wrapTop + h * 0.09, lw);
  ellipse(cr, cx, wrapTop - h * 0.16, w * 0.32, h * 0.11);
  fillVertical(cr, cream2.lighter(0.25), cream2.darker(0.05), wrapTop - h * 0.27, wrapTop - h * 0.05, lw);
  // The tip of the swirl. Its curve peaks at about 0.14 h, and the cherry of the better cupcakes
  // is centred at 0.12 h so that it rests on it.
  cairo_move_to(cr, cx - w * 0.18, wrapTop - h * 0.24);
  cairo_curve_to(cr, cx - w * 0.1, y + h * 0.08, cx + w * 0.1, y + h * 0.08, cx + w * 0.18,
                 wrapTop - h * 0.24);
  cairo_close_path(cr);
  fillVertical(cr, cream2.lighter(0.3), cream2, y, wrapTop - h * 0.2, lw);
  if (quality >= 2) {
    ellipse(cr, cx + w * 0.04, y + h * 0.12, w * 0.1, w * 0.1);
    fillRadial(cr, Color::hex(0xFF6A6A), cherry, cx + w * 0.04, y + h * 0.12, w * 0.1, lw * 0.8);
    strokeLine(cr, cx + w * 0.05, y + h * 0.04, cx + w * 0.14, y + h * 0.0 + 1, leaf, 1.3);
  }
  // Quality 2 goes without sprinkles; quality 1 has 6 and quality 3 has 12.
  if (quality != 2) {
    const Color sprinkle[] = {tomato, teal, butter, plum, grass};
    unsigned seed = unsigned(quality * 31);
    int count = quality == 3 ? 12 : 6;
    for (int i = 0; i < count; ++i) {
      seed = seed * 1103515245u + 12345u;
      // The remainder is cast to int before 30 is taken away, because an unsigned result below
      // zero would wrap to a huge number. A remainder of 10 gives -20, or 0.2 w left of the
      // middle.
      double px = cx + (int(seed % 60) - 30) / 100.0 * w;
      // Keeps sprinkles between 0.05 and 0.24 of the height above the wrapper, on the frosting.
      double py = wrapTop - h * (0.05 + (seed >> 8) % 20 / 100.0);
      strokeLine(cr, px, py, px + 2.5, py + 1.2, sprinkle[i % 5], 1.6);
    }
  }
  gloss(cr, cx - w * 0.1, wrapTop - h * 0.2, w * 0.15, h * 0.05, 0.5);
}

// Paints the chosen part of a glass. Full runs the three parts in the order back, liquid, front,
// so separate calls in that order on the same box build up the same glass.
void colaGlass(cairo_t* cr, double x, double y, double w, double h, int quality, GlassPart part) {
  double lw = lineFor(w) * 1.1;
  // The top is wider than the foot, and quality 3 also starts higher, at 0.12 h instead of 0.18,
  // which makes it the tallest glass.
  double topW = w * (quality == 3 ? 0.82 : 0.78), botW = w * (quality == 1 ? 0.56 : 0.6);
  double top = y + h * (quality == 3 ? 0.12 : 0.18), bottom = y + h - lw;
  double cx = x + w / 2;
  // Lays down the glass outline without painting it, for use as a fill, a clip or a stroke. It
  // reads the sizes above by reference, and each use must consume the path before the next one
  // starts.
  auto body = [&] {
    cairo_move_to(cr, cx - topW / 2, top);
    cairo_line_to(cr, cx + topW / 2, top);
    cairo_line_to(cr, cx + botW / 2, bottom - h * 0.04);
    cairo_curve_to(cr, cx + botW / 2, bottom, cx - botW / 2, bottom, cx - botW / 2, bottom - h * 0.04);
    cairo_close_path(cr);
  };
  bool back = part == GlassPart::Back || part == GlassPart::Full;
  bool liquid = part == GlassPart::Liquid || part == GlassPart::Full;
  bool front = part == GlassPart::Front || part == GlassPart::Full;
  if (back) {
    body();
    setColor(cr, Color{0.85, 0.95, 1.0, 0.35});
    cairo_fill(cr);
  }
  if (liquid) {
    double lt = top + h * 0.08;
    cairo_save(cr);
    body();
    // The drink, foam, bubbles and ice are trimmed to the glass walls by this clip, so they can be
    // drawn as simple shapes. The rectangle is taller than the glass on purpose of that and the
    // surplus is cut away.
    cairo_clip(cr);
    cairo_rectangle(cr, x, lt, w, h);
    fillVertical(cr, Color::hex(0x8A3A1A), cola.darker(0.2), lt, bottom, 0);
    // Foam and bubbles.
    ellipse(cr, cx, lt, topW * 0.5, h * 0.05);
    setColor(cr, Color::hex(0xF7E6C8));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
      ellipse(cr, cx - topW * 0.25 + i * topW * 0.12, lt + h * (0.2 + 0.12 * (i % 3)), 1.3, 1.3);
      setColor(cr, Color{1, 1, 1, 0.5});
      cairo_fill(cr);
    }
    if (quality == 3) {
      for (int i = 0; i < 2; ++i) {
        roundedRect(cr, cx - topW * 0.3 + i * topW * 0.3, lt + h * 0.05, topW * 0.26, topW * 0.24, 2);
        setColor(cr, Color{0.9, 0.97, 1, 0.6});
        cairo_fill(cr);
      }
    }
    cairo_restore(cr);
  }
  if (front) {
    body();
    setColor(cr, Color{1, 1, 1, 0.08});
    cairo_fill_preserve(cr);
    setColor(cr, outline.alpha(0.85));
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    ellipse(cr, cx, top, topW / 2, h * 0.045);
    setColor(cr, Color{1, 1, 1, 0.55});
    cairo_set_line_width(cr, lw * 0.8);
    // The rim is stroked twice on one path, a wide light line and then a thin dark one down its
    // middle.
    cairo_stroke_preserve(cr);
    setColor(cr, outline.alpha(0.5));
    cairo_set_line_width(cr, lw * 0.4);
    cairo_stroke(cr);
    strokeLine(cr, cx - topW * 0.3, top + h * 0.12, cx - botW * 0.32, bottom - h * 0.12,
               Color{1, 1, 1, 0.6}, w * 0.07);
    if (quality >= 2) {
      // A red band with the house logo.
      cairo_save(cr);
      body();
      // The band is a plain rectangle; the clip gives it the slanted sides of the glass.
      cairo_clip(cr);
      cairo_rectangle(cr, x, y + h * 0.52, w, h * 0.16);
      setColor(cr, tomato);
      cairo_fill(cr);
      star(cr, cx, y + h * 0.6, h * 0.06, h * 0.03);
      setColor(cr, white);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  if (part == GlassPart::Full || part == GlassPart::Front) {
    if (quality >= 2) {
      // Straw; striped on the fanciest glass.
      cairo_save(cr);
      // The straw belongs to the front part, so it lies over the glass and the drink. It leans
      // right and ends 1 below the top of the box.
      double sx = cx + topW * 0.18;
      cairo_move_to(cr, sx - 1, top + h * 0.2);
      cairo_line_to(cr, sx + w * 0.12, y + 1);
      setColor(cr, outline);
      cairo_set_line_width(cr, w * 0.12 + 2);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke_preserve(cr);
      setColor(cr, quality == 3 ? white : butter);
      cairo_set_line_width(cr, w * 0.12);
      cairo_stroke(cr);
      if (quality == 3)
        for (int i = 0; i < 3; ++i) {
          double t = 0.2 + i * 0.3;
          // Each stripe is placed at a fraction t along the straw, with t 0 at its foot and 1 at
          // its tip, using the same end points as the stroke above. If the straw moves, these
          // terms must move with it.
          strokeLine(cr, sx - 1 + (w * 0.12 + 1) * t - 2, top + h * 0.2 - (top + h * 0.2 - y - 1) * t + 1,
                     sx - 1 + (w * 0.12 + 1) * t + 2, top + h * 0.2 - (top + h * 0.2 - y - 1) * t - 1,
                     tomato, 2);
        }
      cairo_restore(cr);
    }
    if (quality == 3) {
      // Lemon wheel on the rim.
      ellipse(cr, cx - topW * 0.36, top + 1, w * 0.14, w * 0.14);
      fillOutline(cr, Color::hex(0xFFE45A), 1.2);
    }
  }
}

// The leaf is drawn around the origin, then placed by cx, cy and turned by angle in radians; the
// restore undoes both for the caller.
void lettuceLeaf(cairo_t* cr, double cx, double cy, double w, double h, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  double lw = lineFor(w);
  int waves = 6;
  cairo_move_to(cr, -w / 2, 0);
  for (int i = 0; i < waves; ++i) {
    // Walks the upper half of an ellipse from the left end to the right in six steps; minus signs
    // turn it upwards, since y grows downwards.
    double a0 = M_PI * i / waves, a1 = M_PI * (i + 1) / waves;
    double x0 = -std::cos(a0) * w / 2, y0 = -std::sin(a0) * h / 2;
    double x1 = -std::cos(a1) * w / 2, y1 = -std::sin(a1) * h / 2;
    // The midpoint of each step is pushed outwards, by 1.12 across and 1.25 upwards, and serves as
    // both control points, which makes the frilled edge.
    double mx = (x0 + x1) / 2 * 1.12, my = (y0 + y1) / 2 * 1.25;
    cairo_curve_to(cr, mx, my, mx, my, x1, y1);
  }
  cairo_curve_to(cr, w * 0.3, h * 0.45, -w * 0.3, h * 0.45, -w / 2, 0);
  cairo_close_path(cr);
  fillVertical(cr, lettuce.lighter(0.3), lettuce.darker(0.1), -h / 2, h / 2, lw);
  strokeLine(cr, -w * 0.35, h * 0.1, w * 0.35, -h * 0.05, Color::hex(0xD8F5B0), lw * 1.2);
  for (int i = -2; i <= 2; ++i)
    strokeLine(cr, i * w * 0.12, 0, i * w * 0.16, -h * 0.32, Color::hex(0xD8F5B0, 0.8), lw * 0.7);
  cairo_restore(cr);
}

// The slice is seen at a slant, so heights are 0.62 of widths. lineFor gets the full width, 2 r,
// as in the other drawings.
void tomatoSlice(cairo_t* cr, double cx, double cy, double r) {
  double lw = lineFor(r * 2);
  ellipse(cr, cx, cy, r, r * 0.62);
  fillVertical(cr, tomato.lighter(0.2), tomato.darker(0.15), cy - r, cy + r, lw);
  ellipse(cr, cx, cy, r * 0.7, r * 0.42);
  setColor(cr, Color::hex(0xFF7A5A));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Three seed pockets a third of a turn apart, started at 0.5 radians so that none points
    // straight to the side.
    double a = i * 2 * M_PI / 3 + 0.5;
    ellipse(cr, cx + std::cos(a) * r * 0.38, cy + std::sin(a) * r * 0.22, r * 0.16, r * 0.1);
    setColor(cr, Color::hex(0xFFE08A));
    cairo_fill(cr);
  }
  ellipse(cr, cx, cy, r * 0.12, r * 0.08);
  setColor(cr, Color::hex(0xFFB09A));
  cairo_fill(cr);
}

}  // namespace fryvale::art
