/*
 * Builds the game's table of pictures once, on first use, and answers lookups by file name from an
 * index over it; it also lists the fonts and sounds. build() feeds rows through Table, which
 * expands number patterns into file names and stamps them with the area last set. pictures() keeps
 * the finished vector in a static, and findPicture() keeps a map of pointers into that vector, so
 * the vector must not change afterwards. Row order is the order of the calls in build().
 */
#include "assets/catalog/catalog.h"

#include <cstdio>
#include <map>

namespace fryvale::assets {
namespace {

// Width and height in points, passed by value into the rows.
struct Size {
  int w, h;
};

// Writes rows straight into the vector it was given and holds only a reference to it, so that
// vector must outlive the Table. The area is sticky: area() adds no row, but labels the rows
// pushed after it until the next call.
class Table {
 public:
  // The rows go to the caller's vector, which is why build() can return p without asking the Table
  // for anything.
  explicit Table(std::vector<Picture>& out) : out_(out) {}
  void area(const char* name) { area_ = name; }

  // A fixed name has no numbers, so first and second are stored as 0. The name is not run through
  // format().
  void one(const char* name, Size s, const char* family) { push(name, s, family, 0, 0); }

  // A name with one number, e.g. "emoji_%d.png" for 1..5.
  void each(const char* pattern, int from, int to, Size s, const char* family) {
    // Both ends are included, and from > to adds nothing. "emoji_%d.png" with 1 to 5 gives five
    // rows whose first is 1 to 5 and whose second stays 0.
    for (int a = from; a <= to; ++a) push(format(pattern, a), s, family, a, 0);
  }

  // One number that picks the size too (units drawn smaller further back).
  void eachSized(const char* pattern, const std::vector<std::pair<int, Size>>& sized,
                 const char* family) {
    // The number is taken from the pair and not from its position, so a list with a gap or a
    // missing start still names its files correctly.
    for (auto& [a, s] : sized) push(format(pattern, a), s, family, a, 0);
  }

  // Two numbers; the size may depend on the second (the unit).
  void grid(const char* pattern, int from, int to, const std::vector<std::pair<int, Size>>& second,
            const char* family) {
    // The first number is the outer loop, so the rows run 1_1, 1_2, 1_3 and so on before 2_1. The
    // size comes from the second number's pair and is the same for each first number.
    for (int a = from; a <= to; ++a)
      for (auto& [b, s] : second) push(format(pattern, a, b), s, family, a, b);
  }

 private:
  // Patterns with one %d also receive b; printf ignores arguments left over once the format is
  // used up. The pattern must hold no more than two conversions, both for int, since it is not a
  // literal here and the compiler cannot check it against the arguments.
  static std::string format(const char* pattern, int a, int b = 0) {
    char buf[128];
    // snprintf cuts the text to fit and always ends it, so a name is at most 127 characters.
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
  }
  void push(std::string name, Size s, const char* family, int a, int b) {
    // The values follow the member order of Picture in catalog.h; reordering the struct's fields
    // means reordering them here. The area is copied, so a later area() leaves earlier rows alone.
    out_.push_back(Picture{std::move(name), s.w, s.h, family, a, b, area_});
  }
  std::vector<Picture>& out_;
  std::string area_;
};

// Pairs the numbers from..to, both included, with one size, for grid() calls where the second
// number does not affect the size.
std::vector<std::pair<int, Size>> same(int from, int to, Size s) {
  std::vector<std::pair<int, Size>> v;
  for (int i = from; i <= to; ++i) v.push_back({i, s});
  return v;
}

// The kitchen is drawn in perspective: unit 1 stands at the front, unit 4 at
// the back, each a little smaller, matching the food scale 1 - 0.1 * i.
std::vector<std::pair<int, Size>> perspective(Size front, int units) {
  // One factor per unit, front to back, so units must be 0 to 4; a fifth unit needs a fifth factor
  // here first.
  static const double kScale[] = {1.0, 0.9, 0.8, 0.72};
  std::vector<std::pair<int, Size>> v;
  // Adding 0.5 before the cut to int rounds to the nearest point. A front of 104 x 60 gives 94 x
  // 54 for unit 2 (93.6 and 54) and 83 x 48 for unit 3 (83.2 and 48). The stored number is i + 1,
  // as the file names count from 1.
  for (int i = 0; i < units; ++i)
    v.push_back({i + 1, Size{int(front.w * kScale[i] + 0.5), int(front.h * kScale[i] + 0.5)}});
  return v;
}

// Lists the rows by area. One family may serve several files: "star_empty" appears at 44 x 42, 34
// x 34, 86 x 82 and 110 x 106, so a family alone does not identify a picture. Names must be
// unique, because findPicture() keeps only the first row of a repeated name.
std::vector<Picture> build() {
  std::vector<Picture> p;
  Table t(p);

  t.area("main screen");
  t.one("main_screen_bg.png", {1024, 768}, "main_screen_bg");
  t.one("grillmoor.png", {660, 180}, "title_logo");
  t.one("restaurant.png", {400, 180}, "restaurant");
  t.one("main_play_button.png", {260, 100}, "play_button");
  t.one("music_on_button.png", {84, 84}, "music_on");
  t.one("music_off_button.png", {84, 84}, "music_off");
  t.one("partical_1.png", {24, 24}, "glint");
  t.one("partical_2.png", {16, 16}, "glint");

  t.area("level select");
  t.one("level_screen_pop.png", {940, 500}, "level_panel");
  t.one("level_screen_back_button.png", {80, 80}, "back_button");
  t.one("next_button.png", {90, 90}, "next_button");
  t.one("upgrade.png", {140, 52}, "upgrade_caption_button");
  t.one("coin_back.png", {180, 52}, "coin_plate");
  t.one("level.png", {170, 150}, "level_button");
  t.one("level_star_back.png", {44, 42}, "star_empty");
  t.one("level_star_up.png", {44, 42}, "star_lit");

  t.area("hud");
  t.one("main_menu_button.png", {58, 58}, "pause_button");
  t.one("time_progressbar_back.png", {236, 44}, "time_bar_back");
  t.one("time_progressbar_up.png", {130, 20}, "time_bar_fill");
  t.one("arrow.png", {22, 20}, "time_arrow");
  t.one("coin_progress_bar_back.png", {300, 48}, "coin_bar_back");
  t.one("coin_progress_bar_up.png", {240, 22}, "coin_bar_fill");
  t.one("coin_1.png", {54, 50}, "coin_stack");
  t.one("coin_2.png", {44, 44}, "coin");
  t.one("star_1.png", {34, 34}, "star_empty");
  t.one("star_2.png", {34, 34}, "star_lit");

  t.area("popups");
  t.one("bg_popup.png", {1024, 768}, "shade");
  t.one("pause_pop.png", {440, 540}, "pause_panel");
  t.one("p_resume_button.png", {300, 96}, "pause_resume");
  t.one("p_restart_button.png", {300, 96}, "pause_restart");
  t.one("p_main_menu_button.png", {300, 96}, "pause_main_menu");
  t.one("level_start_pop.png", {500, 480}, "start_panel");
  t.one("start_level.png", {200, 70}, "start_title");
  t.one("level_complete_pop.png", {904, 640}, "result_panel");
  t.one("small_star_back.png", {86, 82}, "star_empty");
  t.one("small_star_up.png", {86, 82}, "star_lit");
  t.one("middle_star_back.png", {110, 106}, "star_empty");
  t.one("middle_star_up.png", {110, 106}, "star_lit");
  t.one("level_complete_menu_button.png", {90, 90}, "result_home");
  t.one("level_complete_reload_button.png", {90, 90}, "result_reload");
  // The name comes from the header's constant, so code that uses the constant finds this row even
  // if the file is renamed.
  t.one(kParticleTexture, {32, 32}, "sparkle");
  t.one("hint_hand.png", {72, 96}, "hint_hand");

  t.area("scenery and customers");
  // The band heights are tied to fixed coordinates in draw_scenery.cpp. With 497 here, the counter
  // edge at design y 432 lands on picture y 65.
  t.one("bg_1.png", {1024, 415}, "scenery_wall");
  t.one("bg_2.png", {1024, 497}, "scenery_kitchen");
  t.one("bg_3.png", {1096, 268}, "scenery_front");
  // The figure is laid out in fixed points around x 78, so changing the width here does not
  // rescale or recentre it.
  t.each("character_%d.png", 1, 5, {150, 340}, "customer");
  t.each("emoji_%d.png", 1, 5, {54, 54}, "mood");

  t.area("orders");
  t.one("thinking_popup.png", {130, 210}, "thought_bubble");
  t.one("pop_progressbar_back.png", {18, 120}, "patience_back");
  t.one("pop_progressbar_up.png", {12, 112}, "patience_fill");
  // Makes 3 x 4 = 12 names. The panels in draw_hud.cpp ask for burger_pop_3_4.png and
  // hotdog_pop_3_2.png by name, so keep these ranges and those calls in step.
  t.grid("burger_pop_%d_%d.png", 1, 3, same(1, 4, {64, 52}), "burger_icon");
  t.grid("hotdog_pop_%d_%d.png", 1, 3, same(1, 2, {70, 40}), "hotdog_icon");
  t.each("coke_glass_pop_%d.png", 1, 3, {38, 52}, "cola_icon");
  t.each("chips_pop_%d.png", 1, 3, {42, 52}, "fries_icon");
  t.each("cup_cake_%d.png", 1, 3, {48, 52}, "cupcake");

  t.area("cola and fries");
  t.each("coke_machine_%d.png", 1, 3, {200, 250}, "cola_machine");
  t.each("coke_ani_%d.png", 1, 8, {16, 44}, "cola_stream");
  t.each("coke_glass_%d_back.png", 1, 3, {40, 52}, "glass_back");
  t.each("coke_glass_%d_liquid.png", 1, 3, {40, 52}, "glass_liquid");
  t.each("coke_glass_%d_up.png", 1, 3, {40, 52}, "glass_front");
  t.each("coke_glass_%d_use.png", 1, 3, {40, 52}, "glass_full");
  t.each("chips_machine_%d_back.png", 1, 3, {180, 170}, "fryer_body");
  t.grid("chips_machine_%d_ani_%d.png", 1, 3, same(1, 4, {180, 170}), "fryer_basket");
  // These sizes are written out because they do not follow perspective(): its second step from 52
  // x 62 would be 47 x 56, not 48 x 57.
  t.grid("chips_%d_%d.png", 1, 3, {{1, {52, 62}}, {2, {48, 57}}, {3, {44, 52}}}, "fries_portion");
  t.each("chips_%d_use.png", 1, 3, {52, 62}, "fries_held");
  t.each("oil_bubble_ani_%d.png", 1, 5, {90, 40}, "oil_bubbles");
  t.one("dustbin.png", {100, 130}, "dustbin");

  t.area("assembly");
  t.eachSized("paper_burger_%d.png", perspective({104, 60}, 3), "burger_paper");
  t.eachSized("paper_hotdog_%d.png", perspective({112, 62}, 3), "hotdog_paper");
  {
    auto locks = perspective({104, 60}, 3);
    // Erasing the first pair does not renumber the others: the files are paper_burger_lock_2.png
    // at 94 x 54 and paper_burger_lock_3.png at 83 x 48.
    locks.erase(locks.begin());  // slot 1 is never locked
    t.eachSized("paper_burger_lock_%d.png", locks, "burger_lock");
  }
  // Unlike the burger locks, this list keeps slot 1, so three lock pictures are made.
  t.eachSized("paper_hotdog_lock_%d.png", perspective({112, 62}, 3), "hotdog_lock");
  t.eachSized("plate_%d.png", perspective({96, 40}, 3), "plate");
  t.one("tray_cup_cake.png", {330, 110}, "cupcake_tray");
  t.one("refill_button.png", {220, 64}, "refill_button");
  t.each("burger_on_tray_%d.png", 1, 3, {150, 72}, "bun_supply");
  t.each("hotdog_on_tray_%d.png", 1, 3, {160, 72}, "hotdog_bun_supply");
  t.each("bread_bottom_%d.png", 1, 3, {61, 26}, "bun_bottom");
  t.each("bread_top_%d.png", 1, 3, {61, 30}, "bun_top");
  t.each("beef_inner_%d.png", 1, 3, {66, 14}, "patty_layer");
  t.each("cobi_inner_%d.png", 1, 3, {72, 16}, "lettuce_layer");
  t.each("burger_inner_tomato_%d.png", 1, 3, {58, 12}, "tomato_layer");
  t.each("hotdog_on_plate_%d.png", 1, 3, {91, 50}, "hotdog_bun");
  t.each("sausage_on_plate_%d.png", 1, 3, {96, 22}, "sausage_layer");
  t.one("cachap_on_hotdog.png", {78, 16}, "ketchup_layer");
  t.each("tomato_sos_bottle_%d.png", 1, 3, {46, 100}, "ketchup_bottle");
  t.each("tomato_sos_bottle_%d_use.png", 1, 3, {46, 100}, "ketchup_held");
  t.each("cobi_plate_%d.png", 1, 3, {96, 52}, "lettuce_bowl");
  t.each("cobi_plate_%d_use.png", 1, 3, {56, 30}, "lettuce_held");
  t.each("tomato_plate_%d.png", 1, 3, {96, 52}, "tomato_bowl");
  t.each("tomato_plate_%d_use.png", 1, 3, {44, 30}, "tomato_held");

  t.area("grill");
  t.grid("Burger_pan_%d_%d.png", 1, 3, perspective({100, 66}, 4), "burger_pan");
  t.grid("hotdog_pan_%d_%d.png", 1, 3, perspective({100, 60}, 4), "hotdog_pan");
  t.grid("warmer_%d_%d.png", 1, 3, perspective({90, 62}, 4), "warmer");
  t.grid("beef_%d_%d.png", 1, 3, same(1, 6, {67, 40}), "patty");
  // The second number skips 5, so same(1, 6, ...) would not do: there is no sausage_1_5.png row
  // and findPicture() returns null for it.
  t.grid("sausage_%d_%d.png", 1, 3, {{1, {88, 30}}, {2, {88, 30}}, {3, {88, 30}}, {4, {88, 30}}, {6, {88, 30}}},
         "sausage");
  t.each("beef_tray_%d.png", 1, 3, {130, 70}, "patty_tray");
  t.each("sausage_tray_%d.png", 1, 3, {110, 70}, "sausage_tray");
  t.each("beef_smoke_ani_%d.png", 1, 5, {56, 60}, "steam");
  t.each("burn_beef_smoke_ani_%d.png", 1, 5, {60, 64}, "burn_smoke");
  t.each("sausage_smoke_ani_%d.png", 1, 5, {70, 50}, "steam");
  t.each("burn_sausage_smoke_ani_%d.png", 1, 5, {74, 54}, "burn_smoke");

  t.area("fry machine");
  t.one("machine_back.png", {260, 300}, "machine_back");
  t.each("machine_ani_beef_%d.png", 1, 2, {260, 300}, "machine_beef_side");
  t.each("machine_ani_sausage_%d.png", 1, 2, {260, 300}, "machine_sausage_side");
  t.one("machine_up.png", {260, 300}, "machine_front");

  t.area("shop");
  t.one("kitchen_upgrade_pop.png", {980, 500}, "shop_panel");
  t.one("item_box.png", {190, 190}, "item_box");
  t.one("kitchen_grid.png", {84, 110}, "shop_tab");
  t.one("blue_line.png", {10, 300}, "shop_line");
  t.one("machine_on_button.png", {130, 50}, "machine_switch_on");
  t.one("machine_off_button.png", {130, 50}, "machine_switch_off");
  t.one("list_upgrade_button.png", {396, 60}, "list_button");
  t.one("list_upgrade_button_select.png", {396, 60}, "list_button_selected");
  t.one("upgrade_button.png", {200, 70}, "buy_button");
  const Size card{160, 160};
  t.each("upgrade_coke_machine_%d.png", 1, 2, card, "shop_cola_machine");
  t.each("upgrade_coke_glass_%d.png", 1, 2, card, "shop_cola_glass");
  t.each("upgrade_burger_pan_%d.png", 1, 3, card, "shop_burger_pan");
  t.each("upgrade_beef_tray_%d.png", 1, 2, card, "shop_patty_tray");
  t.each("upgrade_paper_burger_%d.png", 1, 2, card, "shop_burger_slots");
  t.each("upgrade_burger_on_tray_%d.png", 1, 2, card, "shop_buns");
  // The range starts at 0, as for the warmer below, so the first row has first == 0 although its
  // name does carry a number.
  t.each("upgrade_hotdog_pan_%d.png", 0, 3, card, "shop_hotdog_pan");
  t.each("upgrade_paper_hotdog_%d.png", 1, 3, card, "shop_hotdog_slots");
  t.each("upgrade_hotdog_on_tray_%d.png", 1, 2, card, "shop_hotdog_buns");
  t.each("upgrade_sausage_tray_%d.png", 1, 2, card, "shop_sausage_tray");
  t.each("upgrade_warmer_%d.png", 0, 3, card, "shop_warmer");
  t.each("upgrade_tomato_sos_bottle_%d.png", 1, 3, card, "shop_ketchup");
  t.each("upgrade_cobi_on_plate_%d.png", 1, 3, card, "shop_lettuce");
  t.each("upgrade_tomato_on_plate_%d.png", 1, 3, card, "shop_tomato");
  t.each("upgrade_chips_machine_%d.png", 1, 3, card, "shop_fryer");
  t.each("upgrade_chips_%d.png", 1, 2, card, "shop_fries");
  t.each("upgrade_cup_cake_%d.png", 1, 3, card, "shop_cupcakes");
  t.one("upgrade_fry_machine.png", card, "shop_fry_machine");
  return p;
}

}  // namespace

const std::vector<Picture>& pictures() {
  // Built on the first call; the language makes this initialisation happen once even with several
  // threads. The reference stays valid until the program ends.
  static const std::vector<Picture> table = build();
  return table;
}

const Picture* findPicture(std::string_view name) {
  // std::less<> lets find() compare a string_view directly, without building a std::string for
  // each lookup. The initialiser calls pictures(), so the table is complete before the index and
  // is destroyed after it, and the stored pointers never outlive their rows.
  static const std::map<std::string, const Picture*, std::less<>> index = [] {
    std::map<std::string, const Picture*, std::less<>> m;
    // emplace leaves an existing key alone, so with a repeated name the earlier row wins.
    for (auto& p : pictures()) m.emplace(p.name, &p);
    return m;
  }();
  // The match is exact, including case: "Burger_pan_1_1.png" is found and "burger_pan_1_1.png" is
  // not.
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

const std::vector<FontFile>& fonts() {
  // The rounded, slightly narrow face carries the coin balance and the shop's
  // long titles; the heavy face carries every big number.
  static const std::vector<FontFile> list = {
      {"BRLNSB_0.TTF", "DejaVuSansCondensed-Bold.ttf"},
      {"Futura XBlk BT Extra Black", "DejaVuSans-Bold.ttf"},
  };
  return list;
}

// The names are exact, with their spaces, mixed case and two formats, and serve as identifiers as
// they stand.
const std::vector<std::string>& soundNames() {
  static const std::vector<std::string> list = {
      "Button Tap.wav", "tap.mp3",     "served.mp3",     "Correct_tap.wav", "coin_add.mp3",
      "garbage.mp3",    "cokeSFX.mp3", "fry.mp3",        "fried.mp3",       "sausage.mp3",
      "cheer.mp3",      "2home_music.mp3", "2game_music.mp3", "not_enough.wav",
  };
  return list;
}

bool isMusic(std::string_view soundName) {
  // The two tunes are spelled out again here. Renaming one in soundNames() without changing this
  // line turns it into a one-shot effect; a name that is in neither place also gives false.
  return soundName == "2home_music.mp3" || soundName == "2game_music.mp3";
}

}  // namespace fryvale::assets
