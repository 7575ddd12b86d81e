// Cola dispenser, deep fryer, bin, assembly slots, supplies and condiments.
#include <cmath>

#include "assets/generator/food.h"
#include "assets/generator/registry.h"
#include "assets/generator/shapes.h"
#include "assets/generator/stations.h"

namespace fryvale::art {
using namespace palette;

// Returns a table that lives for the rest of the program, so callers may keep the reference. Any
// count other than 1 or 2 gets the three-outlet table. The dispenser drawing and the shop card
// both read these points, so moving one shifts the nozzles here and the glasses there together.
const std::vector<Point>& colaOutlets(int outlets) {
  // Glass centres in the dispenser picture, from the glass places of the
  // kitchen layout (relative to the dispenser at (123.22, 369.98)).
  static const std::vector<Point> one = {{79.89, 209.96}};
  // Glasses are listed from right to left. In these tables the first is also the lowest, and
  // colaMachine takes the height of its bay from that first entry.
  static const std::vector<Point> two = {{87.03, 207.37}, {36.12, 202.5}};
  static const std::vector<Point> three = {{115.24, 221.47}, {61.33, 219.36}, {11.15, 216.93}};
  return outlets == 1 ? one : outlets == 2 ? two : three;
}

namespace {

// Lays the machine out from the glass positions, so bay, grate and nozzles follow the outlet
// table. The right edge is fixed at w - 4 and further outlets widen the cabinet to the left, from
// 30 to 8 to 2, which keeps the leftmost glass inside it.
void colaMachine(cairo_t* cr, double w, double h, int outlets, int) {
  const auto& glasses = colaOutlets(outlets);
  Color body = outlets == 3 ? Color::hex(0xD8322A) : tomato;
  double lw = 3;
  double left = outlets == 3 ? 2 : outlets == 2 ? 8 : 30;
  double right = w - 4;
  shadow(cr, (left + right) / 2, h - 6, (right - left) / 2, 8, 0.3);
  // Cabinet.
  roundedRect(cr, left, 40, right - left, h - 48, 14);
  fillVertical(cr, body.lighter(0.15), body.darker(0.2), 40, h - 8, lw);
  // Dispensing bay: a dark recess where the glasses stand.
  double bayTop = glasses[0].y - 70;
  // The recess ends 50 short of the cabinet's right edge, and the side column starts 44 short of
  // it, which leaves a strip of 6 between them.
  roundedRect(cr, left + 6, bayTop, right - left - 56, h - 14 - bayTop, 10);
  fillVertical(cr, Color::hex(0x3A2A2A), Color::hex(0x5A4444), bayTop, h, 2);
  // Drip grate under the glasses.
  double grate = 0;
  // The lowest glass decides the grate's height, so one straight grate serves glasses at slightly
  // different depths: with three outlets it lies at 221.47 + 24 = 245.47.
  for (auto& g : glasses) grate = std::max(grate, g.y + 24);
  roundedRect(cr, left + 4, grate, right - left - 52, 12, 5);
  fillVertical(cr, steel, steelDark, grate, grate + 12, 2);
  for (double x = left + 10; x < right - 52; x += 7) strokeLine(cr, x, grate + 3, x, grate + 9, steelDark.darker(0.3), 1.4);
  // Nozzles above each glass.
  for (auto& g : glasses) {
    // Nozzle parts hang off this height. The spout reaches down to ny + 8, which is 48 above the
    // glass centre, and the lever starts at ny - 30, a little above the top of the bay.
    double ny = g.y - 56;
    roundedRect(cr, g.x - 13, ny - 10, 26, 12, 4);
    fillVertical(cr, steel.lighter(0.3), steelDark, ny - 10, ny + 2, 2);
    roundedRect(cr, g.x - 5, ny, 10, 8, 3);
    fillOutline(cr, steelDark, 1.5);
    // Push lever.
    roundedRect(cr, g.x - 4, ny - 30, 8, 18, 3);
    fillOutline(cr, outlets == 3 ? gold : butter, 1.5);
  }
  // Side column with buttons, ice chute and a cup stack.
  double sx = right - 44;
  roundedRect(cr, sx, bayTop, 38, 120, 8);
  fillVertical(cr, cream, Color::hex(0xF0D9B8), bayTop, bayTop + 120, 2);
  // One button more than there are outlets. Three outlets put the fourth at 18 + 3 * 24 = 90 in a
  // column 120 high; a fifth at 114 with radius 8 would stick out below.
  for (int i = 0; i < outlets + 1; ++i) {
    ellipse(cr, sx + 19, bayTop + 18 + i * 24, 8, 8);
    fillRadial(cr, i % 2 ? teal.lighter(0.3) : butter, i % 2 ? teal : tangerine, sx + 19,
               bayTop + 18 + i * 24, 8, 1.5);
  }
  // Head sign with the brand.
  roundedRect(cr, left - 2, 4, right - left + 4, 46, 16);
  fillVertical(cr, body.lighter(0.3), body.darker(0.1), 4, 50, lw);
  TextStyle st;
  st.size = 28;
  st.outlineWidth = 3;
  text(cr, "COLA", (left + right) / 2, 27, st);
  if (outlets >= 2) {
    // Chrome trim on the better machines.
    strokeLine(cr, left + 10, 56, right - 10, 56, Color{1, 1, 1, 0.6}, 3);
  }
  if (outlets == 3) {
    for (int i = 0; i < 8; ++i) {
      // Eight lamps have seven gaps, hence the 7.0: the first lands at left + 14 and the last at
      // right - 14.
      ellipse(cr, left + 14 + i * (right - left - 28) / 7.0, 46, 3.2, 3.2);
      fillOutline(cr, Color::hex(0xFFF3A0), 1);
    }
  }
  gloss(cr, (left + right) / 2 - 20, 16, (right - left) * 0.3, 6, 0.55);
  strokeLine(cr, left + 8, 60, left + 8, h - 20, Color{1, 1, 1, 0.25}, 4);
}

// One frame of the pouring stream. The frame number drives the wobble, the falling highlights and
// the splash, so the same frame gives the same picture.
void colaStream(cairo_t* cr, double w, double h, int frame, int) {
  double wob = std::sin(frame * 0.8) * 1.2;
  cairo_move_to(cr, w / 2 - 3.5, 0);
  // Both edges get the wobble with the same sign at the same height, so the stream sways without
  // changing width, and opposite signs at 0.4 and 0.7 of the height make the S shape. The ends
  // carry no wobble and stay lined up with nozzle and glass.
  cairo_curve_to(cr, w / 2 - 4 + wob, h * 0.4, w / 2 - 3 - wob, h * 0.7, w / 2 - 4.5, h);
  cairo_line_to(cr, w / 2 + 4.5, h);
  cairo_curve_to(cr, w / 2 + 3 - wob, h * 0.7, w / 2 + 4 + wob, h * 0.4, w / 2 + 3.5, 0);
  cairo_close_path(cr);
  fillVertical(cr, Color::hex(0x9A4A22), cola, 0, h, 1.2);
  for (int i = 0; i < 3; ++i) {
    // Highlights fall 5.5 per frame, start 15 apart and wrap to the top. With h 60, frame 9 and i
    // 1 the sum 64.5 becomes 4.5. The height must not be zero, since fmod would then give NaN.
    double y = std::fmod(frame * 5.5 + i * 15, h);
    ellipse(cr, w / 2 - 1 + (i % 2) * 2, y, 1.2, 2.5);
    setColor(cr, Color{1, 0.9, 0.8, 0.55});
    cairo_fill(cr);
  }
  // Splash where it lands.
  for (int s = -1; s <= 1; s += 2) {
    // The drops on either side move out by 4, 5 and 6 in turn as the frame number advances.
    ellipse(cr, w / 2 + s * (4 + frame % 3), h - 3, 1.6, 1.6);
    setColor(cr, Color::hex(0x9A4A22, 0.8));
    cairo_fill(cr);
  }
}

// The deep fryer: vat of oil with a front panel; the oil surface is at (81, 80).
void fryerBody(cairo_t* cr, double w, double h, int quality, int) {
  Color trim = quality == 1 ? steelDark : quality == 2 ? tomato : gold;
  shadow(cr, w / 2, h - 8, w * 0.45, 9, 0.3);
  double lw = 3;
  // Cabinet front.
  roundedRect(cr, 14, 78, w - 28, h - 86, 12);
  fillVertical(cr, steel.lighter(0.2), steelDark, 78, h - 8, lw);
  roundedRect(cr, 24, 112, w - 48, 40, 8);
  fillVertical(cr, trim.lighter(0.2), trim.darker(0.2), 112, 152, 2);
  // Better fryers get more knobs: quality 1 has two, at x 46 and 76, and quality 3 has four, the
  // last at 136.
  for (int i = 0; i < quality + 1; ++i) {
    double x = 46 + i * 30;
    ellipse(cr, x, 132, 9, 9);
    fillRadial(cr, white, steel, x, 132, 9, 2);
    strokeLine(cr, x, 132, x + 5, 127, outline, 2);
  }
  if (quality == 3) {
    roundedRect(cr, w - 74, 122, 44, 20, 4);
    fillOutline(cr, Color::hex(0x1A2A1A), 1.5);
    TextStyle st;
    st.size = 12;
    st.fill = Color::hex(0x7CFF6A);
    st.outlineWidth = 0;
    text(cr, "180", w - 52, 132, st);
  }
  // Vat rim and oil.
  ellipse(cr, 84, 80, 66, 20);
  fillVertical(cr, steel.lighter(0.4), steelDark, 60, 100, lw);
  // The oil is painted over the rim's ellipse, so what remains visible of that ellipse reads as
  // the metal edge. These positions are fixed rather than taken from w, and fryerBasket relies on
  // the same vat centre; move them together.
  ellipse(cr, 82, 80, 54, 14);
  fillRadial(cr, Color::hex(0xFFD24A), Color::hex(0xD88A18), 82, 80, 54, 2);
  gloss(cr, 70, 76, 30, 5, 0.5);
  // Side work surface where the basket rests.
  roundedRect(cr, 142, 60, 30, 24, 6);
  fillVertical(cr, steel.lighter(0.3), steelDark, 60, 84, 2);
  gloss(cr, w / 2, 86, w * 0.35, 5, 0.35);
}

// Draws a wire basket whose rim is centred on cx at height top. The fries come first, so the
// tinted body and the mesh lie over their lower parts and they seem to stand inside.
void basket(cairo_t* cr, double cx, double top, double w, double h, bool fries, bool golden) {
  double lw = 2.2;
  if (fries) {
    for (int i = 0; i < 9; ++i) {
      double x = cx - w * 0.38 + i * w * 0.095;
      // The sticks rise 8, 11 or 14 above the rim in turn. Nine of them run from -0.38 to +0.38 of
      // the width, and with their own 0.07 they end at 0.45, inside the basket wall.
      roundedRect(cr, x, top - 8 - (i % 3) * 3, w * 0.07, h * 0.7, 1.5);
      fillOutline(cr, golden ? Color::hex(0xFFC843) : Color::hex(0xFFF1B0), 1.2);
    }
  }
  roundedRect(cr, cx - w / 2, top, w, h, 6);
  setColor(cr, Color{0.8, 0.82, 0.86, 0.35});
  // Filling with preserve keeps the outline so that the stroke below can use it again; a plain
  // fill would clear the path and leave nothing to stroke.
  cairo_fill_preserve(cr);
  setColor(cr, outline.alpha(0.9));
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  for (double x = cx - w / 2 + 7; x < cx + w / 2; x += 7) strokeLine(cr, x, top + 2, x, top + h - 2, steelDark, 1.2);
  for (double y = top + 6; y < top + h; y += 6) strokeLine(cr, cx - w / 2 + 2, y, cx + w / 2 - 2, y, steelDark, 1.2);
}

// Draws the basket for one frame in fixed coordinates; w and h are unused. The centre x of 84
// equals that of the vat rim in fryerBody, so the two pictures line up when laid over each other
// from the same origin.
void fryerBasket(cairo_t* cr, double, double, int quality, int frame) {
  Color handle = quality == 3 ? gold : tomato;
  double bx = 84, bw = 74, bh = 34;
  double top;
  bool fries = true, golden = false;
  // Frame numbers other than 1 to 3 fall to the resting basket, so 0 is a valid way to ask for it.
  // The fries flags have no effect in frame 2, because that frame skips basket altogether.
  switch (frame) {
    case 1: top = 52; break;                    // going down with pale fries
    case 2: top = 74; break;                    // in the oil
    case 3: top = 28; golden = true; break;     // lifted, golden
    default: top = 36; fries = false; break;    // resting, empty
  }
  if (frame == 2) {
    // Only the rim shows above the oil; bubbles boil around it.
    for (int i = 0; i < 9; ++i) {
      // Nine bubbles 10 apart cover x 40 to 120, wider than the basket's 47 to 121 on the left,
      // and their heights cycle through 76, 79 and 82 to break up the row.
      double x = 40 + i * 10, y = 76 + (i % 3) * 3;
      ellipse(cr, x, y, 3 + i % 2, 2.5 + i % 2);
      setColor(cr, Color{1, 0.97, 0.8, 0.85});
      cairo_fill_preserve(cr);
      setColor(cr, goldDark.alpha(0.6));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
    roundedRect(cr, bx - bw / 2, top, bw, 6, 3);
    fillOutline(cr, steel, 2);
  } else {
    basket(cr, bx, top, bw, bh, fries, golden);
    if (frame == 3)
      for (int i = 0; i < 4; ++i) {
        // Drips hang just below the lifted basket: its bottom is 28 + 34 = 62, so they lie at 68
        // and 72 in turn.
        ellipse(cr, bx - 24 + i * 16, top + bh + 6 + (i % 2) * 4, 2, 3);
        setColor(cr, Color::hex(0xF2B33A));
        cairo_fill(cr);
      }
  }
  // Handle reaching to the right.
  double hy = frame == 2 ? top + 2 : top + 4;
  cairo_move_to(cr, bx + bw / 2 - 2, hy);
  cairo_line_to(cr, bx + bw / 2 + 34, hy - 14);
  setColor(cr, outline);
  cairo_set_line_width(cr, 8);
  // The round cap is part of the context's state and stays set, so the coloured stroke below gets
  // it too. That stroke is 5 wide over 8, which leaves a dark edge of 1.5 and, nearer the basket,
  // a bare dark shaft.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_move_to(cr, bx + bw / 2 + 10, hy - 5);
  cairo_line_to(cr, bx + bw / 2 + 34, hy - 14);
  setColor(cr, handle);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void oilBubbles(cairo_t* cr, double w, double h, int frame, int) {
  for (int i = 0; i < 7; ++i) {
    // Each bubble's place in its life, from 0 up to 1, after which it starts again. The 0.37
    // offset keeps neighbours out of step: in frame 0 the fourth bubble has 1.11, which wraps to
    // 0.11.
    double phase = std::fmod(frame * 0.21 + i * 0.37, 1.0);
    double x = 12 + i * (w - 24) / 6.0, y = h * 0.7 - phase * h * 0.4;
    // The radius is 2 at both ends of the life and 6 halfway, so the jump from the top back to the
    // start happens while the bubble is small.
    double r = 2 + 4 * std::sin(phase * M_PI);
    ellipse(cr, x, y, r, r * 0.8);
    setColor(cr, Color{1, 0.98, 0.85, 0.8});
    cairo_fill_preserve(cr);
    setColor(cr, goldDark.alpha(0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void dustbin(cairo_t* cr, double w, double h, int, int) {
  shadow(cr, w / 2, h - 6, w * 0.42, 6, 0.3);
  double lw = 3;
  // Body tapers down.
  cairo_move_to(cr, 10, 30);
  cairo_line_to(cr, w - 10, 30);
  cairo_line_to(cr, w - 18, h - 6);
  cairo_line_to(cr, 18, h - 6);
  cairo_close_path(cr);
  fillVertical(cr, Color::hex(0x4FB06A), Color::hex(0x2F7A48), 30, h, lw);
  // The ribs lean inwards with the tapering body: for w 100 the first runs from x 30 to 32, the
  // middle one stays at 50 and the last runs from 70 to 68.
  for (int i = 1; i < 4; ++i) strokeLine(cr, 10 + i * (w - 20) / 4.0, 40, 14 + i * (w - 28) / 4.0, h - 14, Color{0, 0, 0, 0.15}, 4);
  // Recycling mark.
  ellipse(cr, w / 2, 80, 16, 16);
  setColor(cr, Color{1, 1, 1, 0.85});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  arrow(cr, w / 2 + 4, 66, 12, 1, white);
  // Open mouth and the lid tipped back.
  ellipse(cr, w / 2, 30, w / 2 - 8, 10);
  fillVertical(cr, Color::hex(0x1E3A26), Color::hex(0x2F5A3A), 20, 40, lw);
  // The lid is drawn around its own centre and turned by 0.5 radians. Restoring afterwards keeps
  // that turn away from the gloss.
  cairo_save(cr);
  cairo_translate(cr, w - 22, 14);
  cairo_rotate(cr, 0.5);
  ellipse(cr, 0, 0, 30, 8);
  fillVertical(cr, Color::hex(0x6AC884), Color::hex(0x3A8A58), -8, 8, lw);
  cairo_restore(cr);
  gloss(cr, 30, 50, 10, 20, 0.35);
}

// A wooden board with a chequered liner: the base of an assembly slot.
void slotBoard(cairo_t* cr, double w, double h, const Color& liner, bool locked) {
  double lw = lineFor(w);
  shadow(cr, w / 2, h * 0.8, w * 0.48, h * 0.2, 0.3);
  cairo_move_to(cr, w * 0.12, h * 0.12);
  cairo_line_to(cr, w * 0.88, h * 0.12);
  cairo_line_to(cr, w - lw, h * 0.82);
  cairo_line_to(cr, lw, h * 0.82);
  cairo_close_path(cr);
  fillVertical(cr, wood.lighter(0.15), wood.darker(0.1), 0, h, lw);
  cairo_rectangle(cr, lw, h * 0.82, w - 2 * lw, h * 0.12);
  fillOutline(cr, woodDark, lw);
  // The clip set below stays active until the matching restore. Without that restore the lock's
  // shading and stripes would be cut to the liner.
  cairo_save(cr);
  cairo_move_to(cr, w * 0.2, h * 0.2);
  cairo_line_to(cr, w * 0.8, h * 0.2);
  cairo_line_to(cr, w * 0.9, h * 0.74);
  cairo_line_to(cr, w * 0.1, h * 0.74);
  cairo_close_path(cr);
  setColor(cr, white);
  // The liner's shape is used twice: filled white, then kept as the clip that trims the squares to
  // its sloping sides.
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 10; ++i) {
      if ((i + j) % 2) continue;
      double y0 = h * (0.2 + 0.108 * j), y1 = y0 + h * 0.108;
      // How far down the liner the row starts, 0 at the back. It widens the row to follow the
      // perspective: for j 2 it is 0.216 / 0.54 = 0.4, so the row starts at 0.16 w and is 0.68 w
      // wide. Five rows of 0.108 fill the liner's 0.54 exactly.
      double t0 = (y0 - h * 0.2) / (h * 0.54);
      double left = w * (0.2 - 0.1 * t0), span = w * (0.6 + 0.2 * t0);
      cairo_rectangle(cr, left + span * i / 10.0 - 2, y0, span / 10.0 + 1, y1 - y0);
    }
  setColor(cr, liner.alpha(0.8));
  // The squares were gathered into one path and are filled together, so the translucent colour is
  // laid down in a single pass.
  cairo_fill(cr);
  cairo_restore(cr);
  if (locked) {
    // Repeats the outline of the board's top so the dark tint covers it exactly; keep these points
    // equal to those at the start of the function.
    cairo_move_to(cr, w * 0.12, h * 0.12);
    cairo_line_to(cr, w * 0.88, h * 0.12);
    cairo_line_to(cr, w - lw, h * 0.82);
    cairo_line_to(cr, lw, h * 0.82);
    cairo_close_path(cr);
    setColor(cr, Color{0.15, 0.08, 0.05, 0.55});
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
      // Four warning stripes start at 0.05, 0.31, 0.57 and 0.83 of the width and lean right by
      // 0.16, so the last ends at 0.99, still on the picture.
      double x = w * (0.05 + i * 0.26);
      strokeLine(cr, x, h * 0.84, x + w * 0.16, h * 0.1, Color::hex(0xF2C32E, 0.75), h * 0.07);
    }
    padlock(cr, w / 2, h * 0.44, h * 0.62);
  }
}

void plate(cairo_t* cr, double w, double h, int, int) {
  double lw = lineFor(w);
  shadow(cr, w / 2, h * 0.62, w * 0.48, h * 0.34, 0.3);
  ellipse(cr, w / 2, h * 0.48, w / 2 - lw, h * 0.42);
  fillVertical(cr, white, Color::hex(0xD8DEE6), 0, h, lw);
  ellipse(cr, w / 2, h * 0.45, w * 0.34, h * 0.26);
  // The inner gradient runs the other way round from the rim's, grey above and white below, which
  // makes the middle look sunk.
  fillVertical(cr, Color::hex(0xE8EDF2), white, 0, h, lw * 0.5);
  strokeLine(cr, w * 0.2, h * 0.3, w * 0.32, h * 0.22, Color{1, 1, 1, 0.9}, lw);
}

void cupcakeTray(cairo_t* cr, double w, double h, int, int) {
  double lw = 3;
  shadow(cr, w / 2, h - 10, w * 0.48, 12, 0.3);
  cairo_move_to(cr, 26, 10);
  cairo_line_to(cr, w - 26, 10);
  cairo_line_to(cr, w - 4, h - 26);
  cairo_line_to(cr, 4, h - 26);
  cairo_close_path(cr);
  fillVertical(cr, Color::hex(0xFFD1DC), Color::hex(0xF29AB2), 10, h - 26, lw);
  cairo_rectangle(cr, 4, h - 26, w - 8, 16);
  fillVertical(cr, berry, berry.darker(0.2), h - 26, h - 10, lw);
  for (int i = 0; i < 12; ++i) {
    ellipse(cr, 20 + i * (w - 40) / 11.0, h - 18, 3, 3);
    setColor(cr, Color{1, 1, 1, 0.8});
    cairo_fill(cr);
  }
  // Cupcakes stand a fixed number of window points apart while the tray
  // grows with the window, so the top carries an even polka dot rather than
  // wells that would line up with them at one window size only.
  for (int row = 0; row < 4; ++row) {
    const double y = 18 + row * (h - 50) / 4.0;
    // The tray's side edge at height y: 26 at the back, where y is 10, and 4 at the front, where y
    // is h - 26. With h 136 the third row has y 61 and an inset of 14.78. The height must differ
    // from 36, or this divides by zero.
    const double inset = 26 - 22 * (y - 10) / (h - 36);
    // Odd rows start half a step of 22 further in, which staggers the dots, and the margins at
    // both ends keep them off the sloping edges.
    for (double x = inset + 12 + (row % 2) * 11; x < w - inset - 8; x += 22) {
      ellipse(cr, x, y, 4, 2.6);
      setColor(cr, Color{1, 1, 1, 0.45});
      cairo_fill(cr);
    }
  }
  gloss(cr, w / 2, 20, w * 0.38, 6, 0.45);
}

void refillButton(cairo_t* cr, double w, double h, int, int) {
  buttonBody(cr, 2, 2, w - 4, h - 4, berry, 20);
  TextStyle st;
  st.size = 19;
  st.outlineWidth = 2.5;
  text(cr, "REFILL CUPCAKES", w / 2, 18, st);
  // The bar's middle is 32 + 12 = 44, the height at which the coin is placed.
  roundedRect(cr, 50, 32, w - 100, 24, 12);
  setColor(cr, ink.alpha(0.45));
  cairo_fill(cr);
  coin(cr, 70, 44, 10);
}

// Draws the tray alone. The bun supplies call it before their food so that the food overlaps its
// back edge.
void supplyTray(cairo_t* cr, double w, double h, const Color& base) {
  double lw = 3;
  shadow(cr, w / 2, h - 6, w * 0.48, 7, 0.3);
  cairo_move_to(cr, 16, h * 0.4);
  cairo_line_to(cr, w - 16, h * 0.4);
  cairo_line_to(cr, w - 4, h - 8);
  cairo_line_to(cr, 4, h - 8);
  cairo_close_path(cr);
  fillVertical(cr, base.lighter(0.2), base.darker(0.2), h * 0.4, h - 8, lw);
  for (int i = 1; i < 6; ++i) strokeLine(cr, 4 + i * (w - 8) / 6.0, h * 0.45, 4 + i * (w - 8) / 6.0, h - 12, base.darker(0.3).alpha(0.5), 2);
}

void bunSupply(cairo_t* cr, double w, double h, int quality, int) {
  supplyTray(cr, w, h, quality == 3 ? Color::hex(0xB0663A) : wood);
  // Integer division gives 3 buns for quality 1 and 4 for qualities 2 and 3.
  int count = 3 + quality / 2;
  for (int i = 0; i < count; ++i) {
    // Buns are spread evenly around the middle whatever the count: three lie at 0.24, 0.5 and 0.76
    // of the width.
    double x = w * (0.5 + (i - (count - 1) / 2.0) * (0.78 / count));
    double y = h * (i % 2 ? 0.42 : 0.52);
    bunTop(cr, x - 22, y - 20, 44, 26, quality);
  }
}

void hotdogBunSupply(cairo_t* cr, double w, double h, int quality, int) {
  supplyTray(cr, w, h, quality == 3 ? Color::hex(0x3F8FE0) : Color::hex(0x6AA8E8));
  // Three rolls side by side, staggered so each reads on its own.
  for (int i = 0; i < 3; ++i) {
    double y = h * (0.16 + i * 0.16);
    // Rolls step right and down, and later ones overlap earlier ones. The last begins at 0.28 of
    // the width and ends at 0.92.
    double x = w * (0.08 + 0.1 * i);
    hotdogBun(cr, x, y, w * 0.64, 30, quality);
  }
}

// The bottle is described once, upright; the held version turns the whole context by 162 degrees
// about the picture's middle, so a change to the shape shows in both.
void ketchupBottle(cairo_t* cr, double w, double h, int quality, bool held) {
  cairo_save(cr);
  if (held) {
    // Tipped over, nozzle down, squeezing out a drop.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, M_PI * 0.9);
    cairo_translate(cr, -w / 2, -h / 2);
  }
  double lw = 2.6;
  Color red = quality == 3 ? Color::hex(0xC8261A) : Color::hex(0xE0281A);
  // Cap and nozzle.
  cairo_move_to(cr, w / 2 - 4, 4);
  cairo_line_to(cr, w / 2 + 4, 4);
  cairo_line_to(cr, w / 2 + 8, 18);
  cairo_line_to(cr, w / 2 - 8, 18);
  cairo_close_path(cr);
  fillOutline(cr, quality == 3 ? gold : white, lw);
  roundedRect(cr, w / 2 - 13, 16, 26, 12, 4);
  fillOutline(cr, quality == 3 ? gold : white, lw);
  // Bottle.
  cairo_move_to(cr, w / 2 - 12, 26);
  cairo_curve_to(cr, 4, 34, 4, 40, 4, 50);
  cairo_line_to(cr, 4, h - 12);
  cairo_curve_to(cr, 4, h - 3, w - 4, h - 3, w - 4, h - 12);
  cairo_line_to(cr, w - 4, 50);
  // Mirrors the left shoulder, so the two curves must be edited as a pair to keep the bottle
  // symmetrical.
  cairo_curve_to(cr, w - 4, 40, w - 4, 34, w / 2 + 12, 26);
  cairo_close_path(cr);
  fillVertical(cr, red.lighter(0.2), red.darker(0.2), 26, h, lw);
  if (quality >= 2) {
    roundedRect(cr, 7, 52, w - 14, 30, 6);
    fillOutline(cr, quality == 3 ? Color::hex(0xFFF3DC) : white, 1.5);
    tomatoSlice(cr, w / 2, 62, 8);
    TextStyle st;
    st.size = 7.5;
    st.fill = red.darker(0.2);
    st.outlineWidth = 0;
    st.maxWidth = w - 18;
    text(cr, "KETCHUP", w / 2, 75, st);
  }
  strokeLine(cr, 11, 40, 11, h - 16, Color{1, 1, 1, 0.45}, 4);
  cairo_restore(cr);
  if (held) {
    // Drawn after the restore, in the picture's own coordinates, so the drop stays near the bottom
    // edge instead of turning with the bottle.
    ellipse(cr, w / 2 + 2, h - 4, 3.5, 4);
    setColor(cr, Color::hex(0xE0281A));
    cairo_fill(cr);
  }
}

// Draws the front of the bowl. The salad drawings call it last, so it hides the lower parts of
// what lies in it.
void bowl(cairo_t* cr, double w, double h, int quality) {
  Color c = quality == 1 ? wood : quality == 2 ? Color::hex(0x5AB0D8) : Color::hex(0xF2F6FA);
  double lw = 2.6;
  shadow(cr, w / 2, h - 5, w * 0.4, 5, 0.3);
  cairo_move_to(cr, 6, h * 0.45);
  // The control points lie below the picture, but the curve itself goes down just to about 0.86 h
  // + 1.5, which is 53 for a height of 60.
  cairo_curve_to(cr, 10, h + 2, w - 10, h + 2, w - 6, h * 0.45);
  cairo_close_path(cr);
  fillVertical(cr, c.lighter(0.2), c.darker(0.2), h * 0.45, h, lw);
  if (quality == 3) strokeLine(cr, 14, h * 0.62, w - 14, h * 0.62, gold, 2.5);
  if (quality == 2)
    for (int i = 0; i < 5; ++i) {
      ellipse(cr, 20 + i * (w - 40) / 4.0, h * 0.7, 2.5, 2.5);
      setColor(cr, white);
      cairo_fill(cr);
    }
}

void lettuceBowl(cairo_t* cr, double w, double h, int quality, int) {
  int leaves = 3 + quality * 2;
  for (int i = 0; i < leaves; ++i) {
    // Leaf centres as a fraction of the bowl's width, half a step in from either end. The same t
    // lifts the middle leaves through the sine and tilts the outer ones: with five leaves the tilt
    // runs from -0.48 to +0.48 radians.
    double t = (i + 0.5) / leaves;
    lettuceLeaf(cr, w * (0.18 + 0.64 * t), h * (0.36 - 0.1 * std::sin(t * M_PI)) + (i % 2) * 4,
                w * 0.38, h * 0.42, (t - 0.5) * 1.2);
  }
  bowl(cr, w, h, quality);
}

void tomatoBowl(cairo_t* cr, double w, double h, int quality, int) {
  // Quality 1 shows 5 slices, 2 shows 7 and 3 shows 9, spread and arched like the lettuce leaves.
  int slices = 3 + quality * 2;
  for (int i = 0; i < slices; ++i) {
    double t = (i + 0.5) / slices;
    tomatoSlice(cr, w * (0.2 + 0.6 * t), h * (0.38 - 0.1 * std::sin(t * M_PI)) + (i % 2) * 4, h * 0.22);
  }
  if (quality == 3) {
    ellipse(cr, w * 0.5, h * 0.2, h * 0.16, h * 0.15);
    fillRadial(cr, Color::hex(0xFF7A5A), tomato, w * 0.5, h * 0.2, h * 0.16, 2);
    strokeLine(cr, w * 0.5, h * 0.06, w * 0.54, h * 0.02, leaf, 2);
  }
  bowl(cr, w, h, quality);
}

}  // namespace

// Ties names to drawings. The meaning of the two trailing numbers depends on the drawing: the
// first is an outlet count for the machine, a frame for the stream and the bubbles, and a quality
// for the fryer and supplies, while fryer_basket takes quality and then frame. Keep that order
// when changing a signature, since both are plain ints and the compiler would not notice a swap.
void addStationDrawings(Registry& r) {
  r.add("cola_machine", colaMachine);
  r.add("cola_stream", colaStream);
  r.add("fryer_body", fryerBody);
  r.add("fryer_basket", fryerBasket);
  r.add("oil_bubbles", oilBubbles);
  r.add("dustbin", dustbin);
  r.add("burger_paper", [](cairo_t* cr, double w, double h, int, int) {
    slotBoard(cr, w, h, tomato, false);
  });
  r.add("hotdog_paper", [](cairo_t* cr, double w, double h, int, int) {
    slotBoard(cr, w, h, Color::hex(0x3F8FE0), false);
  });
  // The lock variants use the same liner colours as the open boards, so the tint is the visible
  // difference.
  r.add("burger_lock", [](cairo_t* cr, double w, double h, int, int) {
    slotBoard(cr, w, h, tomato, true);
  });
  r.add("hotdog_lock", [](cairo_t* cr, double w, double h, int, int) {
    slotBoard(cr, w, h, Color::hex(0x3F8FE0), true);
  });
  r.add("plate", plate);
  r.add("cupcake_tray", cupcakeTray);
  r.add("refill_button", refillButton);
  r.add("bun_supply", bunSupply);
  r.add("hotdog_bun_supply", hotdogBunSupply);
  r.add("ketchup_bottle", [](cairo_t* cr, double w, double h, int q, int) {
    ketchupBottle(cr, w, h, q, false);
  });
  r.add("ketchup_held", [](cairo_t* cr, double w, double h, int q, int) {
    ketchupBottle(cr, w, h, q, true);
  });
  r.add("lettuce_bowl", lettuceBowl);
  r.add("tomato_bowl", tomatoBowl);
}

}  // namespace fryvale::art
