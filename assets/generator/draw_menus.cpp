// Title screen, level select and the small shared buttons, stars and coins.
#include <cmath>

#include "assets/generator/registry.h"
#include "assets/generator/shapes.h"

namespace fryvale::art {
using namespace palette;
namespace {

// Gathers four overlapping ellipses into one path and fills it once, so the translucent white is
// not laid down twice where the puffs overlap. The point x, y is the centre of the left puff, not
// of the cloud: at scale 1 the shape runs from x - 40 to x + 114.
void cloud(cairo_t* cr, double x, double y, double s) {
  cairo_new_path(cr);
  ellipse(cr, x, y, 40 * s, 26 * s);
  ellipse(cr, x + 38 * s, y - 12 * s, 34 * s, 30 * s);
  ellipse(cr, x + 76 * s, y, 38 * s, 24 * s);
  ellipse(cr, x + 38 * s, y + 10 * s, 50 * s, 20 * s);
  setColor(cr, Color{1, 1, 1, 0.85});
  cairo_fill(cr);
}

// Paints strictly from back to front: sky, hills, road, road marks, vignette. The hills and road
// are fractions of w and h, while the clouds sit at fixed pixel positions and do not follow a
// change of picture size.
void mainScreenBg(cairo_t* cr, double w, double h, int, int) {
  sunburst(cr, w, h, w / 2, h * 0.42);
  cloud(cr, 60, 90, 1.0);
  cloud(cr, 820, 120, 1.2);
  cloud(cr, 700, 40, 0.6);
  // Rolling hills and a town street under the diner.
  cairo_move_to(cr, 0, h * 0.74);
  cairo_curve_to(cr, w * 0.2, h * 0.66, w * 0.35, h * 0.72, w * 0.5, h * 0.7);
  cairo_curve_to(cr, w * 0.7, h * 0.67, w * 0.85, h * 0.73, w, h * 0.68);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  // The gradient begins at 0.66 h because that is the highest control point of the hill line, so
  // the whole crest lies inside the colour range.
  fillVertical(cr, grass.lighter(0.2), grass.darker(0.2), h * 0.66, h, 0);
  cairo_move_to(cr, w * 0.42, h * 0.72);
  cairo_line_to(cr, w * 0.58, h * 0.72);
  cairo_line_to(cr, w * 0.78, h);
  cairo_line_to(cr, w * 0.22, h);
  cairo_close_path(cr);
  fillVertical(cr, Color::hex(0xE8C9A0), Color::hex(0xC9A27A), h * 0.72, h, 0);
  // Squaring t bunches the marks near the horizon and spreads them towards the viewer. At i = 1
  // the offset is 0.04 * 0.26 h, at i = 4 it is 0.64 * 0.26 h. The left edge moves out by 6 t
  // while the width grows by 12 t, which keeps every mark centred on w / 2.
  for (int i = 0; i < 5; ++i) {
    double t = i / 5.0;
    double y = h * 0.74 + t * t * h * 0.26 + 6;
    roundedRect(cr, w / 2 - 4 - t * 6, y, 8 + t * 12, 8 + t * 14, 3);
    setColor(cr, Color{1, 1, 1, 0.7});
    cairo_fill(cr);
  }
  // Soft vignette keeps the eye in the middle.
  cairo_rectangle(cr, 0, 0, w, h);
  // Clear up to a radius of 0.45 h, then darkening out to 0.75 w. On a picture no taller than wide
  // the corners lie at most 0.71 w from the centre, so they stop short of the full 0.35.
  cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, h * 0.45, w / 2, h / 2, w * 0.75);
  cairo_pattern_add_color_stop_rgba(v, 0, 0.3, 0.12, 0.03, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.3, 0.12, 0.03, 0.35);
  cairo_set_source(cr, v);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern, so this gives up only the one taken
  // at creation.
  cairo_pattern_destroy(v);
}

void titleLogo(cairo_t* cr, double w, double h, int, int) {
  // Ribbon under the name, then the name in chunky gold letters.
  ribbon(cr, w / 2, h * 0.76, w * 0.5, h * 0.22, tomato, "BURGER KITCHEN", h * 0.11);
  gradientText(cr, "FRYVALE", w / 2, h * 0.37, h * 0.52, Color::hex(0xFFF4A0),
               Color::hex(0xFF8A1E), h * 0.05);
  // A burger and a cola flank the name.
  drawPicture(cr, "burger_pop_3_4.png", w * 0.92, h * 0.2, 0.9);
  // Both pictures come after the lettering so that they lie over it where they meet.
  drawPicture(cr, "coke_glass_pop_3.png", w * 0.07, h * 0.26, 0.9);
}

void restaurant(cairo_t* cr, double w, double h, int, int) {
  double lw = 3;
  shadow(cr, w / 2, h - 8, w * 0.46, 10, 0.3);
  // Facade.
  roundedRect(cr, 30, 62, w - 60, h - 70, 8);
  fillVertical(cr, cream, Color::hex(0xF4D7A8), 62, h - 8, lw);
  // Striped awning.
  double ax = 20, aw = w - 40, ay = 56, ah = 34;
  // Each stripe computes both of its edges from the same formula, so neighbours share an edge
  // exactly and leave no gap. The lower edge sags 7.5 px, three quarters of the 10 px control
  // offset. Even stripes are tomato, so the row starts red and ends white.
  for (int i = 0; i < 10; ++i) {
    double x0 = ax + aw * i / 10, x1 = ax + aw * (i + 1) / 10;
    cairo_move_to(cr, x0, ay);
    cairo_line_to(cr, x1, ay);
    cairo_line_to(cr, x1, ay + ah);
    cairo_curve_to(cr, x1, ay + ah + 10, x0, ay + ah + 10, x0, ay + ah);
    cairo_close_path(cr);
    setColor(cr, i % 2 ? white : tomato);
    cairo_fill(cr);
  }
  // Only the straight part of the awning is outlined; the scallops hang below this rectangle.
  cairo_rectangle(cr, ax, ay, aw, ah);
  setColor(cr, outline);
  cairo_set_line_width(cr, lw);
  cairo_stroke(cr);
  // Windows and the door.
  for (int i = 0; i < 2; ++i) {
    // The right window subtracts its own width of 110 as well as the margin, so both stand 56 px
    // from their side.
    double x = i == 0 ? 56 : w - 56 - 110;
    roundedRect(cr, x, 108, 110, 52, 6);
    fillVertical(cr, sky.lighter(0.3), sky.darker(0.1), 108, 160, lw);
    strokeLine(cr, x + 55, 110, x + 55, 158, outline, 2);
    gloss(cr, x + 30, 118, 22, 6, 0.6);
  }
  // The door starts at 102 and is h - 110 high, which ends it at h - 8, level with the foot of the
  // facade.
  roundedRect(cr, w / 2 - 30, 102, 60, h - 110, 6);
  fillVertical(cr, wood, woodDark, 102, h, lw);
  roundedRect(cr, w / 2 - 20, 112, 40, 30, 4);
  fillOutline(cr, sky.lighter(0.2), 2);
  // Roof sign with the name.
  roundedRect(cr, w / 2 - 110, 8, 220, 44, 14);
  fillVertical(cr, Color::hex(0x3E2A7A).lighter(0.1), Color::hex(0x2A1A5A), 8, 52, lw);
  TextStyle st;
  st.size = 28;
  st.fill = butter;
  st.outlineWidth = 3;
  text(cr, "DINER", w / 2 + 12, 30, st);
  drawPicture(cr, "burger_pop_1_1.png", w / 2 - 70, 30, 0.62);
  // Seven bulbs 32 px apart span w / 2 - 96 to w / 2 + 96, symmetrical about the sign.
  for (int i = 0; i < 7; ++i) {
    ellipse(cr, w / 2 - 96 + i * 32, 10, 3, 3);
    setColor(cr, Color::hex(0xFFF5B0));
    cairo_fill(cr);
  }
}

void playButton(cairo_t* cr, double w, double h, int, int) {
  buttonBody(cr, 4, 4, w - 8, h - 8, grass);
  TextStyle st;
  st.size = h * 0.44;
  st.outlineWidth = h * 0.05;
  // Shifted 16 px right to leave room for the triangle, whose tip shares the 0.46 h line of the
  // word.
  text(cr, "PLAY", w / 2 + 16, h * 0.46, st);
  cairo_move_to(cr, w * 0.2, h * 0.28);
  cairo_line_to(cr, w * 0.3, h * 0.46);
  cairo_line_to(cr, w * 0.2, h * 0.64);
  cairo_close_path(cr);
  fillOutline(cr, white, 3);
}

// Serves both states of the button. The strike goes on last so that it crosses the note instead of
// being hidden by it.
void musicButton(cairo_t* cr, double w, double h, bool on) {
  roundBadge(cr, w / 2, h / 2, w / 2 - 2, on ? teal : Color::hex(0x9A8F88));
  musicNote(cr, w / 2, h / 2, w * 0.5, white);
  if (!on) strokeLine(cr, w * 0.25, h * 0.25, w * 0.75, h * 0.75, tomato, w * 0.09);
}

void glintPicture(cairo_t* cr, double w, double h, int, int) {
  glint(cr, w / 2, h / 2, w / 2, Color::hex(0xFFF6C0));
}

void sparkle(cairo_t* cr, double w, double h, int, int) {
  // White so the particle colours tint it.
  glint(cr, w / 2, h / 2, w / 2, white);
}

void levelPanel(cairo_t* cr, double w, double h, int, int) {
  panelBody(cr, 0, 0, w, h, 34);
  ribbon(cr, w / 2, 34, 340, 50, tomato, "SELECT LEVEL", 28);
}

// Mirror of nextButton: the sign passed to arrow flips, and so does the 2 px nudge towards the
// side it points to.
void backButton(cairo_t* cr, double w, double h, int, int) {
  roundBadge(cr, w / 2, h / 2, w / 2 - 2, tangerine);
  arrow(cr, w / 2 - 2, h / 2, w * 0.55, -1, white);
}

void nextButton(cairo_t* cr, double w, double h, int, int) {
  roundBadge(cr, w / 2, h / 2, w / 2 - 2, grass);
  arrow(cr, w / 2 + 2, h / 2, w * 0.55, 1, white);
}

void upgradeCaptionButton(cairo_t* cr, double w, double h, int, int) {
  buttonBody(cr, 2, 2, w - 4, h - 4, plum);
  cairo_move_to(cr, 22, h * 0.2);
  cairo_line_to(cr, 34, h * 0.44);
  cairo_line_to(cr, 26, h * 0.44);
  cairo_line_to(cr, 26, h * 0.68);
  cairo_line_to(cr, 18, h * 0.68);
  cairo_line_to(cr, 18, h * 0.44);
  cairo_line_to(cr, 10, h * 0.44);
  cairo_close_path(cr);
  fillOutline(cr, butter, 2);
  TextStyle st;
  st.size = h * 0.38;
  st.outlineWidth = 2.5;
  // A line of this full width centred on w / 2 + 12 spans 38 to w - 14, which clears the arrow
  // ending at x = 34.
  st.maxWidth = w - 52;
  text(cr, "UPGRADE", w / 2 + 12, h * 0.45, st);
}

void coinPlate(cairo_t* cr, double w, double h, int, int) {
  roundedRect(cr, 14, 6, w - 18, h - 12, (h - 12) / 2);
  fillVertical(cr, Color::hex(0x5A3420, 0.85), Color::hex(0x3A2014, 0.85), 6, h - 6, 2.5);
  roundedRect(cr, 48, 12, w - 58, h - 24, (h - 24) / 2);
  setColor(cr, ink.alpha(0.35));
  cairo_fill(cr);
  // Drawn last so the coin covers the plate's left end. With h = 48 its radius is 22 and it spans
  // x 4 to 48, just meeting the inner trough that starts at 48.
  coin(cr, 26, h / 2, h / 2 - 2);
}

void levelButton(cairo_t* cr, double w, double h, int, int) {
  // Tile body below a crown of three star slots (the stars are separate sprites).
  double top = 34;
  // A darker copy set lower than the tile: it ends at h - 2 and the tile at h - 8, leaving a 6 px
  // lip that reads as thickness.
  roundedRect(cr, 6, top + 4, w - 12, h - top - 6, 22);
  fillOutline(cr, woodDark, 3);
  roundedRect(cr, 6, top, w - 12, h - top - 8, 22);
  fillVertical(cr, orange.lighter(0.15), tangerine.darker(0.1), top, h - 8, 3);
  roundedRect(cr, 20, top + 18, w - 40, h - top - 40, 16);
  fillVertical(cr, Color::hex(0x7A3A12), Color::hex(0x9A4A1A), top + 18, h - 22, 2);
  gloss(cr, w / 2, top + 10, w / 2 - 30, 6, 0.5);
  // Little rivets in the corners.
  for (double x : {16.0, w - 16})
    for (double y : {top + 10, h - 20}) {
      ellipse(cr, x, y, 3, 3);
      setColor(cr, butter);
      cairo_fill(cr);
    }
}

void starEmpty(cairo_t* cr, double w, double h, int, int) {
  // Taking the smaller side keeps the star inside a picture that is not square.
  starMark(cr, w / 2, h / 2, std::min(w, h) / 2, false);
}
void starLit(cairo_t* cr, double w, double h, int, int) {
  starMark(cr, w / 2, h / 2, std::min(w, h) / 2, true);
}
void coinPicture(cairo_t* cr, double w, double h, int, int) {
  coin(cr, w / 2, h / 2, std::min(w, h) / 2 - 1);
}
void coinStack(cairo_t* cr, double w, double h, int, int) {
  // Quick service pays a little pile: three coins.
  double r = h * 0.34;
  coin(cr, w * 0.32, h * 0.62, r);
  coin(cr, w * 0.68, h * 0.62, r);
  // The upper coin comes last so it rests on the two lower ones.
  coin(cr, w * 0.5, h * 0.38, r);
  glint(cr, w * 0.82, h * 0.2, h * 0.16, white);
}

}  // namespace

// Ties each picture name to its drawing function. All share one signature, so musicButton, which
// takes a flag instead of the two integers, is wrapped in a lambda for each state.
void addMenuDrawings(Registry& r) {
  r.add("main_screen_bg", mainScreenBg);
  r.add("title_logo", titleLogo);
  r.add("restaurant", restaurant);
  r.add("play_button", playButton);
  r.add("music_on", [](cairo_t* cr, double w, double h, int, int) { musicButton(cr, w, h, true); });
  r.add("music_off", [](cairo_t* cr, double w, double h, int, int) { musicButton(cr, w, h, false); });
  r.add("glint", glintPicture);
  r.add("sparkle", sparkle);
  r.add("level_panel", levelPanel);
  r.add("back_button", backButton);
  r.add("next_button", nextButton);
  r.add("upgrade_caption_button", upgradeCaptionButton);
  r.add("coin_plate", coinPlate);
  r.add("level_button", levelButton);
  r.add("star_empty", starEmpty);
  r.add("star_lit", starLit);
  r.add("coin", coinPicture);
  r.add("coin_stack", coinStack);
}

}  // namespace fryvale::art
