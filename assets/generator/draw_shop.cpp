// The upgrade shop: its frame, list, tabs and switches, and one picture per
// purchase, built from the kitchen's own pictures so buying shows what you get.
#include <cmath>
#include <string>

#include "assets/generator/food.h"
#include "assets/generator/registry.h"
#include "assets/generator/shapes.h"
#include "assets/generator/stations.h"

namespace fryvale::art {
using namespace palette;
namespace {

// The pattern is a printf format taking at most two ints. A pattern with one %d ignores the spare
// b, so one helper serves both name shapes. Names over 95 characters would be cut short. The text
// is copied out of the local buffer, so worker threads can call this at the same time.
std::string name(const char* pattern, int a, int b = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, a, b);
  return buf;
}

// Only the body and the ribbon follow w and h. The list side (x 94 to 498) and the detail side
// (512 to 964) are fixed in points, so a resized picture needs new numbers here.
void shopPanel(cairo_t* cr, double w, double h, int, int) {
  panelBody(cr, 0, 0, w, h, 36);
  roundedRect(cr, 94, 52, 404, 430, 18);
  setColor(cr, Color::hex(0xE8B070, 0.35));
  cairo_fill(cr);
  // The detail side carries white titles and prices: a toasted brown they read on.
  roundedRect(cr, 512, 52, 452, 430, 18);
  // The gradient ends repeat the rectangle's top and bottom, 52 and 52 + 430 = 482; change them
  // together.
  fillVertical(cr, Color::hex(0xB8733D), Color::hex(0x8E5530), 52, 482, 2.5);
  ribbon(cr, w / 2 + 40, 26, 380, 44, tomato, "KITCHEN UPGRADE", 26);
}

void itemBox(cairo_t* cr, double w, double h, int, int) {
  // Insets of 3 and 12 leave a wooden rim 9 points wide around the light middle.
  roundedRect(cr, 3, 3, w - 6, h - 6, 22);
  fillVertical(cr, wood.lighter(0.1), woodDark, 0, h, 3);
  roundedRect(cr, 12, 12, w - 24, h - 24, 16);
  fillRadial(cr, white, Color::hex(0xFFE2B0), w / 2, h / 2, w * 0.6, 2);
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    cairo_move_to(cr, w / 2, h / 2);
    cairo_line_to(cr, w / 2 + std::cos(a) * w, h / 2 + std::sin(a) * w);
    cairo_line_to(cr, w / 2 + std::cos(a + 0.2) * w, h / 2 + std::sin(a + 0.2) * w);
    cairo_close_path(cr);
  }
  cairo_save(cr);
  roundedRect(cr, 12, 12, w - 24, h - 24, 16);
  cairo_clip(cr);
  setColor(cr, Color{1, 0.85, 0.5, 0.18});
  cairo_fill(cr);
  cairo_restore(cr);
}

void shopTab(cairo_t* cr, double w, double h, int, int) {
  buttonBody(cr, 2, 2, w - 4, h - 4, tangerine, 18);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) {
      // Two 20-wide cells with a 4-point gap span 44, hence the start 22 left of the middle. Rows
      // step by 22, which leaves the same gap of 4.
      roundedRect(cr, w / 2 - 22 + c * 24, h / 2 - 32 + r * 22, 20, 18, 4);
      fillOutline(cr, cream, 1.8);
    }
}

void shopLine(cairo_t* cr, double w, double h, int, int) {
  // Light grey so the game's tint decides its colour.
  roundedRect(cr, 1, 1, w - 2, h - 2, (w - 2) / 2);
  fillVertical(cr, white, Color::hex(0xDDDDDD), 0, h, 1.5);
}

void machineSwitch(cairo_t* cr, double w, double h, bool on) {
  Color base = on ? grass : Color::hex(0x9A8F88);
  roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
  fillVertical(cr, base.lighter(0.2), base.darker(0.2), 2, h - 2, 3);
  // The knob's centre stays h / 2 from its end, so it sits inside the rounded cap at any width.
  // For a 100 by 40 switch that is x = 80 when on and 20 when off.
  double kx = on ? w - h / 2 : h / 2;
  ellipse(cr, kx, h / 2, h / 2 - 6, h / 2 - 6);
  fillRadial(cr, white, steel, kx, h / 2, h / 2 - 6, 2.5);
  TextStyle st;
  st.size = 22;
  st.outlineWidth = 2.5;
  // The caption goes in the half the knob leaves free, moved 4 points towards the knob. In the 100
  // by 40 example, ON is centred at 34 and OFF at 66.
  text(cr, on ? "ON" : "OFF", on ? (w - h) / 2 + 4 : w / 2 + h / 2 - 4, h / 2, st);
}

void listButton(cairo_t* cr, double w, double h, bool selected) {
  // Both states share one body rectangle, so swapping the pictures on selection moves no edge.
  buttonBody(cr, 2, 2, w - 4, h - 4, selected ? Color::hex(0x5AB84A) : Color::hex(0xE0873A), 20);
  if (selected) {
    // One arrow, at the right end: the titles stand left of the button's
    // middle, and the longest reach its left end.
    arrow(cr, w - 20, h / 2 - 2, 20, 1, butter);
  }
}

void buyButton(cairo_t* cr, double w, double h, int, int) {
  buttonBody(cr, 3, 3, w - 6, h - 6, grass);
  coin(cr, 40, h * 0.45, 18);
  TextStyle st;
  st.size = 32;
  st.outlineWidth = 3.5;
  // The caption is shifted right of the middle to make room for the coin, which covers x 22 to 58.
  text(cr, "BUY", w / 2 + 18, h * 0.45, st);
}

// Card background: a soft glow and, at the bottom, pips for how many units
// the purchase gives (0 = none shown).
void card(cairo_t* cr, double w, double h, int pips) {
  cairo_save(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 10, w / 2, h / 2, w / 2);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.9);
  // The glow reaches zero alpha at w / 2 and the gradient continues its last colour outwards, so
  // the card's corners stay transparent although the whole surface is painted.
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.6, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so ours can be dropped before the restore.
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  // Dividing by 2.0 keeps even counts centred: 4 pips stand at -30, -10, 10 and 30 from the
  // middle. Integer division would push them half a step right.
  for (int i = 0; i < pips; ++i) starMark(cr, w / 2 + (i - (pips - 1) / 2.0) * 20, h - 12, 9, true);
}

// Picks the picture set for a pan count: 1 or 2 pans use set 1, 3 use set 2, more use set 3. The
// hot dog pan and warmer cards spell out the same thresholds themselves, so a change here does not
// reach them.
int panSet(int pans) { return pans <= 2 ? 1 : pans == 3 ? 2 : 3; }

// The pattern receives the set first, then the unit number counted from 1. A null food draws the
// units empty.
void unitsColumn(cairo_t* cr, double w, double h, const char* pattern, int set, int units,
                 const char* food) {
  // Units in a staggered row, back ones first, like on the grill.
  double scale = units <= 2 ? 0.95 : units == 3 ? 0.8 : 0.7;
  for (int i = units - 1; i >= 0; --i) {
    double x = w / 2 + (i - (units - 1) / 2.0) * 34 * scale * 1.2;
    // The last term recentres the slant on h / 2. With 3 units the scale is 0.8, and units 1, 2
    // and 3 sit 9.6 below, level with and 9.6 above the middle.
    double y = h * 0.5 - i * 12 * scale + (units - 1) * 6 * scale;
    drawPicture(cr, name(pattern, set, i + 1), x, y, scale);
    // Food is drawn in the same pass as its unit, so a nearer unit can cover the food behind it.
    if (food) drawPicture(cr, food, x - 4 * scale, y - 6 * scale, scale * 0.9);
  }
}

// In these drawings n is the picture's first catalogue number. Some cards show n + 1 and others n
// itself, so check each card before renumbering. The card background comes first because it would
// tint anything already drawn.
void registerCards(Registry& r) {
  r.add("shop_cola_machine", [](cairo_t* cr, double w, double h, int n, int) {
    int outlets = n + 1;
    card(cr, w, h, outlets);
    double s = 0.5;
    // Outlet positions are in the machine's own points. This is their origin, 100 left of and 125
    // above the machine's middle, scaled like the machine so the glasses stay under the outlets.
    double x0 = w / 2 - 100 * s, y0 = h * 0.47 - 125 * s;
    drawPicture(cr, name("coke_machine_%d.png", outlets), w / 2, h * 0.47, s);
    for (auto& g : colaOutlets(outlets))
      drawPicture(cr, "coke_glass_1_use.png", x0 + g.x * s, y0 + g.y * s, s);
  });
  r.add("shop_cola_glass", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    drawPicture(cr, name("coke_glass_%d_use.png", n + 1), w / 2, h * 0.48, 2.3);
  });
  r.add("shop_burger_pan", [](cairo_t* cr, double w, double h, int n, int) {
    int pans = n + 1;
    card(cr, w, h, pans);
    unitsColumn(cr, w, h, "Burger_pan_%d_%d.png", panSet(pans), pans, "beef_1_5.png");
  });
  r.add("shop_patty_tray", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    drawPicture(cr, name("beef_tray_%d.png", n + 1), w / 2, h * 0.62, 1.05);
    drawPicture(cr, name("beef_%d_5.png", n + 1), w / 2 + 10, h * 0.32, 1.35);
  });
  r.add("shop_burger_slots", [](cairo_t* cr, double w, double h, int n, int) {
    int slots = n + 1;
    card(cr, w, h, slots);
    // Slots run back to front, each one 40 higher and 6 further right. Only the burger shrinks
    // with s: in slot 3, s is 0.8, so it is drawn at 0.64 and raised 11.2.
    for (int i = slots - 1; i >= 0; --i) {
      double y = h * 0.72 - i * 40;
      double x = w / 2 + i * 6;
      double s = 1 - 0.1 * i;
      drawPicture(cr, name("paper_burger_%d.png", i + 1), x, y, 1.0);
      drawPicture(cr, name("plate_%d.png", i + 1), x, y, 1.0);
      drawPicture(cr, "burger_pop_1_1.png", x, y - 14 * s, 0.8 * s);
    }
  });
  r.add("shop_buns", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    drawPicture(cr, name("burger_on_tray_%d.png", n + 1), w / 2, h * 0.68, 0.95);
    drawPicture(cr, name("burger_pop_%d_1.png", n + 1), w / 2, h * 0.33, 1.5);
  });
  r.add("shop_hotdog_pan", [](cairo_t* cr, double w, double h, int n, int) {
    int pans = n + 1;
    card(cr, w, h, pans);
    int set = pans <= 2 ? 1 : pans == 3 ? 2 : 3;
    unitsColumn(cr, w, h, "hotdog_pan_%d_%d.png", set, pans, "sausage_1_4.png");
  });
  r.add("shop_hotdog_slots", [](cairo_t* cr, double w, double h, int n, int) {
    // Here n is already the slot count, unlike the burger slots. Zero would give a bare card
    // without pips.
    int slots = n;
    card(cr, w, h, slots);
    for (int i = slots - 1; i >= 0; --i) {
      double y = h * 0.72 - i * 40;
      double s = 1 - 0.1 * i;
      drawPicture(cr, name("paper_hotdog_%d.png", i + 1), w / 2, y, 1.0);
      drawPicture(cr, name("plate_%d.png", i + 1), w / 2, y, 1.0);
      drawPicture(cr, "hotdog_pop_1_1.png", w / 2, y - 10 * s, 0.9 * s);
    }
  });
  r.add("shop_hotdog_buns", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    drawPicture(cr, name("hotdog_on_tray_%d.png", n + 1), w / 2, h * 0.68, 0.9);
    drawPicture(cr, name("hotdog_pop_%d_1.png", n + 1), w / 2, h * 0.32, 1.5);
  });
  r.add("shop_sausage_tray", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    drawPicture(cr, name("sausage_tray_%d.png", n + 1), w / 2, h * 0.62, 1.15);
    drawPicture(cr, name("sausage_%d_4.png", n + 1), w / 2, h * 0.3, 1.3);
  });
  r.add("shop_warmer", [](cairo_t* cr, double w, double h, int n, int) {
    int slots = n + 1;
    card(cr, w, h, slots);
    int set = slots <= 2 ? 1 : slots == 3 ? 2 : 3;
    unitsColumn(cr, w, h, "warmer_%d_%d.png", set, slots, "beef_1_3.png");
  });
  r.add("shop_ketchup", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    drawPicture(cr, "hotdog_pop_1_2.png", w * 0.62, h * 0.7, 1.4);
    drawPicture(cr, name("tomato_sos_bottle_%d.png", n), w * 0.32, h * 0.42, 1.15);
  });
  r.add("shop_lettuce", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    drawPicture(cr, name("cobi_plate_%d.png", n), w / 2, h * 0.68, 1.3);
    drawPicture(cr, "burger_pop_1_3.png", w / 2, h * 0.3, 1.2);
  });
  r.add("shop_tomato", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    drawPicture(cr, name("tomato_plate_%d.png", n), w / 2, h * 0.68, 1.3);
    drawPicture(cr, "burger_pop_1_2.png", w / 2, h * 0.3, 1.2);
  });
  r.add("shop_fryer", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    // Both layers need the same centre and scale to line up, with the back drawn first.
    drawPicture(cr, name("chips_machine_%d_back.png", n), w / 2, h * 0.52, 0.78);
    drawPicture(cr, name("chips_machine_%d_ani_3.png", n), w / 2, h * 0.52, 0.78);
  });
  r.add("shop_fries", [](cairo_t* cr, double w, double h, int n, int) {
    int portions = n + 1;
    card(cr, w, h, portions);
    for (int k = portions; k >= 1; --k) {
      // k counts from 1, so the middle of the row is (portions + 1) / 2: three portions stand at
      // -34, 0 and 34. The portion count also selects the picture set.
      double x = w / 2 + (k - (portions + 1) / 2.0) * 34;
      drawPicture(cr, name("chips_%d_%d.png", portions, k), x, h * 0.52 - (k - 1) * 6, 1.3);
    }
  });
  r.add("shop_cupcakes", [](cairo_t* cr, double w, double h, int n, int) {
    card(cr, w, h, 0);
    drawPicture(cr, "tray_cup_cake.png", w / 2, h * 0.66, 0.45);
    for (int i = 0; i < 3; ++i)
      drawPicture(cr, name("cup_cake_%d.png", n), w / 2 + (i - 1) * 38, h * 0.5 - (i == 1 ? 8 : 0), 1.1);
  });
  r.add("shop_fry_machine", [](cairo_t* cr, double w, double h, int, int) {
    card(cr, w, h, 0);
    double s = 0.52;
    drawPicture(cr, "machine_back.png", w / 2, h / 2, s);
    drawPicture(cr, "machine_ani_beef_1.png", w / 2, h / 2, s);
    drawPicture(cr, "machine_ani_sausage_1.png", w / 2, h / 2, s);
    // Food positions are measured from this corner in the machine's points. The first patty lands
    // at (119 - 130) * 0.52 = -5.72 across and (235 - 150) * 0.52 = 44.2 down from the middle.
    double x0 = w / 2 - 130 * s, y0 = h / 2 - 150 * s;
    drawPicture(cr, "beef_1_5.png", x0 + 119 * s, y0 + 235 * s, s);
    drawPicture(cr, "sausage_1_4.png", x0 + 202 * s, y0 + 223 * s, s * 0.8);
    drawPicture(cr, "beef_1_1.png", x0 + 80 * s, y0 + 110 * s, s * 0.75);
    // Drawn last so that the machine's upper layer overlaps the food.
    drawPicture(cr, "machine_up.png", w / 2, h / 2, s);
  });
}

}  // namespace

// These names are the family keys renderPicture looks up; a catalogue family without a drawing
// makes the generator fail. Each drawing runs at one and at two pixels per point, so it must build
// on the context's existing scale and never reset it.
void addShopDrawings(Registry& r) {
  r.add("shop_panel", shopPanel);
  r.add("item_box", itemBox);
  r.add("shop_tab", shopTab);
  r.add("shop_line", shopLine);
  r.add("machine_switch_on", [](cairo_t* cr, double w, double h, int, int) { machineSwitch(cr, w, h, true); });
  r.add("machine_switch_off", [](cairo_t* cr, double w, double h, int, int) { machineSwitch(cr, w, h, false); });
  r.add("list_button", [](cairo_t* cr, double w, double h, int, int) { listButton(cr, w, h, false); });
  r.add("list_button_selected", [](cairo_t* cr, double w, double h, int, int) { listButton(cr, w, h, true); });
  r.add("buy_button", buyButton);
  registerCards(r);
}

}  // namespace fryvale::art
