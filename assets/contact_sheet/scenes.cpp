/*
 * Composes mock screens of the game from the built pictures and saves each as a 1024x768 PNG. The
 * scene functions place sprites and text by depth on a Scene, which only queues them; write()
 * sorts the queue, draws it and saves the file. Coordinates run upwards from the bottom-left
 * corner and are flipped when drawn. kitchen() is the shared backdrop, driven by a Kitchen record
 * of counts and picture numbers, and the shop and popup scenes lay their panels over it at greater
 * depths. A failure is remembered and reported through the bool results while the remaining scenes
 * are still attempted.
 */
#include "assets/contact_sheet/scenes.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/catalog/catalog.h"

namespace fryvale::sheet {
namespace {

constexpr double kW = 1024, kH = 768;

// The one-number patterns ignore the surplus b. The result must match a catalogued name exactly,
// or put() and child() reject it.
std::string fmt(const char* pattern, int a, int b = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, a, b);
  return buf;
}

// A placed picture: its bottom-left corner and scale in design space, the
// frame in which its children are positioned.
struct Node {
  // The defaults are also what put() and child() return for an unknown name, so later children of
  // such a node would be placed from the design origin.
  double x = 0, y = 0, sx = 1, sy = 1;
};

// Collects drawings and owns the Cairo objects. Queued drawings capture this, so a Scene is used
// where it was created, and each output file gets a fresh one because write() does not empty the
// queue.
class Scene {
 public:
  // The near-black fill shows wherever no picture covers the canvas, and through pictures drawn
  // with partial opacity.
  Scene(const std::string& assetDir) : dir_(assetDir) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(kW), int(kH));
    cr_ = cairo_create(surface_);
    cairo_set_source_rgb(cr_, 0.1, 0.1, 0.1);
    cairo_paint(cr_);
  }
  // Cached images are held until here because several queued drawings may share one surface.
  ~Scene() {
    for (auto& [name, s] : cache_) cairo_surface_destroy(s);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  bool ok() const { return ok_; }

  // Queues a top-level sprite centred (or anchored) at design (x, y).
  Node put(int z, const std::string& name, double x, double y, double sx = 1, double sy = 1,
           double ax = 0.5, double ay = 0.5, double opacity = 1) {
    // The catalogue supplies the size, which turns the anchor point into a bottom-left corner
    // without opening the image.
    const assets::Picture* p = assets::findPicture(name);
    Node n;
    if (!p) {
      std::fprintf(stderr, "scene: %s is not catalogued\n", name.c_str());
      ok_ = false;
      return n;
    }
    // A negative scale mirrors the picture and still centres it: width 90 at x = 120 with sx = -1
    // gives n.x = 165, and drawing runs left from there to 75.
    n.x = x - ax * p->width * sx;
    n.y = y - ay * p->height * sy;
    n.sx = sx;
    n.sy = sy;
    queue(z, name, n, opacity);
    return n;
  }
  // Queues a child at (lx, ly) in the parent's unscaled coordinates; it is
  // drawn right after its parent.
  Node child(const Node& parent, int zInParent, const std::string& name, double lx, double ly,
             double scale = 1, double opacity = 1) {
    // Only position and scale come from the parent; opacity does not, so children of a faded
    // sprite are opaque unless told otherwise.
    const assets::Picture* p = assets::findPicture(name);
    Node n;
    if (!p) {
      ok_ = false;
      return n;
    }
    // Scales multiply down the chain, so a 0.9 star on a parent at 0.8 is drawn at 0.72.
    n.sx = parent.sx * scale;
    n.sy = parent.sy * scale;
    // (lx, ly) is the child's centre, measured from the parent's bottom-left corner. For a parent
    // at x = 78 with scale 1, lx = 38 and a picture 44 wide at scale 0.9, n.x = 78 + 38 - 19.8 =
    // 96.2.
    n.x = parent.x + lx * parent.sx - p->width * n.sx / 2;
    n.y = parent.y + ly * parent.sy - p->height * n.sy / 2;
    // The child takes the depth of the sprite queued last, not one stored in the parent. Queue
    // children before putting another sprite at a different depth, or they land in the wrong
    // layer.
    queue(lastZ_, name, n, opacity, zInParent);
    return n;
  }
  // Text centred on (x, y) in design space. It leaves lastZ_ alone, so a label between a parent
  // and its children does not disturb them.
  void label(int z, const std::string& s, double x, double y, double size, double r, double g,
             double b) {
    // Everything is captured by value because drawing happens in write(), after the caller's
    // strings are gone.
    items_.push_back({z, 0, seq_++, [=, this] {
                        cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                               CAIRO_FONT_WEIGHT_BOLD);
                        cairo_set_font_size(cr_, size);
                        cairo_text_extents_t e;
                        cairo_text_extents(cr_, s.c_str(), &e);
                        // Cairo's y runs downwards, hence kH - y. Adding half the height moves the
                        // baseline down so that the text is roughly centred on y.
                        cairo_move_to(cr_, x - e.x_advance / 2, kH - y + e.height / 2);
                        cairo_text_path(cr_, s.c_str());
                        cairo_set_source_rgb(cr_, 0.25, 0.12, 0.05);
                        cairo_set_line_width(cr_, size * 0.12);
                        // Preserving the path lets the fill reuse it. The fill then covers the
                        // inner half of the stroke, so size 30 with its 3.6 line leaves an outline
                        // of about 1.8.
                        cairo_stroke_preserve(cr_);
                        cairo_set_source_rgb(cr_, r, g, b);
                        cairo_fill(cr_);
                      }});
  }
  // Call once, after everything is queued. The file is written even when a picture was missing,
  // but the result is then false.
  bool write(const std::string& path) {
    // Smaller z is drawn first, and within one z the order of the calls decides. Overlapping
    // pieces at one depth therefore have to be queued from back to front.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      return a.z != b.z ? a.z < b.z : a.seq < b.seq;
    });
    for (auto& it : items_) it.draw();
    // ok_ is read after the drawing loop because image() can still clear it there.
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS && ok_;
  }

 private:
  struct Item {
    int z;
    int sub;
    int seq;
    std::function<void()> draw;
  };
  // Loads each file once per scene. A failed load is cached too, so its message appears once even
  // if the picture is used many times.
  cairo_surface_t* image(const std::string& name) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    cairo_surface_t* s = cairo_image_surface_create_from_png((dir_ + "/" + name).c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "scene: cannot read %s\n", name.c_str());
      ok_ = false;
    }
    cache_[name] = s;
    return s;
  }
  // Looks the name up again for its height and uses the result without a test, so callers must
  // have found the name in the catalogue first, as put() and child() do.
  void queue(int z, const std::string& name, const Node& n, double opacity, int sub = 0) {
    lastZ_ = z;
    const assets::Picture* p = assets::findPicture(name);
    double h = p->height;
    items_.push_back({z, sub, seq_++, [=, this] {
                        cairo_surface_t* s = image(name);
                        cairo_save(cr_);
                        // Moves to the picture's top edge, since Cairo draws downwards. A 58 high
                        // button centred at y = 737 has n.y = 708, so its top is at 768 - 766 = 2.
                        cairo_translate(cr_, n.x, kH - (n.y + h * n.sy));
                        cairo_scale(cr_, n.sx, n.sy);
                        cairo_set_source_surface(cr_, s, 0, 0);
                        cairo_paint_with_alpha(cr_, opacity);
                        cairo_restore(cr_);
                      }});
  }
  std::string dir_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::map<std::string, cairo_surface_t*> cache_;
  std::vector<Item> items_;
  int seq_ = 0;
  int lastZ_ = 0;
  bool ok_ = true;
};

// The state that kitchen() draws. Some numbers choose a picture variant, while others say how many
// slots, pans or portions to show. The defaults are a starting kitchen: one burger slot, one
// burger pan and no hot dogs.
struct Kitchen {
  int soda = 1, sodaMachine = 1, chips = 1, chipsUpgrade = 1, chipsMachine = 1;
  bool flagChips = false;
  // burgerLock and hotdogLock count open slots, not locked ones: 1 opens the first slot, and 0
  // leaves all three locked.
  int burgerLock = 1, hotdogLock = 0, burgerUpgrade = 1, hotdogUpgrade = 1, beef = 1, sausage = 1;
  int tomato = 1, cabbage = 1, sos = 1, cupcake = 1, remainCupcake = 11;
  bool flagTomato = false, flagCabbage = false, flagSos = false, flagCupcake = false;
  // The fields ending in Burn count the places shown, up to four. burgerPan, hotdogPan and warmer
  // choose the picture variant for them.
  int burgerBurn = 1, burgerPan = 1, hotdogBurn = 0, hotdogPan = 1, warmerBurn = 0, warmer = 1;
  bool fryMachine = false;
  bool busy = false;  // show customers, orders and food in play
};

// Nearly everything here is at depth 0, so the order of calls does the layering: bar backs before
// fills, and empty stars before lit ones.
void hud(Scene& s) {
  s.put(0, "main_menu_button.png", 35, 737);
  s.put(0, "upgrade.png", 145, 737);
  s.put(0, "time_progressbar_back.png", 354.74, 737);
  s.put(0, "time_progressbar_up.png", 399.81, 734.93);
  s.label(0, "80", 370, 734, 25, 1, 1, 1);
  s.put(0, "arrow.png", 465, 715.96);
  s.put(0, "coin_progress_bar_back.png", 632.95, 737);
  Node bar = s.put(0, "coin_progress_bar_up.png", 655, 737);
  (void)bar;
  s.put(0, "coin_2.png", 523.02, 738.33);
  s.label(0, "125", 573.88, 737, 20, 1, 1, 1);
  s.put(0, "coin_back.png", 890, 740);
  s.label(10, "12500", 910, 735, 30, 1, 1, 1);
  for (int k = 0; k < 3; ++k) {
    s.put(0, "star_1.png", 660 + 50 * k, 729.9);
    // The lit star goes over the empty one at the same spot, showing two of three earned.
    if (k < 2) s.put(0, "star_2.png", 660 + 50 * k, 729.9);
  }
}

// Draws the whole kitchen from k. sodaMachine must be 1 to 3, since it indexes the position
// tables. The counts must not exceed those tables either: three slots or fries portions, and four
// pans or warmers.
void kitchen(Scene& s, const Kitchen& k) {
  const double kPark = -1;
  (void)kPark;
  // The depths leave room between wall and counter: customers at 2 stand in front of the wall at 0
  // and behind the kitchen at 3.
  s.put(0, "bg_1.png", 512, 560.64);
  s.put(3, "bg_2.png", 512, 248.54);
  s.put(4, "bg_3.png", 476.01, 134.24);
  hud(s);
  // Customers and their orders.
  static const int looks[4] = {1, 2, 3, 4};
  for (int i = 0; i < 4; ++i) {
    // Idle customers wait at x = 1124. They are 150 wide, so their left edge at 1049 is beyond the
    // 1024 wide canvas.
    double x = k.busy ? 190 + 250 * i : 1124;
    // The last busy customer moves on by one, so the looks are 1, 2, 3 and 5. The moods follow the
    // same pattern.
    Node c = s.put(2, fmt("character_%d.png", looks[i] + (i == 3 && k.busy ? 1 : 0)), x, 500);
    if (k.busy) s.child(c, 1, fmt("emoji_%d.png", i + 1 + (i == 3)), 65, 295);
  }
  if (k.busy) {
    s.label(0, "7", 265, 737, 22, 1, 1, 1);
    const double y3[3] = {650, 595, 542}, y2[2] = {630, 560};
    for (int i = 0; i < 4; ++i) {
      // Anchored by its right edge and a fifth of the way up. For i = 0 the bubble's corner is
      // (145 - 130, 544 - 42) = (15, 502), and the patience bar is placed from there.
      Node b = s.put(3, "thinking_popup.png", 145 + 250 * i, 544, 1, 1, 1, 0.2);
      s.child(b, 0, "pop_progressbar_back.png", 97, 90);
      s.child(b, 3, "pop_progressbar_up.png", 97, 90);
      double x = 63 + 250 * i;
      int bu = k.burgerUpgrade, hu = k.hotdogUpgrade;
      // Each customer shows a different order: a full one with a cupcake beside the bubble, a
      // pair, a single burger and three mixed items. y3 and y2 hold the heights for three and two
      // items.
      if (i == 0) {
        s.put(3, fmt("burger_pop_%d_%d.png", bu, 4), x, y3[0]);
        s.put(3, fmt("coke_glass_pop_%d.png", k.soda), x, y3[1]);
        s.put(3, fmt("chips_pop_%d.png", k.chipsUpgrade), x, y3[2]);
        s.put(3, fmt("cup_cake_%d.png", k.cupcake), 140 + 250 * i, 680);
      } else if (i == 1) {
        s.put(3, fmt("hotdog_pop_%d_%d.png", hu, 2), x, y2[0]);
        s.put(3, fmt("coke_glass_pop_%d.png", k.soda), x, y2[1]);
      } else if (i == 2) {
        s.put(3, fmt("burger_pop_%d_%d.png", bu, 2), x, 600);
      } else {
        s.put(3, fmt("burger_pop_%d_%d.png", bu, 3), x, y3[0]);
        s.put(3, fmt("hotdog_pop_%d_%d.png", hu, 1), x, y3[1]);
        s.put(3, fmt("burger_pop_%d_%d.png", bu, 1), x, y3[2]);
      }
    }
    s.put(3, "coin_1.png", 255 + 240 * 2, 490);
  }
  // Cola.
  s.put(3, fmt("coke_machine_%d.png", k.sodaMachine), 123.22, 369.98);
  // The first index is the machine variant minus one, and a row has as many used positions as that
  // machine has glasses. Unused positions stay zero and are not read.
  static const double streams[3][3][2] = {{{106.03, 321.01}},
                                          {{110.57, 318.58}, {57.72, 321.5}},
                                          {{137.48, 306.58}, {86.58, 310.47}, {33.4, 312.1}}};
  static const double glasses[3][3][2] = {{{103.11, 285.02}},
                                          {{110.25, 287.61}, {59.34, 292.48}},
                                          {{138.46, 273.51}, {84.55, 275.62}, {34.37, 278.05}}};
  // One number serves as both variant and glass count: machine 2 fills two glasses from the second
  // row.
  int n = k.sodaMachine;
  for (int j = 0; j < n; ++j) {
    // Back, liquid and front share a centre and a depth, so this order is what puts the liquid
    // inside the glass.
    s.put(3, fmt("coke_glass_%d_back.png", k.soda), glasses[n - 1][j][0], glasses[n - 1][j][1]);
    s.put(3, fmt("coke_glass_%d_liquid.png", k.soda), glasses[n - 1][j][0], glasses[n - 1][j][1]);
    s.put(3, fmt("coke_glass_%d_up.png", k.soda), glasses[n - 1][j][0], glasses[n - 1][j][1]);
  }
  if (k.busy) s.put(4, "coke_ani_3.png", streams[n - 1][0][0], streams[n - 1][0][1]);
  // Fryer and fries.
  if (k.flagChips) {
    s.put(3, fmt("chips_machine_%d_back.png", k.chipsMachine), 213.04, 120.3);
    s.put(3, fmt("chips_machine_%d_ani_%d.png", k.chipsMachine, k.busy ? 2 : 4), 213.04, 120.3);
  }
  static const double fries[3][2] = {{251.95, 285.99}, {277.24, 339.01}, {299.29, 388.46}};
  // Depth falls as j rises, so a nearer portion overlaps the one behind it. j + 1 also picks the
  // picture, which is smaller further back.
  for (int j = 0; j < k.chips; ++j)
    s.put(6 - j, fmt("chips_%d_%d.png", k.chipsUpgrade, j + 1), fries[j][0], fries[j][1]);
  s.put(0, "oil_bubble_ani_2.png", 204.28, 125);
  s.put(3, "dustbin.png", 65.5, 84.31);
  // Slots.
  static const double bPlate[3][2] = {{368.68, 265.08}, {384.24, 331.55}, {396.56, 389.92}};
  static const double bPaper[3][2] = {{367.06, 264.59}, {380.68, 332.52}, {392.67, 389.92}};
  // Two rows only, because burger slot 1 has no lock picture. Row 0 belongs to slot 2.
  static const double bLock[2][2] = {{381.65, 333.98}, {393.32, 391.38}};
  static const double hPlate[3][2] = {{497.08, 264.59}, {501.62, 332.52}, {502.92, 389.43}};
  static const double hPaper[3][2] = {{497.41, 264.11}, {500, 331.07}, {502, 389.43}};
  static const double hLock[3][2] = {{496.44, 265.57}, {500, 331.55}, {502, 389.43}};
  for (int j = 0; j < 3; ++j) {
    if (j < k.burgerLock) s.put(3, fmt("paper_burger_%d.png", j + 1), bPaper[j][0], bPaper[j][1]);
    if (j < k.hotdogLock) s.put(3, fmt("paper_hotdog_%d.png", j + 1), hPaper[j][0], hPaper[j][1]);
    // j counts locks from slot 2 here. With burgerLock = 2, j = 0 fails (1 >= 2) and j = 1 passes,
    // so only slot 3 shows a lock.
    if (j < 2 && j + 1 >= k.burgerLock) s.put(3, fmt("paper_burger_lock_%d.png", j + 2), bLock[j][0], bLock[j][1]);
    if (j >= k.hotdogLock) s.put(3, fmt("paper_hotdog_lock_%d.png", j + 1), hLock[j][0], hLock[j][1]);
  }
  // A second pass, so plates are queued after the papers and lie on top of them at the same depth.
  for (int j = 0; j < 3; ++j) {
    if (k.busy && j < k.burgerLock) s.put(3, fmt("plate_%d.png", j + 1), bPlate[j][0], bPlate[j][1]);
    if (k.busy && j < k.hotdogLock && j < 2) s.put(3, fmt("plate_%d.png", j + 1), hPlate[j][0], hPlate[j][1]);
  }
  // Cupcakes.
  if (k.flagCupcake) {
    s.put(3, "tray_cup_cake.png", 476.66, 59.83);
    // Five cupcakes go in the back row and six in front. The first remainCupcake are shown, so 7
    // fills the back row and puts two in front. The back row comes first so that the front one
    // overlaps it.
    for (int i = 0; i < 11; ++i) {
      double x = i < 5 ? 363 + 114 * i : 343 + 108 * (i - 5);
      double y = i < 5 ? 85 : 45;
      if (i < k.remainCupcake) s.put(3, fmt("cup_cake_%d.png", k.cupcake), x, y);
    }
  }
  s.put(4, fmt("burger_on_tray_%d.png", k.burgerUpgrade), 393.65, 141.7);
  // The hot dog bun supply appears once there is at least one hot dog pan.
  if (k.hotdogBurn) s.put(4, fmt("hotdog_on_tray_%d.png", k.hotdogUpgrade), 569.72, 142.19);
  // Assemblies in use.
  static const double bHome[3][2] = {{370.62, 266.54}, {384.57, 331.55}, {396.24, 388.46}};
  static const double hHome[3][2] = {{498.38, 268.16}, {501.95, 337.06}, {502.92, 399.97}};
  if (k.busy) {
    for (int j = 0; j < k.burgerLock; ++j) {
      double sc = 1 - 0.1 * j;
      // The bottom bun is the parent, so the layers above it shrink with its scale of 1, 0.9 or
      // 0.8. Nearer burgers have the greater depth.
      Node b = s.put(5 - j, fmt("bread_bottom_%d.png", k.burgerUpgrade), bHome[j][0], bHome[j][1], sc, sc);
      // Varies the fillings by slot: with both flags set, slot 1 gets tomato and lettuce, slot 2
      // neither and slot 3 lettuce only.
      bool tomato = j == 0 && k.flagTomato, cab = j != 1 && k.flagCabbage;
      double ty = 40, cy = 0, toy = 0;
      // Heights in the bottom bun's own coordinates. The top bun starts at 40 over a bare patty,
      // rises to 47 with one filling and to 53 with both.
      if (tomato && cab) ty = 53, cy = 36, toy = 36;
      else if (cab) ty = 47, cy = 35;
      else if (tomato) ty = 47, toy = 30;
      // Layers are queued from bottom to top, and 30.48 is about the middle of the 61 wide bun.
      s.child(b, 0, fmt("beef_inner_%d.png", k.beef), 30.48, 26.91);
      if (cab) s.child(b, 1, fmt("cobi_inner_%d.png", k.cabbage), 30.48, cy);
      if (tomato) s.child(b, 2, fmt("burger_inner_tomato_%d.png", k.tomato), 30.48, toy);
      s.child(b, 3, fmt("bread_top_%d.png", k.burgerUpgrade), 30.43, ty);
    }
    // Stops at two because the third slot is left without a plate or a hot dog, even when it is
    // open.
    for (int j = 0; j < k.hotdogLock && j < 2; ++j) {
      double sc = 1 - 0.1 * j;
      Node b = s.put(5 - j, fmt("hotdog_on_plate_%d.png", k.hotdogUpgrade), hHome[j][0], hHome[j][1], sc, sc);
      s.child(b, 0, fmt("sausage_on_plate_%d.png", k.sausage), 45.4, 35.02);
      if (j == 0 && k.flagSos) s.child(b, 1, "cachap_on_hotdog.png", 45.4, 35.02);
    }
  }
  // Condiments.
  if (k.flagSos) s.put(3, fmt("tomato_sos_bottle_%d.png", k.sos), 617.38, 426.88);
  if (k.flagCabbage) s.put(3, fmt("cobi_plate_%d.png", k.cabbage), 623.87, 327.01);
  if (k.flagTomato) s.put(3, fmt("tomato_plate_%d.png", k.tomato), 635.22, 250.16);
  // Pans and warmer.
  static const double pans[4][2] = {{761.68, 218.22}, {738.01, 285.99}, {720.82, 347.93}, {701.37, 404.35}};
  static const double dogPans[4][2] = {{865.76, 234.6}, {835.93, 294.59}, {806.42, 354.41}, {781.46, 404.83}};
  static const double warmers[4][2] = {{962.39, 237.68}, {921.86, 301.56}, {884.57, 358.95}, {852.47, 411.32}};
  static const double warm3[3][2] = {{965.63, 250.16}, {925.43, 313.56}, {888.46, 368.52}};
  static const double warm4[4][2] = {{963.36, 248.06}, {921.21, 312.1}, {885.54, 367.38}, {851.82, 418.29}};
  static const double patties[4][2] = {{756.49, 226.17}, {735.09, 295.56}, {717.58, 357.49}, {697.8, 412.94}};
  static const double dogs[4][2] = {{863.49, 239.14}, {834.63, 301.56}, {805.13, 360.41}, {781.46, 409.37}};
  for (int i = 0; i < 4; ++i) {
    // The fry machine takes the place of both kinds of pan, while warmers are drawn either way.
    // Depth 6 - i lets a nearer pan overlap the one behind.
    if (!k.fryMachine && i < k.burgerBurn) s.put(6 - i, fmt("Burger_pan_%d_%d.png", k.burgerPan, i + 1), pans[i][0], pans[i][1]);
    if (!k.fryMachine && i < k.hotdogBurn) s.put(6 - i, fmt("hotdog_pan_%d_%d.png", k.hotdogPan, i + 1), dogPans[i][0], dogPans[i][1]);
    if (i < k.warmerBurn) s.put(6 - i, fmt("warmer_%d_%d.png", k.warmer, i + 1), warmers[i][0], warmers[i][1]);
  }
  if (k.busy) {
    for (int i = 0; i < k.warmerBurn; ++i) {
      double x = warmers[i][0], y = warmers[i][1];
      // Food positions depend on how many warmers there are: three or four use their own tables,
      // and fewer use the warmers' own centres.
      if (k.warmerBurn == 3 && i < 3) x = warm3[i][0], y = warm3[i][1];
      if (k.warmerBurn == 4) x = warm4[i][0], y = warm4[i][1];
      double sc = 1 - 0.1 * i;
      // Patties and sausages alternate, starting with a patty. Depth 6 with later queueing keeps
      // food above the warmers.
      s.put(6, i % 2 ? fmt("sausage_%d_3.png", k.sausage) : fmt("beef_%d_3.png", k.beef), x, y, sc, sc);
    }
  }
  if (!k.fryMachine) s.put(3, fmt("beef_tray_%d.png", k.beef), 783.08, 126.78);
  if (!k.fryMachine && k.hotdogBurn) s.put(3, fmt("sausage_tray_%d.png", k.sausage), 893.97, 142.19);
  if (k.busy && !k.fryMachine) {
    // Picks a different cooking picture for each pan. The sausage list avoids 5, which the
    // catalogue does not have.
    const int stages[4] = {2, 4, 5, 6}, dogStages[4] = {1, 3, 4, 6};
    for (int i = 0; i < k.burgerBurn; ++i) {
      double sc = 1 - 0.1 * i;
      Node p = s.put(6, fmt("beef_%d_%d.png", k.beef, stages[i]), patties[i][0], patties[i][1], sc, sc);
      // Picture 6 gets the burn smoke and the other patties steam. Smoke is a child, so it follows
      // the food's scale and is drawn after it.
      if (stages[i] == 6) s.child(p, 0, "burn_beef_smoke_ani_2.png", 33.72, 48.96);
      else if (stages[i] >= 2) s.child(p, 0, "beef_smoke_ani_3.png", 33.72, 48.96);
    }
    for (int i = 0; i < k.hotdogBurn; ++i) {
      double sc = 1 - 0.1 * i;
      Node p = s.put(6, fmt("sausage_%d_%d.png", k.sausage, dogStages[i]), dogs[i][0], dogs[i][1], sc, sc);
      if (dogStages[i] == 6) s.child(p, 0, "burn_sausage_smoke_ani_2.png", 44.1, 34.05);
      else if (dogStages[i] >= 3) s.child(p, 0, "sausage_smoke_ani_3.png", 44.1, 34.05);
    }
  }
  if (k.fryMachine) {
    // Back, side pictures and food share depth 5 in queue order, and the front at 6 then covers
    // part of the food.
    s.put(5, "machine_back.png", 781.13, 322.47);
    s.put(5, "machine_ani_beef_1.png", 781.13, 322.47);
    s.put(5, "machine_ani_sausage_2.png", 781.13, 322.47);
    s.put(5, fmt("beef_%d_5.png", k.beef), 770.43, 237.68);
    s.put(5, fmt("beef_%d_1.png", k.beef), 730, 360, 0.75, 0.75);
    s.put(5, fmt("sausage_%d_4.png", k.sausage), 853, 249.68, 0.8, 0.8);
    s.put(6, "machine_up.png", 781.13, 322.47);
  }
}

// The logo is queued at depth 0, the glints at 2 and the restaurant at 3, so glints sparkle over
// the logo but pass behind the building.
bool mainScreen(const std::string& dir, const std::string& out) {
  Scene s(dir);
  s.put(0, "main_screen_bg.png", 512, 384);
  s.put(0, "grillmoor.png", 512, 625);
  s.put(3, "restaurant.png", 512, 465);
  s.put(0, "main_play_button.png", 512, 270);
  s.put(0, "music_on_button.png", 742, 215);
  const double glints[][2] = {{235.41, 717.42}, {344.36, 714.5}, {459.79, 681.91}, {559.02, 722.93},
                              {628.41, 684.02}, {733.14, 713.53}, {833.66, 678.02}, {401.75, 564.21},
                              {569.39, 566.15}, {661.16, 545.24}};
  // The first seven positions use the larger glint and the last three the smaller one.
  for (int i = 0; i < 10; ++i) s.put(2, i < 7 ? "partical_1.png" : "partical_2.png", glints[i][0], glints[i][1]);
  return s.write(out + "/scene_main_screen.png");
}

bool levelSelect(const std::string& dir, const std::string& out) {
  Scene s(dir);
  // Opacity 100/255, about 0.39, lets the dark canvas through and dims the background behind the
  // panel.
  s.put(0, "main_screen_bg.png", 512, 384, 1, 1, 0.5, 0.5, 100 / 255.0);
  s.put(0, "level_screen_pop.png", 512, 404);
  s.put(0, "level_screen_back_button.png", 50, 720);
  s.put(0, "next_button.png", 904, 145);
  // The same arrow mirrored by a negative x scale serves as the previous-page button.
  s.put(0, "next_button.png", 120, 145, -1, 1);
  s.put(0, "upgrade.png", 512, 145);
  s.put(0, "coin_back.png", 890, 720);
  s.label(10, "12500", 910, 715, 30, 1, 1, 1);
  // Two rows of five: c = 7 lands in column 2 of the lower row, at x = 163 + 350 = 513 and y =
  // 309.
  for (int c = 0; c < 10; ++c) {
    double x = 163 + 175 * (c % 5), y = c < 5 ? 499 : 309;
    // The last three buttons are faded to about 0.59. Their stars and numbers are drawn at full
    // opacity.
    Node b = s.put(0, "level.png", x, y, 1, 1, 0.5, 0.5, c < 7 ? 1 : 150 / 255.0);
    // The button is 150 high, so y - 75 is its bottom edge and the number sits 50 above it.
    s.label(1, std::to_string(31 + c), x - 85 + 85, y - 75 + 50, 35, 1, 0.9, 0.1);
    for (int k = 0; k < 3; ++k) {
      // The middle star is higher and full size, while the outer two sit at 38 and 128 and are
      // scaled to 0.9.
      double lx = k == 1 ? 83 : 38 + 45 * k, ly = k == 1 ? 122 : 100, sc = k == 1 ? 1 : 0.9;
      s.child(b, 0, "level_star_back.png", lx, ly, sc);
      // c % 4 lights zero to three stars, so each possible rating appears on the page.
      if (k < (c % 4)) s.child(b, 1, "level_star_up.png", lx, ly, sc);
    }
  }
  return s.write(out + "/scene_level_select.png");
}

// Shows the shop over an idle kitchen. The kitchen's greatest depth is 10, for the coin text, so
// starting at 100 puts the shade and panel above all of it.
bool shop(const std::string& dir, const std::string& out) {
  Scene s(dir);
  Kitchen k;
  kitchen(s, k);
  s.put(100, "bg_popup.png", 512, 384);
  s.put(100, "kitchen_upgrade_pop.png", 512, 414);
  s.put(100, "level_screen_back_button.png", 50, 710);
  s.put(100, "coin_back.png", 910, 710);
  s.label(110, "12500", 935, 705, 30, 1, 1, 1);
  s.put(100, "item_box.png", 642, 435);
  s.put(100, "blue_line.png", 76, 412);
  for (int t = 0; t < 3; ++t) s.put(100, "kitchen_grid.png", 75, 554 - 140 * t, 1, 1, 0.5, 0.5, t == 0 ? 150 / 255.0 : 1);
  const char* titles[6] = {"COLA DISPENSER", "COLA", "BURGER FRY PAN", "BURGER PATTIES", "HAMBURGER TABLETOP",
                           "HAMBURGER BUNS"};
  // Rows are 70 apart going down from 587. Row 2 is the selected one, and it matches the title,
  // picture and price shown on the right.
  for (int p = 0; p < 6; ++p) {
    s.put(100, p == 2 ? "list_upgrade_button_select.png" : "list_upgrade_button.png", 318, 587 - 70 * p);
    // label() does not shrink text, so the longest title is given size 28 by hand.
    s.label(101, titles[p], 300, 585 - 70 * p, p == 4 ? 28 : 30, 1, 1, 1);
  }
  s.put(100, "upgrade_button.png", 726.66, 266.05);
  s.label(101, "BURGER FRY PAN", 730, 575, 30, 1, 1, 1);
  s.put(100, "coin_2.png", 780, 435);
  s.label(101, "2000", 860, 435, 30, 1, 1, 1);
  s.put(100, "upgrade_burger_pan_2.png", 642, 435);
  s.put(100, "machine_on_button.png", 834, 350);
  return s.write(out + "/scene_shop.png");
}

// Writes three files, each from its own block with a new Scene, so nothing queued for one popup
// shows up in the next.
bool popups(const std::string& dir, const std::string& out) {
  bool ok = true;
  {
    Scene s(dir);
    Kitchen k;
    k.busy = true;
    kitchen(s, k);
    s.put(1000, "bg_popup.png", 512, 384);
    s.put(1000, "level_complete_pop.png", 512, 414);
    for (int i = 0; i < 3; ++i) {
      // The middle star is a larger picture, not a scaled one. Its empty and lit versions have
      // equal sizes, so the lit star covers the empty one.
      const char* back = i == 1 ? "middle_star_back.png" : "small_star_back.png";
      const char* up = i == 1 ? "middle_star_up.png" : "small_star_up.png";
      s.put(1500, back, 372 + 140 * i, 670);
      if (i < 2) s.put(1500, up, 372 + 140 * i, 670);
    }
    const double labels[6][2] = {{183, 446}, {404, 446}, {667, 391}, {840, 391}, {800, 287}, {800, 222}};
    const char* values[6] = {"120", "36", "12", "2", "156", "12656"};
    // Five values are white; the last one, at index 5, is orange.
    for (int i = 0; i < 6; ++i) s.label(2000, values[i], labels[i][0], labels[i][1], 50, i == 5 ? 1 : 1, i == 5 ? 0.59 : 1, i == 5 ? 0.2 : 1);
    s.put(2500, "level_complete_menu_button.png", 715, 150);
    s.put(2500, "level_complete_reload_button.png", 815, 150);
    s.put(2500, "next_button.png", 915, 150);
    ok = s.write(out + "/scene_level_complete.png") && ok;
  }
  {
    Scene s(dir);
    Kitchen k;
    k.busy = true;
    kitchen(s, k);
    s.put(1000, "bg_popup.png", 512, 384);
    s.put(1000, "pause_pop.png", 512, 384);
    s.put(1200, "p_resume_button.png", 512, 500);
    s.put(1200, "p_restart_button.png", 512, 355);
    s.put(1200, "p_main_menu_button.png", 512, 210);
    // Parked outside the canvas: at x = 1500 and 500 wide, its left edge is 1250.
    Node start = s.put(100, "level_start_pop.png", 1500, 384);
    (void)start;
    ok = s.write(out + "/scene_pause.png") && ok;
  }
  {
    Scene s(dir);
    Kitchen k;
    kitchen(s, k);
    Node p = s.put(100, "level_start_pop.png", 512, 384);
    s.child(p, 0, "start_level.png", 250, 388.46);
    // Labels take design coordinates, so the panel's corner is added by hand. The corner is (262,
    // 144), which puts this text at (642, 534).
    s.label(101, "12", p.x + 380, p.y + 390, 55, 1, 0.6, 0.1);
    s.label(101, "210", p.x + 300.91, p.y + 253.57, 80, 1, 1, 1);
    ok = s.write(out + "/scene_level_start.png") && ok;
  }
  return ok;
}

}  // namespace

// Writes nine scenes: three kitchens, the main screen, level select, the shop and three popups.
// Each call stands before && ok, so it runs even after an earlier failure, and one failure makes
// the result false.
bool writeScenes(const std::string& assetDir, const std::string& outDir) {
  bool ok = true;
  {
    Scene s(assetDir);
    Kitchen k;
    k.busy = true;
    // Sets the counts to the tables' limits and the variants to 3, so this scene reads the last
    // row of nearly every position table.
    k.soda = k.sodaMachine = k.chips = k.chipsUpgrade = k.chipsMachine = 3;
    k.flagChips = k.flagTomato = k.flagCabbage = k.flagSos = k.flagCupcake = true;
    k.burgerLock = k.hotdogLock = k.burgerUpgrade = k.hotdogUpgrade = k.beef = k.sausage = 3;
    k.tomato = k.cabbage = k.sos = k.cupcake = 3;
    k.burgerBurn = 4, k.burgerPan = 3, k.hotdogBurn = 4, k.hotdogPan = 3, k.warmerBurn = 4, k.warmer = 3;
    kitchen(s, k);
    ok = s.write(outDir + "/scene_kitchen_full.png") && ok;
  }
  {
    // Changes nothing but busy, so it shows the default kitchen in play.
    Scene s(assetDir);
    Kitchen k;
    k.busy = true;
    kitchen(s, k);
    ok = s.write(outDir + "/scene_kitchen_first_run.png") && ok;
  }
  {
    Scene s(assetDir);
    Kitchen k;
    k.busy = true;
    // A middle stage with variant 2 for most items. hotdogBurn draws no pans here because of the
    // fry machine, but it still brings in the hot dog bun supply. Three warmers exercise the
    // separate table of food positions for that count.
    k.sodaMachine = 2, k.soda = 2, k.hotdogLock = 2, k.hotdogBurn = 2, k.burgerLock = 2, k.beef = 2;
    k.warmerBurn = 3, k.warmer = 2, k.fryMachine = true, k.flagChips = true, k.chipsMachine = 2, k.chips = 2;
    k.chipsUpgrade = 2, k.flagCupcake = true, k.remainCupcake = 7, k.cupcake = 2, k.flagCabbage = true;
    k.burgerUpgrade = 2, k.hotdogUpgrade = 2, k.sausage = 2;
    kitchen(s, k);
    ok = s.write(outDir + "/scene_kitchen_fry_machine.png") && ok;
  }
  ok = mainScreen(assetDir, outDir) && ok;
  ok = levelSelect(assetDir, outDir) && ok;
  ok = shop(assetDir, outDir) && ok;
  ok = popups(assetDir, outDir) && ok;
  return ok;
}

}  // namespace fryvale::sheet
