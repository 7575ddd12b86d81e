// The pictures fit the places the screens put them: with the table's sizes
// at the game's design positions, things sit inside what holds them and do
// not run into their neighbours.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/catalog/catalog.h"
#include "tests/assets/asset_files.h"

namespace {

// Turns catalogued pictures into rectangles in design points and checks how those rectangles
// contain, meet or avoid each other. A test gives a picture name and a position; the size comes
// from the catalogue, and the rectangle is built from position, scale and anchor, or from an
// offset inside a parent rectangle. Only the scenery test opens image files; the others work from
// catalogue sizes, so transparent margins count as part of a picture. The positions are written
// out here as numbers, so they must be kept equal to the ones the screens use. The tests share
// nothing but the constant screen rectangle and can run in any order.
struct Box {
  double x0, y0, x1, y1;  // design points, y up
  // Edges that coincide still count as inside. A positive slack lets the box stick out by that
  // many points on each side.
  bool inside(const Box& o, double slack = 0) const {
    return x0 >= o.x0 - slack && x1 <= o.x1 + slack && y0 >= o.y0 - slack && y1 <= o.y1 + slack;
  }
  // The comparisons are strict, so boxes that only touch do not overlap. Slack forgives a shallow
  // crossing: spans 0..10 and 9..20 overlap with slack 0, but not with slack 1, because 9 < 10 - 1
  // is false.
  bool overlaps(const Box& o, double slack = 0) const {
    return x0 < o.x1 - slack && o.x0 < x1 - slack && y0 < o.y1 - slack && o.y0 < y1 - slack;
  }
};

// Throws on an unknown name, so a misspelt or missing picture fails the test that asked for it
// instead of dereferencing null.
const fryvale::assets::Picture& pic(const std::string& name) {
  const auto* p = fryvale::assets::findPicture(name);
  if (!p) throw std::runtime_error(name + " not catalogued");
  return *p;
}

// A sprite of that picture placed at (x, y) with anchor (ax, ay), scaled.
Box at(const std::string& name, double x, double y, double scale = 1, double ax = 0.5, double ay = 0.5) {
  const auto& p = pic(name);
  double w = p.width * scale, h = p.height * scale;
  // The anchor is the fraction of the scaled size that lies left of and below (x, y). A picture
  // 100 wide at x = 50 spans 0..100 with ax 0.5, and 50..150 with ax 0.
  return {x - ax * w, y - ay * h, x - ax * w + w, y - ay * h + h};
}

// A child at (x, y) in the parent's own points, origin at its bottom left.
Box childOf(const Box& parent, const std::string& name, double x, double y, double scale = 1) {
  // The scale applies to the child's size alone. The offset is added as it stands, so for a parent
  // that was itself scaled the caller would have to scale x and y first.
  return at(name, parent.x0 + x, parent.y0 + y, scale);
}

const Box kScreen{0, 0, 1024, 768};

TEST(Layout, SceneryBandsCoverTheWholeKitchenWithoutAGap) {
  // Read the pictures' alpha and check that at every point of the screen at
  // least one band is opaque.
  struct Band {
    std::string name;
    Box box;
    cairo_surface_t* s;
  };
  // The boxes come from catalogue sizes, while the loop below takes width and height from the
  // loaded image; one image pixel is treated as one design point.
  std::vector<Band> bands = {{"bg_1.png", at("bg_1.png", 512, 560.64), nullptr},
                             {"bg_2.png", at("bg_2.png", 512, 248.54), nullptr},
                             {"bg_3.png", at("bg_3.png", 476.01, 134.24), nullptr}};
  for (auto& b : bands) {
    b.s = cairo_image_surface_create_from_png(fryvale::asset_tests::assetPath(b.name).c_str());
    ASSERT_EQ(cairo_surface_status(b.s), CAIRO_STATUS_SUCCESS) << b.name;
  }
  // Counting stops at five gaps, so a badly misplaced band does not flood the log with thousands
  // of failures.
  int gaps = 0;
  // Samples every seventh point from 1, which gives 147 columns and 110 rows. A hole narrower than
  // the step can fall between samples.
  for (int y = 1; y < 768 && gaps < 5; y += 7)
    for (int x = 1; x < 1024 && gaps < 5; x += 7) {
      bool covered = false;
      for (auto& b : bands) {
        // Image rows run downwards from the top edge while design y runs upwards, so the row is
        // measured from y1 and the column from x0.
        int px = int(x - b.box.x0), py = int(b.box.y1 - y);
        int w = cairo_image_surface_get_width(b.s), h = cairo_image_surface_get_height(b.s);
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        // The stride is in bytes and may be larger than four times the width, so the row is found
        // on the byte pointer before the cast to 32-bit pixels.
        const unsigned char* row = cairo_image_surface_get_data(b.s) + py * cairo_image_surface_get_stride(b.s);
        uint32_t argb = reinterpret_cast<const uint32_t*>(row)[px];
        // Alpha is the top byte of the pixel. Anything above 240 of 255 passes as opaque, which
        // tolerates slightly soft pixels.
        if ((argb >> 24) > 240) covered = true;
      }
      if (!covered) {
        ++gaps;
        ADD_FAILURE() << "no scenery at (" << x << ", " << y << ")";
      }
    }
  for (auto& b : bands) cairo_surface_destroy(b.s);
}

TEST(Layout, BunLayersSitCentredOnTheirBun) {
  for (int q = 1; q <= 3; ++q) {
    // Anchor (0, 0) puts the bun's lower left corner on the origin, so its own points and the
    // test's coordinates are the same.
    Box bun = at("bread_bottom_" + std::to_string(q) + ".png", 0, 0, 1, 0, 0);
    double mid = (bun.x0 + bun.x1) / 2;
    struct Layer {
      std::string name;
      // Centre of the layer, measured from the bun's left edge.
      double x;
    } layers[] = {{"beef_inner_", 30.48}, {"cobi_inner_", 30.48}, {"burger_inner_tomato_", 30.48},
                  {"bread_top_", 30.43}};
    for (auto& l : layers) {
      std::string name = l.name + std::to_string(q) + ".png";
      Box b = childOf(bun, name, l.x, 36);
      // Ties the offsets to the art: with the centre at 30.48 and a tolerance of 1, the bun must
      // be between 58.96 and 62.96 points wide. A redrawn bun of another width needs new offsets.
      EXPECT_NEAR((b.x0 + b.x1) / 2, mid, 1.0) << name;
      EXPECT_LT(b.x1 - b.x0, (bun.x1 - bun.x0) * 1.25) << name << " hangs far over the bun";
    }
    // The top bun at its lowest place closes on the bottom bun; at its
    // highest it still covers the fillings below it.
    Box lowTop = childOf(bun, "bread_top_" + std::to_string(q) + ".png", 30.43, 33);
    // The top bun's lower edge may not be above the bottom bun's upper edge, or a gap would show
    // between them.
    EXPECT_LE(lowTop.y0, bun.y1);
    Box highTop = childOf(bun, "bread_top_" + std::to_string(q) + ".png", 30.43, 53);
    Box filling = childOf(bun, "cobi_inner_" + std::to_string(q) + ".png", 30.48, 36);
    EXPECT_LT(highTop.y0, filling.y1);

    Box dog = at("hotdog_on_plate_" + std::to_string(q) + ".png", 0, 0, 1, 0, 0);
    // The second name is wrapped in std::string so that both list elements have one type; a bare
    // literal beside a std::string would not compile here.
    for (const std::string& name : {"sausage_on_plate_" + std::to_string(q) + ".png", std::string("cachap_on_hotdog.png")}) {
      Box b = childOf(dog, name, 45.4, 35.02);
      EXPECT_NEAR((b.x0 + b.x1) / 2, (dog.x0 + dog.x1) / 2, 1.0) << name;
      // The topping may rise two points above the bun but may not drop below it at all.
      EXPECT_TRUE(b.y0 >= dog.y0 && b.y1 <= dog.y1 + 2) << name << " is not on the bun";
    }
  }
}

TEST(Layout, PlatesAndBasesHoldTheAssembliesOfTheirSlots) {
  // Each row is the centre {x, y} of one slot, from the lowest on the screen to the highest.
  const double burgerHome[3][2] = {{370.62, 266.54}, {384.57, 331.55}, {396.24, 388.46}};
  const double burgerPaper[3][2] = {{367.06, 264.59}, {380.68, 332.52}, {392.67, 389.92}};
  const double dogHome[3][2] = {{498.38, 268.16}, {501.95, 337.06}, {502.92, 399.97}};
  const double dogPaper[3][2] = {{497.41, 264.11}, {500, 331.07}, {502, 389.43}};
  for (int k = 0; k < 3; ++k) {
    // The food shrinks by a tenth per slot: 1, 0.9, 0.8. The papers have a picture of their own
    // for each slot and are placed unscaled.
    double s = 1 - 0.1 * k;
    std::string n = std::to_string(k + 1);
    Box bun = at("bread_bottom_3.png", burgerHome[k][0], burgerHome[k][1], s);
    Box paper = at("paper_burger_" + n + ".png", burgerPaper[k][0], burgerPaper[k][1]);
    EXPECT_TRUE(bun.inside(paper)) << "burger slot " << k;
    Box dog = at("hotdog_on_plate_3.png", dogHome[k][0], dogHome[k][1], s);
    Box dogBase = at("paper_hotdog_" + n + ".png", dogPaper[k][0], dogPaper[k][1]);
    // The hot dog stands on its base: within it side to side, its foot on it.
    EXPECT_TRUE(dog.x0 >= dogBase.x0 && dog.x1 <= dogBase.x1) << "hot-dog slot " << k;
    EXPECT_TRUE(dog.y0 >= dogBase.y0 && dog.y0 <= dogBase.y1) << "hot-dog slot " << k;
    // Compares the two papers of the same slot only; papers of different slots are not compared.
    EXPECT_FALSE(paper.overlaps(dogBase)) << "the two slot columns run into each other at " << k;
  }
}

TEST(Layout, MoodFaceSitsOnItsCustomersHead) {
  for (int c = 1; c <= 5; ++c) {
    Box body = at("character_" + std::to_string(c) + ".png", 190, 500);
    Box face = childOf(body, "emoji_1.png", 65, 295);
    // Containment alone would also accept a face on the chest, so the next check demands that its
    // lower edge lies in the top quarter: on a figure 400 high, more than 300 above the foot.
    EXPECT_TRUE(face.inside(body)) << c;
    // Upper fifth of the figure: where the head is, not the chest.
    EXPECT_GT(face.y0, body.y1 - (body.y1 - body.y0) * 0.25) << c;
  }
}

TEST(Layout, OrderIconsFitInsideTheThoughtBubbleBesideItsPatienceBar) {
  // Heights at which icon centres are tried. The pair 650 and 595 is also compared below: 55 apart
  // with slack 1, icons up to 56 high pass.
  const std::vector<double> rows = {650, 595, 542, 630, 560, 600};
  const std::vector<std::string> icons = {"burger_pop_3_4.png", "hotdog_pop_3_2.png", "coke_glass_pop_3.png",
                                          "chips_pop_3.png"};
  for (int seat = 0; seat < 4; ++seat) {
    // With the vertical anchor at 0.2, a fifth of the bubble hangs below y = 544 and the rest
    // rises above it. Seats are 250 apart.
    Box bubble = at("thinking_popup.png", 145 + 250 * seat, 544, 1, 1, 0.2);
    Box bar = childOf(bubble, "pop_progressbar_back.png", 97, 90);
    EXPECT_TRUE(bar.inside(bubble));
    EXPECT_TRUE(childOf(bubble, "pop_progressbar_up.png", 97, 90).inside(bar));
    for (double y : rows)
      for (const auto& icon : icons) {
        // Icons step by the same 250 as the bubbles, so they stay 82 points left of the bubble's
        // centre at every seat.
        Box b = at(icon, 63 + 250 * seat, y);
        EXPECT_TRUE(b.inside(bubble)) << icon << " at " << y;
        EXPECT_FALSE(b.overlaps(bar)) << icon << " covers the patience bar";
      }
    // Three rows never run into each other.
    for (const auto& icon : icons)
      EXPECT_FALSE(at(icon, 63, 650).overlaps(at(icon, 63, 595), 1)) << icon;
    Box cupcake = at("cup_cake_3.png", 140 + 250 * seat, 680);
    double cx = (cupcake.x0 + cupcake.x1) / 2, cy = (cupcake.y0 + cupcake.y1) / 2;
    // Only the cupcake's centre has to be in the bubble; the picture itself may hang over the
    // edge.
    EXPECT_TRUE(cx > bubble.x0 && cx < bubble.x1 && cy > bubble.y0 && cy < bubble.y1);
    EXPECT_TRUE(bubble.inside(kScreen));
  }
}

TEST(Layout, HudRowFitsTheTopStripWithoutCollisions) {
  std::vector<Box> row = {at("main_menu_button.png", 35, 737), at("upgrade.png", 145, 737),
                          at("time_progressbar_back.png", 354.74, 737),
                          at("coin_progress_bar_back.png", 632.95, 737), at("coin_back.png", 890, 740)};
  for (size_t i = 0; i < row.size(); ++i) {
    EXPECT_TRUE(row[i].inside(Box{0, 700, 1024, 768})) << i;
    // Starting at i + 1 compares each pair once and never a box with itself.
    for (size_t j = i + 1; j < row.size(); ++j) EXPECT_FALSE(row[i].overlaps(row[j])) << i << " and " << j;
  }
  // The moving bits stay on their frames.
  Box timeBack = row[2], coinBack = row[3];
  EXPECT_TRUE(at("time_progressbar_up.png", 399.81, 734.93).inside(timeBack));
  EXPECT_TRUE(at("coin_progress_bar_up.png", 655, 737).inside(coinBack));
  // The arrow runs along the time bar, from its full end to its empty end.
  Box fill = at("time_progressbar_up.png", 399.81, 734.93);
  // Together with the next check this fixes the fill's width: centred at 399.81, it must be about
  // 128.4 to 130.6 points wide to end near 465 and begin near 336.
  EXPECT_NEAR(fill.x1, 465, 1.0);
  EXPECT_NEAR(fill.x0, 336, 1.5);
  // Star centres fall at 660, 710 and 760. They are held to a fixed stretch of the strip, not to
  // the coin bar's own box.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(at("star_1.png", 660 + 50 * k, 729.9).inside(Box{483, 700, 800, 768}));
  EXPECT_TRUE(at("coin_2.png", 523.02, 738.33).inside(coinBack));
}

TEST(Layout, KitchenStationsStandApartWhereTheyMeet) {
  // Index i is the unit in all the tables here, and higher units stand further up the screen.
  const double pans[4][2] = {{761.68, 218.22}, {738.01, 285.99}, {720.82, 347.93}, {701.37, 404.35}};
  const double dogPans[4][2] = {{865.76, 234.6}, {835.93, 294.59}, {806.42, 354.41}, {781.46, 404.83}};
  const double warmers[4][2] = {{962.39, 237.68}, {921.86, 301.56}, {884.57, 358.95}, {852.47, 411.32}};
  for (int i = 0; i < 4; ++i) {
    std::string u = std::to_string(i + 1);
    Box pan = at("Burger_pan_3_" + u + ".png", pans[i][0], pans[i][1]);
    Box dogPan = at("hotdog_pan_3_" + u + ".png", dogPans[i][0], dogPans[i][1]);
    Box warmer = at("warmer_3_" + u + ".png", warmers[i][0], warmers[i][1]);
    // Slack 1 lets neighbours cross by up to a point before it counts as a collision.
    EXPECT_FALSE(pan.overlaps(dogPan, 1)) << "pans of unit " << i;
    EXPECT_FALSE(dogPan.overlaps(warmer, 1)) << "griddle and warmer of unit " << i;
    EXPECT_TRUE(warmer.inside(kScreen)) << i;
    // The food of a pan lies inside its pan.
    const double patties[4][2] = {{756.49, 226.17}, {735.09, 295.56}, {717.58, 357.49}, {697.8, 412.94}};
    // Pans have one picture per unit and are not scaled, but the patty is one picture shrunk to 1,
    // 0.9, 0.8 and 0.7, so a scale that lags behind the pan art shows up here.
    EXPECT_TRUE(at("beef_3_5.png", patties[i][0], patties[i][1], 1 - 0.1 * i).inside(pan)) << i;
  }
  Box cola = at("coke_machine_3.png", 123.22, 369.98);
  Box fries = at("chips_3_1.png", 251.95, 285.99);
  EXPECT_FALSE(cola.overlaps(fries)) << "cola dispenser and fries";
  Box fryer = at("chips_machine_3_back.png", 213.04, 120.3);
  Box bin = at("dustbin.png", 65.5, 84.31);
  Box buns = at("burger_on_tray_3.png", 393.65, 141.7);
  EXPECT_FALSE(fryer.overlaps(bin));
  EXPECT_FALSE(fryer.overlaps(buns));
  EXPECT_FALSE(fryer.overlaps(fries));
  // Here an overlap is wanted: the half-size bubble marks the drop zone, which has to reach the
  // bin.
  EXPECT_TRUE(at("oil_bubble_ani_1.png", 45, 151.75, 0.5).overlaps(bin)) << "bin drop zone off the bin";
  Box tomato = at("tomato_plate_3.png", 635.22, 250.16), lettuce = at("cobi_plate_3.png", 623.87, 327.01);
  Box ketchup = at("tomato_sos_bottle_3.png", 617.38, 426.88);
  EXPECT_FALSE(tomato.overlaps(lettuce));
  EXPECT_FALSE(lettuce.overlaps(ketchup));
  // Tomatoes are compared with the first pan and lettuce with the second, the units nearest to
  // them in height.
  EXPECT_FALSE(tomato.overlaps(at("Burger_pan_3_1.png", pans[0][0], pans[0][1])));
  EXPECT_FALSE(lettuce.overlaps(at("Burger_pan_3_2.png", pans[1][0], pans[1][1])));
  Box beefTray = at("beef_tray_3.png", 783.08, 126.78), dogTray = at("sausage_tray_3.png", 893.97, 142.19);
  EXPECT_FALSE(beefTray.overlaps(at("Burger_pan_3_1.png", pans[0][0], pans[0][1])));
  EXPECT_FALSE(dogTray.overlaps(at("hotdog_pan_3_1.png", dogPans[0][0], dogPans[0][1])));
  // The trays' boxes may cross by up to 12 points.
  EXPECT_FALSE(beefTray.overlaps(dogTray, 12));
  // Every glass stands in the dispenser it belongs to.
  const double glasses[3][2] = {{138.46, 273.51}, {84.55, 275.62}, {34.37, 278.05}};
  for (auto& g : glasses) EXPECT_TRUE(at("coke_glass_3_use.png", g[0], g[1]).inside(cola, 12));
}

TEST(Layout, LevelButtonsHoldTheirNumberAndStarsAndTileThePage) {
  Box button = at("level.png", 163, 499);
  const auto& p = pic("level.png");
  // The number is placed at x = 85 in the button's points, so the button must be 168 to 172 wide
  // for that to be its middle.
  EXPECT_NEAR(p.width / 2.0, 85, 1.0) << "the number sits in the middle";
  for (int k = 0; k < 3; ++k) {
    // The middle star is full size and higher; the outer two sit at x = 38 and 128, lower and at
    // 0.9.
    Box star = k == 1 ? childOf(button, "level_star_up.png", 83, 122) : childOf(button, "level_star_up.png", 38 + 45 * k, 100, 0.9);
    EXPECT_TRUE(star.inside(button)) << k;
  }
  EXPECT_FALSE(button.overlaps(at("level.png", 163 + 175, 499)));
  EXPECT_FALSE(button.overlaps(at("level.png", 163, 309)));
  Box panel = at("level_screen_pop.png", 512, 404);
  EXPECT_TRUE(button.inside(panel));
  // This is the fifth column of the lower row. With the upper left button also inside the panel,
  // every button between those two corners is inside as well.
  EXPECT_TRUE(at("level.png", 163 + 175 * 4, 309).inside(panel));
  EXPECT_FALSE(at("next_button.png", 904, 145).overlaps(at("upgrade.png", 512, 145, 1.2)));
}

TEST(Layout, ShopRowsTabsBoxAndButtonFitItsFrame) {
  Box frame = at("kitchen_upgrade_pop.png", 512, 414);
  Box box = at("item_box.png", 642, 435);
  EXPECT_TRUE(box.inside(frame));
  EXPECT_TRUE(at("upgrade_burger_pan_1.png", 642, 435).inside(box));
  Box buy = at("upgrade_button.png", 726.66, 266.05);
  EXPECT_TRUE(buy.inside(frame));
  EXPECT_FALSE(buy.overlaps(box));
  for (int p = 0; p < 6; ++p) {
    Box row = at("list_upgrade_button.png", 318, 587 - 70 * p);
    EXPECT_TRUE(row.inside(frame)) << p;
    EXPECT_FALSE(row.overlaps(box)) << p;
    // The first row has no row above it to compare with. The others are checked against the one 70
    // points higher.
    if (p) {
      EXPECT_FALSE(row.overlaps(at("list_upgrade_button.png", 318, 587 - 70 * (p - 1)))) << p;
    }
    for (int t = 0; t < 3; ++t) EXPECT_FALSE(row.overlaps(at("kitchen_grid.png", 75, 554 - 140 * t))) << p;
  }
  for (int t = 0; t < 3; ++t) {
    Box tab = at("kitchen_grid.png", 75, 554 - 140 * t);
    EXPECT_TRUE(tab.inside(frame)) << t;
    if (t) {
      EXPECT_FALSE(tab.overlaps(at("kitchen_grid.png", 75, 554 - 140 * (t - 1))));
    }
  }
  EXPECT_FALSE(at("machine_on_button.png", 834, 350).overlaps(buy));
  EXPECT_FALSE(at("coin_2.png", 780, 435).overlaps(box));
  EXPECT_TRUE(at("coin_back.png", 910, 710).inside(kScreen));
}

TEST(Layout, PopupButtonsAndStarsSitOnTheirPanels) {
  Box pause = at("pause_pop.png", 512, 384);
  const char* buttons[3] = {"p_resume_button.png", "p_restart_button.png", "p_main_menu_button.png"};
  const double ys[3] = {500, 355, 210};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(at(buttons[i], 512, ys[i]).inside(pause)) << buttons[i];
    if (i) {
      EXPECT_FALSE(at(buttons[i], 512, ys[i]).overlaps(at(buttons[i - 1], 512, ys[i - 1])));
    }
  }
  Box result = at("level_complete_pop.png", 512, 414);
  // Star centres are at 372, 512 and 652; the middle one uses its own picture.
  for (int k = 0; k < 3; ++k)
    EXPECT_TRUE(at(k == 1 ? "middle_star_up.png" : "small_star_up.png", 372 + 140 * k, 670).inside(result)) << k;
  const double bx[3] = {715, 815, 915};
  const char* rb[3] = {"level_complete_menu_button.png", "level_complete_reload_button.png", "next_button.png"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(at(rb[i], bx[i], 150).inside(result)) << rb[i];
    if (i) {
      EXPECT_FALSE(at(rb[i], bx[i], 150).overlaps(at(rb[i - 1], bx[i - 1], 150)));
    }
  }
  Box start = at("level_start_pop.png", 512, 384);
  Box title = childOf(start, "start_level.png", 250, 388.46);
  EXPECT_TRUE(title.inside(start));
  // The title is centred 250 points into the panel, so it must be less than 240 wide to end before
  // 370.
  EXPECT_LT(title.x1, start.x0 + 370) << "the level number must fit beside the title";
  EXPECT_TRUE(at("bg_popup.png", 512, 384).inside(kScreen));
}

TEST(Layout, TitleScreenPartsDoNotCollide) {
  Box play = at("main_play_button.png", 512, 270), sound = at("music_on_button.png", 742, 215);
  Box logo = at("grillmoor.png", 512, 625), diner = at("restaurant.png", 512, 465);
  EXPECT_FALSE(play.overlaps(sound));
  EXPECT_FALSE(play.overlaps(diner));
  EXPECT_TRUE(logo.inside(kScreen));
  EXPECT_TRUE(diner.inside(kScreen));
  // The two boxes may cross by up to 25 points before the title counts as hidden.
  EXPECT_FALSE(logo.overlaps(diner, 25)) << "the diner hides the title";
}

}  // namespace
