// The play area's top row and its popups (pause, level start, result), and
// the hint hand.
#include <cmath>

#include "assets/generator/registry.h"
#include "assets/generator/shapes.h"

namespace fryvale::art {
using namespace palette;
namespace {

// Draws the top row's buttons and bars, the dimming backdrop and the pause, level start and level
// complete popups. Bars come as a back with an empty slot and a separate fill, and the number
// boxes are left blank, so changing values are not part of these pictures. Small helpers draw the
// icons, captions and boxes that several pictures share. The start and result panels also place
// food pictures by file name, so they depend on those names. The function at the end registers
// every drawing under its own name.
const Color kNight = Color::hex(0x3A2014);

void pauseButton(cairo_t* cr, double w, double h, int, int) {
  roundBadge(cr, w / 2, h / 2, w / 2 - 2, tangerine);
  // The bars are 0.14 of the width each and centred at 0.38 and 0.62, which leaves a gap of 0.1 in
  // the middle.
  for (double x : {w * 0.38, w * 0.62}) {
    roundedRect(cr, x - w * 0.07, h * 0.3, w * 0.14, h * 0.4, 3);
    fillOutline(cr, white, 2);
  }
}

// The head and shoulders go into one path and are filled together. The curve tops out near cy +
// 0.11 s, below its control points, while the head ends at cy - 0.07 s, so a small gap stays
// between them.
void personIcon(cairo_t* cr, double cx, double cy, double s, const Color& c) {
  ellipse(cr, cx, cy - s * 0.35, s * 0.28, s * 0.28);
  cairo_move_to(cr, cx - s * 0.55, cy + s * 0.6);
  cairo_curve_to(cr, cx - s * 0.55, cy - s * 0.05, cx + s * 0.55, cy - s * 0.05, cx + s * 0.55,
                 cy + s * 0.6);
  cairo_close_path(cr);
  setColor(cr, c);
  cairo_fill(cr);
}

void clockIcon(cairo_t* cr, double cx, double cy, double r) {
  ellipse(cr, cx, cy, r, r);
  fillRadial(cr, white, cream.darker(0.1), cx, cy, r, 2.5);
  strokeLine(cr, cx, cy, cx, cy - r * 0.6, outline, 2.2);
  strokeLine(cr, cx, cy, cx + r * 0.45, cy + r * 0.1, outline, 2.2);
  ellipse(cr, cx, cy - r - 2, r * 0.3, r * 0.22);
  fillOutline(cr, tomato, 1.5);
}

// The served counter's plate sits on the left, then the clock and the bar slot.
void timeBarBack(cairo_t* cr, double w, double h, int, int) {
  roundedRect(cr, 2, 3, w - 4, h - 6, (h - 6) / 2);
  fillVertical(cr, kNight.lighter(0.15).alpha(0.9), kNight.alpha(0.9), 3, h - 3, 2.5);
  // The plate spans x 6 to 52, and the faint figure is centred on it at 29. The clock covers 61 to
  // 87 and the slot 95 to 231. These are fixed points, so moving one part means checking its
  // neighbours.
  roundedRect(cr, 6, 7, 46, h - 14, (h - 14) / 2);
  setColor(cr, teal.darker(0.25));
  cairo_fill(cr);
  personIcon(cr, 29, h / 2 + 2, 24, Color{1, 1, 1, 0.28});
  roundedRect(cr, 95, 12, 136, 22, 11);
  setColor(cr, ink.alpha(0.6));
  cairo_fill(cr);
  clockIcon(cr, 74, h / 2 + 1, 13);
}

// Red is at the left end and green at the right, so a short piece taken from the left shows only
// the warm colours. The path is kept after the fill so that the outline follows exactly the same
// shape.
void timeBarFill(cairo_t* cr, double w, double h, int, int) {
  roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.35, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 0.35, 1.0, 0.8, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.82, 0.3);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, outline.alpha(0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  gloss(cr, w / 2, h * 0.3, w / 2 - 6, h * 0.18, 0.55);
}

void timeArrow(cairo_t* cr, double w, double h, int, int) {
  cairo_move_to(cr, w / 2, 2);
  cairo_line_to(cr, w - 3, h - 3);
  cairo_line_to(cr, 3, h - 3);
  cairo_close_path(cr);
  fillVertical(cr, butter, tangerine, 0, h, 2);
}

void coinBarBack(cairo_t* cr, double w, double h, int, int) {
  roundedRect(cr, 2, 3, w - 4, h - 6, (h - 6) / 2);
  fillVertical(cr, kNight.lighter(0.15).alpha(0.9), kNight.alpha(0.9), 3, h - 3, 2.5);
  // The slot runs from x 50 to 294 and leaves the left end of the bar free.
  roundedRect(cr, 50, 12, 244, h - 24, (h - 24) / 2);
  setColor(cr, ink.alpha(0.6));
  cairo_fill(cr);
}

void coinBarFill(cairo_t* cr, double w, double h, int, int) {
  roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
  fillVertical(cr, Color::hex(0xFFE36A), Color::hex(0xF0A020), 0, h, 1.5);
  // The stripes are drawn past the rounded ends and trimmed by this clip. The shape must be laid
  // out again because the fill above used up the path.
  cairo_save(cr);
  roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
  cairo_clip(cr);
  // Each stripe is 8 wide, repeats every 16 and leans right by the bar's height. Starting at -h
  // puts the first stripe's upper end at x 0, so the top left corner is striped too.
  for (double x = -h; x < w; x += 16) {
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + 8, h);
    cairo_line_to(cr, x + 8 + h, 0);
    cairo_line_to(cr, x + h, 0);
    cairo_close_path(cr);
  }
  setColor(cr, Color{1, 1, 1, 0.18});
  cairo_fill(cr);
  cairo_restore(cr);
  gloss(cr, w / 2, h * 0.3, w / 2 - 6, h * 0.18, 0.5);
}

// One picture dims the kitchen under the pause and result popups and is the
// shop's whole backdrop over an empty screen, so it stays see-through yet
// carries a warm glow and soft rays of its own.
void shade(cairo_t* cr, double w, double h, int, int) {
  // The glow reaches past the farthest corner. At 1024 x 768 it is 1280 x 0.55 = 704 long, while
  // the bottom corners lie about 659 from the centre.
  const double cx = w / 2, cy = h * 0.46, reach = std::hypot(w, h) * 0.55;
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach);
  cairo_pattern_add_color_stop_rgba(glow, 0, 0.46, 0.19, 0.08, 0.66);
  cairo_pattern_add_color_stop_rgba(glow, 0.55, 0.3, 0.11, 0.05, 0.71);
  cairo_pattern_add_color_stop_rgba(glow, 1, 0.12, 0.04, 0.02, 0.8);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);

  // The circle is cut into 24 slices and every second one is painted, which gives 12 rays of 15
  // degrees each.
  const int rays = 24;
  cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, reach * 0.1, cx, cy, reach);
  cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.85, 0.55, 0.12);
  // The rays fade out completely at the distance where their wedges end, so the straight outer
  // edges do not show.
  cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.85, 0.55, 0.0);
  for (int i = 0; i < rays; i += 2) {
    const double a0 = 2 * M_PI * i / rays, a1 = 2 * M_PI * (i + 1) / rays;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + reach * std::cos(a0), cy + reach * std::sin(a0));
    cairo_line_to(cr, cx + reach * std::cos(a1), cy + reach * std::sin(a1));
    cairo_close_path(cr);
  }
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);

  // A scatter of faint sparkles, placed by a fixed rule so every build draws the same picture.
  for (int i = 0; i < 60; ++i) {
    // Large steps wrapped back into the picture spread the points without a random source. At 1024
    // x 768, i = 10 gives x 1406.08 - 1024 = 382.08 and y 1220.7 - 768 = 452.7.
    const double x = std::fmod(i * 137.508 + 31, w), y = std::fmod(i * 89.37 + i * i * 3.1 + 17, h);
    ellipse(cr, x, y, 2 + (i % 3), 2 + (i % 3));
    // Larger sparkles are also brighter: radius 2, 3 and 4 go with opacity 0.08, 0.12 and 0.16.
    setColor(cr, Color{1, 0.9, 0.7, 0.08 + 0.04 * (i % 3)});
    cairo_fill(cr);
  }
}

void pausePanel(cairo_t* cr, double w, double h, int, int) {
  // The panel starts 20 below the picture's top, which leaves room for the ribbon to stick out
  // over its upper edge.
  panelBody(cr, 0, 20, w, h - 20, 30);
  ribbon(cr, w / 2, 42, 280, 54, tomato, "PAUSED", 30);
}

// Shared body of the pause menu's buttons. Icon 0 is a play triangle, 1 the reload sign and any
// other value the house.
void captionButton(cairo_t* cr, double w, double h, const Color& base, const char* caption,
                   int icon) {
  buttonBody(cr, 4, 4, w - 8, h - 8, base);
  // The icon's place and size depend only on the height, so icons line up on buttons of different
  // widths.
  double ix = h * 0.62, iy = h * 0.46, s = h * 0.42;
  if (icon == 0) {
    cairo_move_to(cr, ix - s * 0.35, iy - s * 0.5);
    cairo_line_to(cr, ix + s * 0.5, iy);
    cairo_line_to(cr, ix - s * 0.35, iy + s * 0.5);
    cairo_close_path(cr);
    fillOutline(cr, white, 3);
  } else if (icon == 1) {
    reloadSign(cr, ix, iy, s * 0.5, white);
  } else {
    house(cr, ix, iy, s, white);
  }
  TextStyle st;
  st.size = h * 0.34;
  st.outlineWidth = h * 0.04;
  // Keeps the caption clear of the icon. For a 280 x 80 button the text gets at most 280 - 104 =
  // 176 and is centred at 165.6, so it starts no further left than 77.6, while the icon ends near
  // 66.
  st.maxWidth = w - h * 1.3;
  text(cr, caption, w / 2 + h * 0.32, h * 0.45, st);
}

void startPanel(cairo_t* cr, double w, double h, int, int) {
  panelBody(cr, 0, 0, w, h, 36);
  // Title plate behind "LEVEL n": wide enough for a four-digit level, whose
  // number is centred at x 400 of the panel.
  roundedRect(cr, 20, 50, w - 36, 84, 26);
  fillVertical(cr, Color::hex(0x5A2C12), Color::hex(0x3A1C0A), 50, 134, 3);
  TextStyle cap;
  cap.size = 30;
  cap.fill = butter;
  cap.outlineWidth = 3.5;
  text(cr, "TARGET", w / 2, 162, cap);
  // Empty box for the target amount. It spans y 186 to 270, so the coin at 228 sits on its middle
  // line.
  roundedRect(cr, 70, 186, w - 140, 84, 26);
  setColor(cr, Color::hex(0x3A1C0A, 0.8));
  cairo_fill(cr);
  coin(cr, 118, 228, 30);
  TextStyle tip;
  tip.size = 20;
  tip.fill = Color::hex(0x7A3A12);
  // Without an outline, which would crowd letters this small.
  tip.outlineWidth = 0;
  text(cr, "Serve fast, collect the coins", w / 2, 304, tip);
  text(cr, "before the clock runs out!", w / 2, 330, tip);
  // Drawn from left to right, so where two pictures overlap the right one lies in front.
  drawPicture(cr, "burger_pop_3_4.png", 150, 400, 1.3);
  drawPicture(cr, "hotdog_pop_3_2.png", 250, 408, 1.25);
  drawPicture(cr, "coke_glass_pop_3.png", 340, 398, 1.35);
  drawPicture(cr, "chips_pop_3.png", 400, 402, 1.2);
}

void startTitle(cairo_t* cr, double w, double h, int, int) {
  // Kept a little short of the picture's right edge: the level number
  // starts right after it.
  gradientText(cr, "LEVEL", w / 2 - 4, h / 2, h * 0.56, Color::hex(0xFFF4A0), Color::hex(0xFF8A1E),
               h * 0.06);
}

// Takes the centre of the box rather than its corner, so a caption and the box under it can share
// the same x.
void numberBox(cairo_t* cr, double cx, double cy, double w, double h) {
  roundedRect(cr, cx - w / 2, cy - h / 2, w, h, h * 0.35);
  fillVertical(cr, Color::hex(0x5A2C12, 0.9), Color::hex(0x3A1C0A, 0.9), cy - h / 2, cy + h / 2, 2.5);
}

void caption(cairo_t* cr, const char* s, double cx, double cy, double size) {
  TextStyle st;
  st.size = size;
  st.fill = Color::hex(0x8A3A10);
  // A light outline around dark text, which sets the letters off from the panel.
  st.outline = cream;
  st.outlineWidth = 2;
  text(cr, s, cx, cy, st);
}

void resultPanel(cairo_t* cr, double w, double h, int, int) {
  panelBody(cr, 0, 0, w, h, 40);
  // The contents are laid out from the panel's left edge at design x 60 + 12.
  cairo_translate(cr, 12, 0);
  w -= 24;
  // Night-blue header where the stars land.
  roundedRect(cr, 190, 14, 500, 108, 40);
  fillVertical(cr, Color::hex(0x5A3A9A), Color::hex(0x3A2470), 14, 122, 3);
  for (int i = 0; i < 9; ++i) glint(cr, 210 + i * 58, 30 + (i % 3) * 30, 6, white);
  // The same panel ends a passed and a failed level: the headline claims
  // nothing; the verdict label says how it went.
  ribbon(cr, w / 2, 160, 460, 58, tomato, "RESULTS", 32);
  caption(cr, "COINS", 111, 232, 26);
  caption(cr, "TIPS", 332, 232, 26);
  numberBox(cr, 111, 290, 160, 64);
  numberBox(cr, 332, 290, 160, 64);
  caption(cr, "SERVED", 595, 288, 24);
  caption(cr, "LOST", 768, 288, 24);
  numberBox(cr, 595, 345, 150, 60);
  numberBox(cr, 768, 345, 150, 60);
  caption(cr, "SCORE", 560, 447, 28);
  numberBox(cr, 728, 447, 190, 60);
  coin(cr, 604, 512, 20);
  caption(cr, "BANK", 552, 512, 18);
  numberBox(cr, 728, 512, 190, 54);
  // A hearty meal to cheer the player on, low in its box: the verdict label
  // stands over it.
  roundedRect(cr, 40, 360, 400, 240, 30);
  setColor(cr, Color::hex(0xFFD89A, 0.6));
  cairo_fill(cr);
  ellipse(cr, 240, 548, 160, 38);
  fillVertical(cr, white, Color::hex(0xDDE3EA), 510, 586, 3);
  ellipse(cr, 240, 543, 122, 24);
  setColor(cr, Color::hex(0xEEF2F6));
  cairo_fill(cr);
  drawPicture(cr, "coke_glass_pop_3.png", 128, 492, 2.0);
  drawPicture(cr, "chips_pop_3.png", 352, 494, 1.9);
  drawPicture(cr, "burger_pop_3_4.png", 240, 508, 2.2);
}

// A white glove pointing up, its fingertip at (0.34 w, 0.05 h): the play
// area places the hand by that point.
void hintHand(cairo_t* cr, double w, double h, int, int) {
  const Color glove = white;
  const double tipX = w * 0.34, tipY = h * 0.05;
  const double finger = w * 0.2;
  shadow(cr, w * 0.55, h * 0.93, w * 0.32, h * 0.05, 0.3);
  // Palm with the folded fingers and the thumb.
  roundedRect(cr, w * 0.22, h * 0.42, w * 0.62, h * 0.44, w * 0.2);
  fillOutline(cr, glove, 3);
  for (int i = 0; i < 3; ++i) {
    double x = w * (0.44 + 0.14 * i);
    roundedRect(cr, x, h * 0.38, finger * 0.8, h * 0.2, finger * 0.4);
    fillOutline(cr, glove, 3);
  }
  ellipse(cr, w * 0.2, h * 0.6, w * 0.1, h * 0.13);
  fillOutline(cr, glove, 3);
  // The pointing finger.
  roundedRect(cr, tipX - finger / 2, tipY, finger, h * 0.5, finger / 2);
  fillOutline(cr, glove, 3);
  // The cuff.
  roundedRect(cr, w * 0.26, h * 0.82, w * 0.56, h * 0.14, 6);
  fillOutline(cr, tangerine, 3);
}

// Same blue and house sign as the pause menu's MAIN MENU button, so the two match; the reload
// badge below matches RESTART in the same way.
void resultHome(cairo_t* cr, double w, double h, int, int) {
  roundBadge(cr, w / 2, h / 2, w / 2 - 2, Color::hex(0x3F8FE0));
  house(cr, w / 2, h / 2, w * 0.48, white);
}

void resultReload(cairo_t* cr, double w, double h, int, int) {
  roundBadge(cr, w / 2, h / 2, w / 2 - 2, tangerine);
  reloadSign(cr, w / 2, h / 2, w * 0.24, white);
}

}  // namespace

void addHudDrawings(Registry& r) {
  r.add("pause_button", pauseButton);
  r.add("time_bar_back", timeBarBack);
  r.add("time_bar_fill", timeBarFill);
  r.add("time_arrow", timeArrow);
  r.add("coin_bar_back", coinBarBack);
  r.add("coin_bar_fill", coinBarFill);
  r.add("shade", shade);
  r.add("pause_panel", pausePanel);
  r.add("pause_resume", [](cairo_t* cr, double w, double h, int, int) {
    captionButton(cr, w, h, grass, "RESUME", 0);
  });
  r.add("pause_restart", [](cairo_t* cr, double w, double h, int, int) {
    captionButton(cr, w, h, tangerine, "RESTART", 1);
  });
  r.add("pause_main_menu", [](cairo_t* cr, double w, double h, int, int) {
    // It leads to the level select.
    captionButton(cr, w, h, Color::hex(0x3F8FE0), "LEVELS", 2);
  });
  r.add("start_panel", startPanel);
  r.add("start_title", startTitle);
  r.add("result_panel", resultPanel);
  r.add("result_home", resultHome);
  r.add("result_reload", resultReload);
  r.add("hint_hand", hintHand);
}

}  // namespace fryvale::art
