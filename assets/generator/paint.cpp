/*
 * Draws outlined cartoon shapes on a cairo context, from bare paths up to whole buttons, badges,
 * panels and ribbons. Shape helpers only add to the current path; the fill helpers paint that
 * path, stroke its outline and leave it empty for the next shape. That shared path is the link
 * between them, so a shape must be followed by a fill before another is begun. Colour, line width,
 * cap and join also live in the context and mostly stay changed after a call.
 */
#include "assets/generator/paint.h"

#include <algorithm>
#include <cmath>

namespace fryvale::art {

// Outline width grows with the shape but stays between 1.2 and 5: size 56 gives 2, anything below
// 33.6 gives 1.2 and anything above 140 gives 5.
double lineFor(double size) { return std::clamp(size / 28.0, 1.2, 5.0); }

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Half the shorter side is the largest radius at which the corner arcs still fit, so an
  // oversized radius yields a pill shape.
  r = std::min({r, w / 2, h / 2});
  // Without a fresh sub-path the first arc would be joined by a line to any earlier current point.
  // The arcs rely on that same joining to draw the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the context into an error state and stop all later drawing, so an empty
  // ellipse adds nothing to the path.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore while the scale does not, so a later outline has even width
  // instead of being stretched with the ellipse.
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double r = (i % 2 == 0) ? outer : inner;
    // Tips and notches alternate every 180 / points degrees, 36 for five points. As y grows
    // downward, a rotation of -90 puts the first tip at the top.
    double a = (rotation + i * 180.0 / points) * M_PI / 180.0;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

static void strokeOutline(cairo_t* cr, double width) {
  if (width <= 0) {
    // The fill before this kept the path for the stroke, so with no outline it must be dropped
    // here or it would be painted again with the next shape.
    cairo_new_path(cr);
    return;
  }
  setColor(cr, palette::outline.alpha(0.92));
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void fillOutline(cairo_t* cr, const Color& fill, double width) {
  setColor(cr, fill);
  cairo_fill_preserve(cr);
  strokeOutline(cr, width);
}

void fillVertical(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1,
                  double outlineWidth) {
  // The gradient runs between y0 and y1, not over the height of the path; beyond them the end
  // colours continue. Callers can thus shade a shape as part of a taller one.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(g);
  strokeOutline(cr, outlineWidth);
}

void fillRadial(cairo_t* cr, const Color& centre, const Color& rim, double cx, double cy, double r,
                double outlineWidth) {
  // The bright spot sits up and to the left of the centre, as if lit from there: with r = 10 it is
  // 3 units off on each axis and 0.5 in radius.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.05, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, centre.r, centre.g, centre.b, centre.a);
  cairo_pattern_add_color_stop_rgba(g, 1, rim.r, rim.g, rim.b, rim.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  strokeOutline(cr, outlineWidth);
}

void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c, double w) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  setColor(cr, c);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  // With a radius of zero or less no ellipse is added, so on an empty path the highlight is simply
  // left out.
  ellipse(cr, cx, cy, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The unit circle and its gradient are both set under this scale, so the fade follows the
  // ellipse. Neither radius may be zero, as cairo rejects such a scale.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.18, 0.09, 0.04, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0.18, 0.09, 0.04, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.18, 0.09, 0.04, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, const TextStyle& style) {
  cairo_save(cr);
  cairo_select_font_face(cr, style.condensed ? "DejaVu Sans Condensed" : "DejaVu Sans",
                         CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  double size = style.size;
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  if (style.maxWidth > 0 && ext.x_advance > style.maxWidth) {
    // Text width is near enough proportional to size for one correction: 200 wide at size 40 with
    // a limit of 150 becomes size 30. A limit of zero or less means no limit.
    size *= style.maxWidth / ext.x_advance;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, s.c_str(), &ext);
  }
  // Centre on the cap height so captions with and without descenders line up.
  cairo_text_extents_t caps;
  cairo_text_extents(cr, "H", &caps);
  // Centres the inked width, not the advance, so blank space at either side of the glyphs does not
  // shift the caption.
  double x = cx - (ext.x_bearing + ext.width / 2);
  double y = cy + caps.height / 2;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s.c_str());
  // The outline shrinks in step with the text, so a fitted caption keeps its proportions.
  double ow = style.outlineWidth * size / style.size;
  if (ow > 0) {
    setColor(cr, style.outline);
    // The stroke is centred on the glyph edge and the fill then covers its inner half, so double
    // width leaves ow visible outside.
    cairo_set_line_width(cr, ow * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColor(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void buttonBody(cairo_t* cr, double x, double y, double w, double h, const Color& base,
                double radius) {
  // A negative radius asks for the default, 42% of the height.
  if (radius < 0) radius = h * 0.42;
  double lw = lineFor(h) * 1.1;
  // Drop edge under the button gives it a pressable thickness.
  roundedRect(cr, x + lw, y + lw + h * 0.06, w - 2 * lw, h - 2 * lw, radius);
  fillOutline(cr, base.darker(0.35), lw);
  // The face starts h * 0.06 higher than the dark body and is that much shorter, so for h = 100 a
  // strip of 12 shows beneath it.
  roundedRect(cr, x + lw, y + lw, w - 2 * lw, h - 2 * lw - h * 0.06, radius);
  fillVertical(cr, base.lighter(0.25), base.darker(0.08), y, y + h, lw);
  // On a narrow button with a large radius this width can turn negative, and gloss then draws
  // nothing.
  gloss(cr, x + w / 2, y + h * 0.28, w / 2 - radius * 0.6 - lw, h * 0.16, 0.5);
}

void roundBadge(cairo_t* cr, double cx, double cy, double r, const Color& base) {
  double lw = lineFor(r * 2) * 1.1;
  ellipse(cr, cx, cy + r * 0.07, r - lw / 2, r - lw / 2);
  fillOutline(cr, base.darker(0.35), lw);
  // Raised and slightly flattened against the dark disc, the face covers its top and leaves a rim
  // of about 0.13 r below. Half the line width is taken off so the outline ends at r on the left
  // and right.
  ellipse(cr, cx, cy, r - lw / 2, r - lw / 2 - r * 0.06);
  fillRadial(cr, base.lighter(0.35), base.darker(0.05), cx, cy, r, lw);
  gloss(cr, cx, cy - r * 0.45, r * 0.55, r * 0.28, 0.55);
}

void panelBody(cairo_t* cr, double x, double y, double w, double h, double radius) {
  double lw = 4;
  roundedRect(cr, x + 2, y + 6, w - 4, h - 8, radius);
  setColor(cr, palette::ink.alpha(0.25));
  cairo_fill(cr);
  roundedRect(cr, x + 2, y + 2, w - 4, h - 8, radius);
  fillVertical(cr, palette::tangerine.lighter(0.1), palette::woodDark, y, y + h, lw);
  // Small radii get a thinner frame: radius 20 gives 12, while anything from about 23.4 up gives
  // 14. The extra 6 off the inner height matches the frame, which ends 6 above the bottom of the
  // box.
  double inset = std::min(14.0, radius * 0.6);
  roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset - 6, radius * 0.7);
  fillVertical(cr, palette::cream, palette::panel, y, y + h, 2.5);
  // A faint checker so large panels are not flat.
  cairo_save(cr);
  // The fill above used up this path, so it is built again as the clip that keeps the squares
  // inside the rounded inner panel. The restore at the end lifts the clip.
  roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset - 6, radius * 0.7);
  cairo_clip(cr);
  setColor(cr, palette::orange.alpha(0.06));
  for (double yy = y; yy < y + h; yy += 36)
    for (double xx = x + (int((yy - y) / 36) % 2) * 36; xx < x + w; xx += 72) {
      cairo_rectangle(cr, xx, yy, 36, 36);
    }
  cairo_fill(cr);
  cairo_restore(cr);
}

void ribbon(cairo_t* cr, double cx, double cy, double w, double h, const Color& base,
            const std::string& caption, double textSize) {
  double lw = lineFor(h);
  double tail = h * 0.7;
  // Folded tails behind the band.
  for (int side = -1; side <= 1; side += 2) {
    // For w = 200 and h = 40 the tail is 28, its outer corners lie 122.4 from the centre and its
    // notch 108.4. The inner ends reach under the band, which is drawn afterwards.
    double ex = cx + side * (w / 2 + tail * 0.2);
    cairo_move_to(cr, cx + side * (w / 2 - tail), cy - h * 0.2);
    cairo_line_to(cr, ex + side * tail * 0.6, cy - h * 0.2);
    cairo_line_to(cr, ex + side * tail * 0.1, cy + h * 0.25);
    cairo_line_to(cr, ex + side * tail * 0.6, cy + h * 0.7);
    cairo_line_to(cr, cx + side * (w / 2 - tail), cy + h * 0.7);
    cairo_close_path(cr);
    fillOutline(cr, base.darker(0.3), lw);
  }
  cairo_move_to(cr, cx - w / 2, cy - h / 2);
  // Top and bottom edges bow upward alike, so the band keeps its height. The middle rises by three
  // quarters of the control offset, 5.4 for h = 40.
  cairo_curve_to(cr, cx - w / 4, cy - h / 2 - h * 0.18, cx + w / 4, cy - h / 2 - h * 0.18,
                 cx + w / 2, cy - h / 2);
  cairo_line_to(cr, cx + w / 2, cy + h / 2);
  cairo_curve_to(cr, cx + w / 4, cy + h / 2 - h * 0.18, cx - w / 4, cy + h / 2 - h * 0.18,
                 cx - w / 2, cy + h / 2);
  cairo_close_path(cr);
  fillVertical(cr, base.lighter(0.2), base.darker(0.1), cy - h / 2, cy + h / 2, lw);
  TextStyle st;
  st.size = textSize;
  st.outlineWidth = textSize * 0.12;
  // Needs w greater than h; otherwise text would take the result as no limit and leave a long
  // caption at full size.
  st.maxWidth = w - h;
  text(cr, caption, cx, cy - h * 0.06, st);
}

}  // namespace fryvale::art
