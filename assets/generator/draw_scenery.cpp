// The kitchen's three scenery bands, the five customers and their mood faces.
#include <cmath>

#include "assets/generator/registry.h"
#include "assets/generator/shapes.h"

namespace fryvale::art {
using namespace palette;
namespace {

// Upper band, 353..768 of the design: the dining room behind the customers.
void sceneryWall(cairo_t* cr, double w, double h, int, int) {
  // Painted from back to front, so later shapes cover earlier ones. The vertical positions are
  // fixed points for a picture 415 high, with y growing downwards.
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, Color::hex(0xFFD9A8), Color::hex(0xF6B878), 0, h, 0);
  // Vertical wallpaper stripes.
  for (double x = 0; x < w; x += 48) {
    // The rectangles gather in one path and are filled together after the loop. At w = 1024 there
    // are 22 of them, the last starting at x 1008 and cut by the picture's edge.
    cairo_rectangle(cr, x, 0, 20, h);
  }
  setColor(cr, Color{1, 1, 1, 0.12});
  cairo_fill(cr);
  // Beam across the top: the HUD row sits on it.
  cairo_rectangle(cr, 0, 0, w, 62);
  fillVertical(cr, Color::hex(0x8E5530), Color::hex(0x6A3A1E), 0, 62, 0);
  // Plain: the HUD row covers it but for a few gaps, where a rivet would
  // show as a stray dot.
  strokeLine(cr, 0, 62, w, 62, outline, 4);
  // Windows onto a sunny street.
  for (int i = 0; i < 3; ++i) {
    // The panes start at x 60, 390 and 720, and the last frame ends at 978, inside the 1024 width.
    // The awning's top at y 74 clears the beam, which ends at 62, and the frame's foot at 254
    // clears the ledge at 268.
    double x = 60 + i * 330, y = 96, ww = 250, wh = 150;
    roundedRect(cr, x - 8, y - 8, ww + 16, wh + 16, 16);
    fillOutline(cr, cream, 4);
    roundedRect(cr, x, y, ww, wh, 10);
    fillVertical(cr, sky.lighter(0.25), sky, y, y + wh, 3);
    // A cairo clip can only be narrowed, so it is saved here and undone by the restore below. The
    // hills reach well below the pane, and without the clip they would spill over the frame and
    // wall.
    cairo_save(cr);
    roundedRect(cr, x, y, ww, wh, 10);
    cairo_clip(cr);
    ellipse(cr, x + ww * 0.3, y + wh * 0.95, ww * 0.45, wh * 0.3);
    setColor(cr, grass.lighter(0.15));
    cairo_fill(cr);
    ellipse(cr, x + ww * 0.85, y + wh, ww * 0.4, wh * 0.35);
    setColor(cr, grass);
    cairo_fill(cr);
    ellipse(cr, x + ww * 0.7, y + wh * 0.25, 30, 14);
    setColor(cr, Color{1, 1, 1, 0.9});
    cairo_fill(cr);
    cairo_restore(cr);
    // The glazing bars come after the restore, so they lie over the hills and the cloud.
    strokeLine(cr, x + ww / 2, y, x + ww / 2, y + wh, cream, 6);
    strokeLine(cr, x, y + wh / 2, x + ww, y + wh / 2, cream, 6);
    // Striped awning over each window.
    for (int k = 0; k < 8; ++k) {
      // Eight scallops share the window's width plus 14 on either side: (250 + 28) / 8 = 34.75
      // each. Their lower edge sags from y - 4 to y + 2 in the middle.
      double ax = x - 14 + (ww + 28) * k / 8.0, aw = (ww + 28) / 8.0;
      cairo_move_to(cr, ax, y - 22);
      cairo_line_to(cr, ax + aw, y - 22);
      cairo_line_to(cr, ax + aw, y - 4);
      cairo_curve_to(cr, ax + aw, y + 4, ax, y + 4, ax, y - 4);
      cairo_close_path(cr);
      setColor(cr, k % 2 ? white : tomato);
      // The path is kept so that the same scallop can be stroked with its outline.
      cairo_fill_preserve(cr);
      setColor(cr, outline.alpha(0.8));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  // Wainscot and floor behind the counter.
  cairo_rectangle(cr, 0, 280, w, h - 280);
  fillVertical(cr, Color::hex(0xB8643A), Color::hex(0x8E4A2A), 280, h, 0);
  strokeLine(cr, 0, 280, w, 280, outline, 4);
  for (double x = 0; x < w; x += 64) strokeLine(cr, x, 284, x, h, Color{0, 0, 0, 0.12}, 3);
  // The ledge spans 268 to 282 and comes last, so it lies over the wainscot's top edge at 280.
  cairo_rectangle(cr, 0, 268, w, 14);
  fillVertical(cr, cream, Color::hex(0xF0D4A8), 268, 282, 2);
}

// Middle band, 0..497: the counter edge at 432 and the kitchen worktop below
// it, drawn in the same perspective as the stations (vanishing point high
// above the middle). Above the counter it is transparent: the customers show.
void sceneryKitchen(cairo_t* cr, double w, double h, int, int) {
  // Design y grows upwards and picture y downwards, hence h minus the design value: 497 - 432 =
  // 65.
  const double counter = h - 432;  // picture y of the counter's top edge
  // The vanishing point is at design y 1000, so vy is -503, far above the picture.
  const double vx = 520, vy = h - 1000;
  // Worktop.
  cairo_rectangle(cr, 0, counter + 24, w, h - counter - 24);
  // The steel begins at counter + 24, while the counter's face, painted later, reaches counter +
  // 26. The overlap of 2 leaves no gap between them.
  fillVertical(cr, Color::hex(0xC4CCD6), Color::hex(0xE6EBF0), counter + 24, h, 0);
  cairo_save(cr);
  // The fill has used up the rectangle's path, so it is laid again for the clip. The clip keeps
  // the seams and the sheen off the clear area above the counter.
  cairo_rectangle(cr, 0, counter + 24, w, h - counter - 24);
  cairo_clip(cr);
  for (int i = -14; i <= 14; ++i) {
    double bx = vx + i * 90;
    // A seam starts at bx on the bottom edge and heads for the vanishing point. At the worktop's
    // far edge its distance from vx has shrunk by (89 + 503) / (497 + 503) = 0.592, so the seam
    // for i = 5 runs from x 970 at the bottom to about 786 at the top.
    strokeLine(cr, vx + (bx - vx) * (counter + 24 - vy) / (h - vy), counter + 24, bx, h,
               Color{0.35, 0.4, 0.48, 0.22}, 2);
  }
  for (int j = 0; j < 8; ++j) {
    double t = j / 8.0;
    double y = counter + 24 + (h - counter - 24) * t * t;
    strokeLine(cr, 0, y, w, y, Color{0.35, 0.4, 0.48, 0.16}, 2);
  }
  // Brushed-steel sheen.
  for (int k = 0; k < 3; ++k) {
    // Each band is 80 wide at the front and 40 at the back, its far corners pulled halfway to vx.
    // The first runs from x 100..180 up to 310..350.
    cairo_move_to(cr, 100 + k * 330, h);
    cairo_line_to(cr, 180 + k * 330, h);
    cairo_line_to(cr, vx + (180 + k * 330 - vx) * 0.5, counter + 24);
    cairo_line_to(cr, vx + (100 + k * 330 - vx) * 0.5, counter + 24);
    cairo_close_path(cr);
    setColor(cr, Color{1, 1, 1, 0.12});
    cairo_fill(cr);
  }
  // The clip has to go before the counter is drawn, because the wooden edge starts 24 above the
  // clipped area.
  cairo_restore(cr);
  // The counter: a wooden top edge and its face towards the kitchen.
  cairo_rectangle(cr, 0, counter, w, 14);
  fillVertical(cr, Color::hex(0xE8A868), Color::hex(0xC7844A), counter, counter + 14, 0);
  strokeLine(cr, 0, counter, w, counter, outline, 4);
  cairo_rectangle(cr, 0, counter + 14, w, 12);
  fillVertical(cr, Color::hex(0x8E5530), Color::hex(0x6A3A1E), counter + 14, counter + 26, 0);
  strokeLine(cr, 0, counter + 26, w, counter + 26, outline.alpha(0.6), 2);
  cairo_rectangle(cr, 0, counter + 26, w, 18);
  // A shadow below the counter's face, fading from 0.3 to nothing over 18 points so that the
  // worktop does not start with a hard edge.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, counter + 26, 0, counter + 44);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.1, 0.05, 0.3);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.05, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  // cairo_set_source takes its own reference, so the one from the create call is released here;
  // without this it would leak on each drawing.
  cairo_pattern_destroy(g);
}

// Lower band: the rounded front lip of the worktop, in front of everything
// that stands on it, with soft shade towards the corners. The rest is clear.
void sceneryFront(cairo_t* cr, double w, double h, int, int) {
  for (int side = 0; side < 2; ++side) {
    double x0 = side == 0 ? 0 : w - 120;
    cairo_rectangle(cr, x0, 0, 120, h);
    // Both gradients start at the picture's outer edge and run inwards, so the right one goes
    // backwards, from w to w - 120. That puts the darker stop at the edge on both sides.
    cairo_pattern_t* g = cairo_pattern_create_linear(side == 0 ? 0 : w, 0, side == 0 ? 120 : w - 120, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.1, 0.05, 0.16);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.05, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // The shape is larger than what shows: it sticks out 10 on each side and 15 below, so its
  // rounded corners fall outside and a straight lip 15 high remains.
  roundedRect(cr, -10, h - 15, w + 20, 30, 10);
  fillVertical(cr, Color::hex(0xE8A868), Color::hex(0x8E5530), h - 15, h, 3);
  strokeLine(cr, 0, h - 10, w, h - 10, Color{1, 1, 1, 0.35}, 2);
}

// The colours and the style that customer() reads. The accent goes to the style's own detail, for
// example the badge of style 0 or the cap and apron straps of style 1.
struct Look {
  Color skin, hair, shirt, accent;
  int style;  // 0 ponytail, 1 cap and beard, 2 grey with glasses, 3 afro puffs, 4 spiky with shades
};

// The position picks the file: character_1.png uses entry 0. Moving an entry gives its person to
// another file, with hair, clothes and face moving along, since the drawing branches on style and
// not on the position.
const Look kLooks[5] = {
    {Color::hex(0xFFD2B0), Color::hex(0xD2502A), teal, butter, 0},
    {Color::hex(0xA86A42), Color::hex(0x2A1A12), Color::hex(0x5AB04A), tangerine, 1},
    {Color::hex(0xF5C8A8), Color::hex(0xD8D8DE), plum, Color::hex(0x6A4AA8), 2},
    {Color::hex(0x7A4A2E), Color::hex(0x1E120C), Color::hex(0xF2C32E), berry, 3},
    {Color::hex(0xFFDCC0), Color::hex(0xF2D060), Color::hex(0x3F8FE0), Color::hex(0x2A5AA8), 4},
};

void customer(cairo_t* cr, double w, double h, int look, int) {
  // Looks count from 1 and wrap round: 1 gives entry 0, 5 gives entry 4 and 6 gives entry 0 again.
  // Adding 5 makes 0 map to entry 4; values below -4 would still give a negative index.
  const Look& L = kLooks[(look - 1 + 5) % 5];
  // Head centre and radius in fixed points; the face, hair and collar are placed from these. Only
  // h is taken from the caller, to carry the body to the picture's foot.
  double cx = 78, hy = 112, hr = 44;
  double lw = 3.2;
  // Arms at the sides, then the body.
  for (int side = -1; side <= 1; side += 2) {
    double ax = cx + side * 56;
    // The sleeve ends at h + 8, so its bottom outline falls outside the picture and the arm looks
    // cut off by the edge, not finished.
    roundedRect(cr, ax - 15, 178, 30, h - 170, 15);
    fillVertical(cr, L.shirt.darker(0.05), L.shirt.darker(0.3), 178, h, lw);
  }
  cairo_move_to(cr, 12, h);
  cairo_curve_to(cr, 10, 190, 30, 166, cx, 164);
  cairo_curve_to(cr, 126, 166, 146, 190, 144, h);
  cairo_close_path(cr);
  fillVertical(cr, L.shirt.lighter(0.15), L.shirt.darker(0.2), 160, h, lw);
  // Collar and a detail per look.
  cairo_move_to(cr, cx - 20, 166);
  cairo_line_to(cr, cx, 190);
  cairo_line_to(cr, cx + 20, 166);
  cairo_close_path(cr);
  fillOutline(cr, L.skin, lw * 0.8);
  if (L.style == 2) {  // sweater vest over a shirt
    cairo_move_to(cr, cx - 30, 172);
    cairo_line_to(cr, cx, 214);
    cairo_line_to(cr, cx + 30, 172);
    setColor(cr, L.accent);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
  } else if (L.style == 1) {  // apron straps
    strokeLine(cr, cx - 30, 170, cx - 22, h, L.accent, 8);
    strokeLine(cr, cx + 30, 170, cx + 22, h, L.accent, 8);
  } else if (L.style == 3) {  // big buttons on the dress
    for (int i = 0; i < 3; ++i) {
      ellipse(cr, cx, 205 + i * 26, 5, 5);
      fillOutline(cr, L.accent, 2);
    }
  } else if (L.style == 4) {  // hoodie strings and pocket
    strokeLine(cr, cx - 10, 186, cx - 12, 220, white, 3);
    strokeLine(cr, cx + 10, 186, cx + 12, 220, white, 3);
  } else {  // a name badge
    roundedRect(cr, cx + 18, 196, 28, 16, 4);
    fillOutline(cr, L.accent, 2);
  }
  // Neck.
  roundedRect(cr, cx - 14, hy + hr - 12, 28, 24, 8);
  // The neck spans y 144 to 168. It overlaps the collar, which starts at 166, and the head, drawn
  // later, covers it down to 156, so no seam shows at either end.
  fillOutline(cr, L.skin.darker(0.1), lw * 0.8);
  // Hair behind the head.
  if (L.style == 0) {
    // The ponytail and the puffs are painted before the head, which hides their inner part and
    // makes them sit behind it.
    ellipse(cr, cx + 40, hy - 10, 18, 34);
    fillOutline(cr, L.hair, lw);
  } else if (L.style == 3) {
    for (int s = -1; s <= 1; s += 2) {
      ellipse(cr, cx + s * 42, hy - 36, 24, 24);
      fillOutline(cr, L.hair, lw);
    }
  }
  // Head.
  ellipse(cr, cx - hr + 2, hy + 4, 9, 12);
  // The ears are centred 42 from the middle, just inside the head's radius of 44, so the head
  // covers their inner side.
  fillOutline(cr, L.skin, lw * 0.8);
  ellipse(cr, cx + hr - 2, hy + 4, 9, 12);
  fillOutline(cr, L.skin, lw * 0.8);
  ellipse(cr, cx, hy, hr, hr);
  fillRadial(cr, L.skin.lighter(0.15), L.skin.darker(0.06), cx, hy, hr, lw);
  // Hair on top.
  switch (L.style) {
    case 0:
    case 3:
      cairo_move_to(cr, cx - hr, hy - 4);
      cairo_curve_to(cr, cx - hr, hy - hr * 1.35, cx + hr, hy - hr * 1.35, cx + hr, hy - 4);
      // The second curve returns at a lower height and cuts the fringe, leaving the forehead
      // clear.
      cairo_curve_to(cr, cx + hr * 0.5, hy - hr * 0.7, cx - hr * 0.3, hy - hr * 0.5, cx - hr, hy - 4);
      cairo_close_path(cr);
      fillOutline(cr, L.hair, lw);
      break;
    case 1:  // cap with a brim
      cairo_move_to(cr, cx - hr - 2, hy - 10);
      cairo_curve_to(cr, cx - hr, hy - hr * 1.3, cx + hr, hy - hr * 1.3, cx + hr + 2, hy - 10);
      cairo_close_path(cr);
      fillOutline(cr, L.accent, lw);
      ellipse(cr, cx + 24, hy - 10, 34, 8);
      fillOutline(cr, L.accent.darker(0.2), lw);
      break;
    case 2:  // grey sides, bald top
      for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, cx + s * (hr - 8), hy - 12, 12, 18);
        fillOutline(cr, L.hair, lw * 0.8);
      }
      break;
    case 4:  // spikes
      cairo_move_to(cr, cx - hr, hy - 8);
      for (int i = 0; i <= 6; ++i) {
        double t = i / 6.0;
        double x = cx - hr + 2 * hr * t;
        // Seven points, 12 high for even i and 24 for odd i, each followed by a dip at hy - 33.
        // The tips therefore alternate between y 64.8 and 52.8.
        cairo_line_to(cr, x - 6, hy - hr * 0.8 - (i % 2 ? 24 : 12));
        cairo_line_to(cr, x + 6, hy - hr * 0.75);
      }
      cairo_line_to(cr, cx + hr, hy - 8);
      cairo_close_path(cr);
      fillOutline(cr, L.hair, lw);
      break;
  }
  // Face.
  double ey = hy + 4;
  // The shades replace the eyes, so this style skips the branch that draws pupils and glasses.
  if (L.style == 4) {
    roundedRect(cr, cx - 34, ey - 10, 30, 16, 6);
    fillOutline(cr, Color::hex(0x1E2A3A), lw * 0.8);
    roundedRect(cr, cx + 4, ey - 10, 30, 16, 6);
    fillOutline(cr, Color::hex(0x1E2A3A), lw * 0.8);
    strokeLine(cr, cx - 4, ey - 4, cx + 4, ey - 4, outline, 3);
    gloss(cr, cx - 24, ey - 6, 6, 3, 0.7);
  } else {
    for (int s = -1; s <= 1; s += 2) {
      ellipse(cr, cx + s * 16, ey, 6, 7.5);
      setColor(cr, ink);
      cairo_fill(cr);
      ellipse(cr, cx + s * 16 + 2, ey - 2.5, 2, 2);
      setColor(cr, white);
      cairo_fill(cr);
    }
    if (L.style == 2) {
      for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, cx + s * 16, ey, 12, 11);
        // The lenses are stroked and not filled, so the eyes drawn just before stay visible.
        setColor(cr, outline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
      }
      strokeLine(cr, cx - 4, ey, cx + 4, ey, outline, 3);
    }
  }
  for (int s = -1; s <= 1; s += 2) {
    ellipse(cr, cx + s * 26, ey + 16, 7, 4.5);
    setColor(cr, Color::hex(0xFF7A7A, 0.45));
    cairo_fill(cr);
  }
  ellipse(cr, cx, ey + 12, 5, 4);
  setColor(cr, L.skin.darker(0.18));
  cairo_fill(cr);
  if (L.style == 1) {  // beard around the mouth
    // The beard goes over the head but before the mouth. In the middle it covers about y 128 to
    // 157, and the smile at 140 to 146 lies on top of it.
    cairo_move_to(cr, cx - hr + 4, hy + 6);
    cairo_curve_to(cr, cx - hr + 6, hy + hr + 14, cx + hr - 6, hy + hr + 14, cx + hr - 4, hy + 6);
    cairo_curve_to(cr, cx + 20, hy + 20, cx - 20, hy + 20, cx - hr + 4, hy + 6);
    cairo_close_path(cr);
    fillOutline(cr, L.hair, lw * 0.8);
  }
  if (L.style == 2) {  // moustache
    ellipse(cr, cx - 8, ey + 20, 10, 4.5);
    fillOutline(cr, L.hair, 2);
    ellipse(cr, cx + 8, ey + 20, 10, 4.5);
    fillOutline(cr, L.hair, 2);
  }
  // cairo_arc joins the arc to any current point with a line, so the path is emptied first.
  cairo_new_path(cr);
  // Cairo's angles grow clockwise on the page because y points down, so going through 0.5 pi
  // passes the bottom of the circle and gives a smile.
  cairo_arc(cr, cx, ey + 20, 10, 0.15 * M_PI, 0.85 * M_PI);
  // White on style 1, because ink would hardly show against the dark beard.
  setColor(cr, L.style == 1 ? white : ink);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  (void)w;
}

// Mood faces, delighted (1) to furious (5).
void mood(cairo_t* cr, double w, double h, int level, int) {
  // Indexed by level - 1, so level must be 1 to 5; there is no wrapping as in customer(). The
  // catalog's range for the emoji files keeps to this.
  static const unsigned face[5] = {0xFFE04A, 0xFFD23A, 0xFFC02E, 0xFF9A2E, 0xF2502A};
  static const unsigned ring[5] = {0x4FC24A, 0x9AD04A, 0xF2C32E, 0xF28A2E, 0xD8261A};
  double cx = w / 2, cy = h / 2, r = w / 2 - 2;
  ellipse(cr, cx, cy, r, r);
  fillOutline(cr, Color::hex(ring[level - 1]), 2.5);
  // The inner disc is 5 smaller in radius than the first one, which leaves the mood's colour as a
  // rim. At 54 points wide the radii are 25 and 20.
  ellipse(cr, cx, cy, r - 5, r - 5);
  fillRadial(cr, Color::hex(face[level - 1]).lighter(0.3), Color::hex(face[level - 1]), cx, cy, r - 5, 2);
  double ey = cy - 4;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The cases fill their eyes without setting a colour again and rely on this ink. Drawing that
  // changes the colour therefore comes after the eyes; the brows between them are ink too.
  setColor(cr, ink);
  switch (level) {
    case 1:  // happy arcs for eyes, open grin
      for (int s = -1; s <= 1; s += 2) {
        cairo_new_path(cr);
        // From 1.1 to 1.9 pi the arc passes the top of the circle, so the eye is an upward arch.
        cairo_arc(cr, cx + s * 8, ey + 1, 4.5, M_PI * 1.1, M_PI * 1.9);
        cairo_set_line_width(cr, 2.8);
        cairo_stroke(cr);
      }
      cairo_move_to(cr, cx - 12, cy + 4);
      cairo_curve_to(cr, cx - 10, cy + 18, cx + 10, cy + 18, cx + 12, cy + 4);
      cairo_close_path(cr);
      fillOutline(cr, Color::hex(0xB8261A), 2);
      ellipse(cr, cx, cy + 11, 5, 2.5);
      setColor(cr, Color::hex(0xFF8A8A));
      cairo_fill(cr);
      break;
    case 2:
      for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, cx + s * 8, ey, 2.8, 3.6);
        cairo_fill(cr);
      }
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy + 3, 9, 0.2 * M_PI, 0.8 * M_PI);
      cairo_set_line_width(cr, 2.8);
      cairo_stroke(cr);
      break;
    case 3:
      for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, cx + s * 8, ey, 2.8, 3.4);
        cairo_fill(cr);
      }
      strokeLine(cr, cx - 8, cy + 9, cx + 8, cy + 9, ink, 2.8);
      break;
    case 4:
      for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, cx + s * 8, ey + 1, 2.8, 3);
        cairo_fill(cr);
        // The brow's inner end is 3 lower than its outer end, which gives the frown. Level 5 drops
        // it by 6 for a stronger one.
        strokeLine(cr, cx + s * 13, ey - 7, cx + s * 4, ey - 4, ink, 2.5);
      }
      cairo_new_path(cr);
      // This arc also runs over the top of its circle. With the centre at cy + 16 and radius 8,
      // the mouth peaks at cy + 8 and its corners hang down.
      cairo_arc(cr, cx, cy + 16, 8, 1.2 * M_PI, 1.8 * M_PI);
      cairo_set_line_width(cr, 2.8);
      cairo_stroke(cr);
      break;
    // Level 5 lands here.
    default:
      for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, cx + s * 8, ey + 2, 3, 3);
        cairo_fill(cr);
        strokeLine(cr, cx + s * 14, ey - 8, cx + s * 3, ey - 2, ink, 3.2);
      }
      cairo_move_to(cr, cx - 9, cy + 14);
      cairo_curve_to(cr, cx - 6, cy + 6, cx + 6, cy + 6, cx + 9, cy + 14);
      cairo_close_path(cr);
      fillOutline(cr, Color::hex(0x6A120A), 2);
      // Steam of anger.
      for (int s = -1; s <= 1; s += 2) {
        // The puffs are centred about 25.5 from the middle, right on the rim, at the upper left
        // and right.
        ellipse(cr, cx + s * 18, cy - 18, 3.5, 2.5);
        setColor(cr, Color{1, 1, 1, 0.85});
        cairo_fill(cr);
      }
      break;
  }
  gloss(cr, cx - 6, cy - r * 0.55, r * 0.4, r * 0.18, 0.5);
}

}  // namespace

void addSceneryDrawings(Registry& r) {
  // These strings must match the family names in catalog.cpp letter for letter. The functions
  // share one signature, with the file name's two numbers as the last arguments: customer() and
  // mood() use the first, and the bands ignore both.
  r.add("scenery_wall", sceneryWall);
  r.add("scenery_kitchen", sceneryKitchen);
  r.add("scenery_front", sceneryFront);
  r.add("customer", customer);
  r.add("mood", mood);
}

}  // namespace fryvale::art
