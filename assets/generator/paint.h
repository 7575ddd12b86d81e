#pragma once
// Small drawing kit over cairo: one warm palette, soft dark outlines and light
// shading, so every picture looks as if one artist drew it. Coordinates are
// cairo's: origin top left, y down, in points of the picture.
#include <cairo.h>

#include <string>

namespace fryvale::art {

struct Color {
  double r, g, b, a = 1.0;
  static Color hex(unsigned rgb, double a = 1.0) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
  }
  Color lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t, a}; }
  Color darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t), a}; }
  Color alpha(double na) const { return {r, g, b, na}; }
  Color mix(const Color& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
};

namespace palette {
inline const Color outline = Color::hex(0x4A2A18);
inline const Color cream = Color::hex(0xFFF3DC);
inline const Color butter = Color::hex(0xFFD66B);
inline const Color orange = Color::hex(0xFF9A3C);
inline const Color tangerine = Color::hex(0xF57A24);
inline const Color tomato = Color::hex(0xE8412C);
inline const Color cherry = Color::hex(0xB52A1E);
inline const Color lettuce = Color::hex(0x7CC84E);
inline const Color leaf = Color::hex(0x3E8E2E);
inline const Color bun = Color::hex(0xE9A04B);
inline const Color bunLight = Color::hex(0xF8CD80);
inline const Color rawMeat = Color::hex(0xEE8A92);
inline const Color cooked = Color::hex(0x8A4B2A);
inline const Color burnt = Color::hex(0x2B1D17);
inline const Color steel = Color::hex(0xCDD3DB);
inline const Color steelDark = Color::hex(0x8E96A3);
inline const Color wood = Color::hex(0xC7844A);
inline const Color woodDark = Color::hex(0x8E5530);
inline const Color cola = Color::hex(0x5A2412);
inline const Color sky = Color::hex(0x8FD3F4);
inline const Color teal = Color::hex(0x2FAE9F);
inline const Color berry = Color::hex(0xD8467A);
inline const Color plum = Color::hex(0x8C5BD6);
inline const Color gold = Color::hex(0xFFC83A);
inline const Color goldDark = Color::hex(0xD08A10);
inline const Color white = Color::hex(0xFFFFFF);
inline const Color ink = Color::hex(0x2E1A10);
inline const Color grass = Color::hex(0x59B84A);
inline const Color panel = Color::hex(0xFFE9C2);
inline const Color panelEdge = Color::hex(0xE08A3A);
}  // namespace palette

// Outline width that stays soft at every size.
double lineFor(double size);

void setColor(cairo_t* cr, const Color& c);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
          double rotation = -90);

// Fills the current path (kept) and strokes it with the soft outline.
void fillOutline(cairo_t* cr, const Color& fill, double width);
// Vertical gradient fill of the current path between y0 (top) and y1.
void fillVertical(cairo_t* cr, const Color& top, const Color& bottom, double y0, double y1,
                  double outlineWidth = 0);
// Radial gradient fill, light centre to darker rim.
void fillRadial(cairo_t* cr, const Color& centre, const Color& rim, double cx, double cy, double r,
                double outlineWidth = 0);
void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, const Color& c, double w);
// A soft white gloss ellipse.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
// A soft shadow ellipse under an object.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

struct TextStyle {
  double size = 24;
  Color fill = palette::white;
  Color outline = palette::outline;
  double outlineWidth = 4;
  bool condensed = false;
  double maxWidth = 0;  // shrink to fit when non-zero
};
// Draws text centred on (cx, cy) (visual centre of capitals).
void text(cairo_t* cr, const std::string& s, double cx, double cy, const TextStyle& style);

// Button body: a glossy rounded capsule.
void buttonBody(cairo_t* cr, double x, double y, double w, double h, const Color& base,
                double radius = -1);
// Round glossy badge.
void roundBadge(cairo_t* cr, double cx, double cy, double r, const Color& base);
// A wooden-edged cream panel with rounded corners.
void panelBody(cairo_t* cr, double x, double y, double w, double h, double radius);
// A ribbon banner with a caption.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, const Color& base,
            const std::string& caption, double textSize);

}  // namespace fryvale::art
