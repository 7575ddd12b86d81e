// Every file name the game can ask for, expanded from the game's name
// patterns for every value a valid save can hold, exists in the built asset
// folder, is in the size table, and has the table's size.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "assets/catalog/catalog.h"
#include "tests/assets/asset_files.h"

namespace {

using fryvale::asset_tests::assetPath;
using fryvale::asset_tests::pngSize;
using fryvale::asset_tests::readFile;

// A printf pattern with the values for its numbers. The lists must match the count of %d in the
// name: the format is not a literal where it is used, so the compiler may not notice a mismatch,
// and too few arguments is undefined behaviour. A pattern with one number fills only `first`;
// `second` is ignored when `first` is empty.
struct Pattern {
  const char* name;
  std::vector<int> first;   // values of the first %d (empty: no number)
  std::vector<int> second;  // values of the second %d
};

// Both ends are included, so range(0, 3) gives 0, 1, 2, 3. With a > b the result is empty, which a
// Pattern takes to mean that the name has no number.
std::vector<int> range(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

// The name patterns of the screens with the ranges of the save values or
// counters that fill them in. Written out here on purpose, apart from the
// generator's table, so a name the table forgot shows up as missing.
std::vector<Pattern> gamePictures() {
  const auto level = range(1, 3);  // every upgrade level key
  return {
      // Title screen and level select.
      {"main_screen_bg.png", {}, {}}, {"grillmoor.png", {}, {}}, {"restaurant.png", {}, {}},
      {"main_play_button.png", {}, {}}, {"music_on_button.png", {}, {}},
      {"music_off_button.png", {}, {}}, {"partical_1.png", {}, {}}, {"partical_2.png", {}, {}},
      {"level_screen_pop.png", {}, {}}, {"level_screen_back_button.png", {}, {}},
      {"next_button.png", {}, {}}, {"upgrade.png", {}, {}}, {"coin_back.png", {}, {}},
      {"level.png", {}, {}}, {"level_star_back.png", {}, {}}, {"level_star_up.png", {}, {}},
      // Kitchen scenery, customers and orders.
      {"bg_%d.png", range(1, 3), {}}, {"character_%d.png", range(1, 5), {}},
      {"emoji_%d.png", range(1, 5), {}}, {"thinking_popup.png", {}, {}},
      {"pop_progressbar_back.png", {}, {}}, {"pop_progressbar_up.png", {}, {}},
      {"burger_pop_%d_%d.png", level, range(1, 4)},   // bun level, burger variant
      {"hotdog_pop_%d_%d.png", level, range(1, 2)},   // bun level, plain or ketchup
      {"coke_glass_pop_%d.png", level, {}}, {"chips_pop_%d.png", level, {}},
      {"cup_cake_%d.png", level, {}}, {"coin_%d.png", range(1, 2), {}},
      // Cola and fries.
      {"coke_machine_%d.png", level, {}}, {"coke_ani_%d.png", range(1, 8), {}},
      {"coke_glass_%d_back.png", level, {}}, {"coke_glass_%d_liquid.png", level, {}},
      {"coke_glass_%d_up.png", level, {}}, {"coke_glass_%d_use.png", level, {}},
      {"chips_machine_%d_back.png", level, {}},
      {"chips_machine_%d_ani_%d.png", level, range(1, 4)},
      {"chips_%d_%d.png", level, range(1, 3)}, {"chips_%d_use.png", level, {}},
      {"oil_bubble_ani_%d.png", range(1, 5), {}}, {"dustbin.png", {}, {}},
      // Assembly slots, supplies, condiments.
      {"paper_burger_%d.png", range(1, 3), {}}, {"paper_hotdog_%d.png", range(1, 3), {}},
      {"paper_burger_lock_%d.png", range(2, 3), {}}, {"paper_hotdog_lock_%d.png", range(1, 3), {}},
      {"plate_%d.png", range(1, 3), {}}, {"tray_cup_cake.png", {}, {}}, {"refill_button.png", {}, {}},
      {"burger_on_tray_%d.png", level, {}}, {"hotdog_on_tray_%d.png", level, {}},
      {"bread_bottom_%d.png", level, {}}, {"bread_top_%d.png", level, {}},
      {"beef_inner_%d.png", level, {}}, {"cobi_inner_%d.png", level, {}},
      {"burger_inner_tomato_%d.png", level, {}}, {"hotdog_on_plate_%d.png", level, {}},
      {"sausage_on_plate_%d.png", level, {}}, {"cachap_on_hotdog.png", {}, {}},
      {"tomato_sos_bottle_%d.png", level, {}}, {"tomato_sos_bottle_%d_use.png", level, {}},
      {"cobi_plate_%d.png", level, {}}, {"cobi_plate_%d_use.png", level, {}},
      {"tomato_plate_%d.png", level, {}}, {"tomato_plate_%d_use.png", level, {}},
      // Grill: pan picture sets 1..3 by unit 1..4; patties stage 1..6, sausages 1..4 and 6.
      {"Burger_pan_%d_%d.png", level, range(1, 4)}, {"hotdog_pan_%d_%d.png", level, range(1, 4)},
      {"warmer_%d_%d.png", level, range(1, 4)}, {"beef_%d_%d.png", level, range(1, 6)},
      {"sausage_%d_%d.png", level, {1, 2, 3, 4, 6}}, {"beef_tray_%d.png", level, {}},
      {"sausage_tray_%d.png", level, {}}, {"beef_smoke_ani_%d.png", range(1, 5), {}},
      {"burn_beef_smoke_ani_%d.png", range(1, 5), {}}, {"sausage_smoke_ani_%d.png", range(1, 5), {}},
      {"burn_sausage_smoke_ani_%d.png", range(1, 5), {}},
      {"machine_back.png", {}, {}}, {"machine_up.png", {}, {}},
      {"machine_ani_beef_%d.png", range(1, 2), {}}, {"machine_ani_sausage_%d.png", range(1, 2), {}},
      // HUD and popups.
      {"main_menu_button.png", {}, {}}, {"time_progressbar_back.png", {}, {}},
      {"time_progressbar_up.png", {}, {}}, {"arrow.png", {}, {}},
      {"coin_progress_bar_back.png", {}, {}}, {"coin_progress_bar_up.png", {}, {}},
      {"star_1.png", {}, {}}, {"star_2.png", {}, {}}, {"bg_popup.png", {}, {}},
      {"pause_pop.png", {}, {}}, {"p_resume_button.png", {}, {}}, {"p_restart_button.png", {}, {}},
      {"p_main_menu_button.png", {}, {}}, {"level_start_pop.png", {}, {}}, {"start_level.png", {}, {}},
      {"level_complete_pop.png", {}, {}}, {"middle_star_back.png", {}, {}},
      {"middle_star_up.png", {}, {}}, {"small_star_back.png", {}, {}}, {"small_star_up.png", {}, {}},
      {"level_complete_menu_button.png", {}, {}}, {"level_complete_reload_button.png", {}, {}},
      // The new player's hint hand.
      {"hint_hand.png", {}, {}},
      // Shop frame and controls.
      {"kitchen_upgrade_pop.png", {}, {}}, {"item_box.png", {}, {}}, {"kitchen_grid.png", {}, {}},
      {"blue_line.png", {}, {}}, {"machine_on_button.png", {}, {}}, {"machine_off_button.png", {}, {}},
      {"list_upgrade_button.png", {}, {}}, {"list_upgrade_button_select.png", {}, {}},
      {"upgrade_button.png", {}, {}},
      // Shop pictures: the picture number of each row over all its levels,
      // e.g. the hot-dog pan row shows 0 before its first purchase.
      {"upgrade_coke_machine_%d.png", range(1, 2), {}}, {"upgrade_coke_glass_%d.png", range(1, 2), {}},
      {"upgrade_burger_pan_%d.png", range(1, 3), {}}, {"upgrade_beef_tray_%d.png", range(1, 2), {}},
      {"upgrade_paper_burger_%d.png", range(1, 2), {}},
      {"upgrade_burger_on_tray_%d.png", range(1, 2), {}},
      {"upgrade_hotdog_pan_%d.png", range(0, 3), {}}, {"upgrade_paper_hotdog_%d.png", range(1, 3), {}},
      {"upgrade_hotdog_on_tray_%d.png", range(1, 2), {}},
      {"upgrade_sausage_tray_%d.png", range(1, 2), {}}, {"upgrade_warmer_%d.png", range(0, 3), {}},
      {"upgrade_tomato_sos_bottle_%d.png", range(1, 3), {}},
      {"upgrade_cobi_on_plate_%d.png", range(1, 3), {}},
      {"upgrade_tomato_on_plate_%d.png", range(1, 3), {}},
      {"upgrade_chips_machine_%d.png", range(1, 3), {}}, {"upgrade_chips_%d.png", range(1, 2), {}},
      {"upgrade_cup_cake_%d.png", range(1, 3), {}}, {"upgrade_fry_machine.png", {}, {}},
  };
}

std::vector<std::string> expand(const std::vector<Pattern>& patterns) {
  std::vector<std::string> names;
  // Reused for each numbered name, since push_back copies it into a string. A name of 128
  // characters or more would be cut short by snprintf and then looked up under the wrong name.
  char buf[128];
  for (const auto& p : patterns) {
    // Names without a number skip snprintf. If a pattern's list was forgotten, its "%d" stays in
    // the name and the table lookup is made with that text.
    if (p.first.empty()) {
      names.push_back(p.name);
      continue;
    }
    for (int a : p.first) {
      if (p.second.empty()) {
        std::snprintf(buf, sizeof buf, p.name, a);
        names.push_back(buf);
      } else {
        for (int b : p.second) {
          std::snprintf(buf, sizeof buf, p.name, a, b);
          names.push_back(buf);
        }
      }
    }
  }
  return names;
}

// Goes from the game's names to the table and then to the files. pngSize reads only the signature
// and the header's width and height, so this test does not show that the pixels decode.
TEST(AssetCompleteness, EveryPictureTheGameNamesIsBuiltAtItsTableSize) {
  for (const std::string& name : expand(gamePictures())) {
    SCOPED_TRACE(name);
    const auto* entry = fryvale::assets::findPicture(name);
    // Has to be an ASSERT because entry is dereferenced below. It ends the whole test, so the
    // first missing name hides any after it, while a wrong size is only recorded and the loop goes
    // on.
    ASSERT_NE(entry, nullptr) << "not in the size table";
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(assetPath(name), w, h)) << "missing or not a PNG";
    EXPECT_EQ(w, entry->width);
    EXPECT_EQ(h, entry->height);
  }
}

// The opposite direction to the test above: from the table back to the names. When both pass, the
// table holds exactly the expanded names, with the particle texture as the one permitted extra. It
// opens no files.
TEST(AssetCompleteness, TableHoldsNothingTheGameCannotAskFor) {
  auto names = expand(gamePictures());
  std::set<std::string> wanted(names.begin(), names.end());
  // Inserting the name only permits the table to hold it; nothing in this test requires the entry
  // to be there.
  wanted.insert(fryvale::assets::kParticleTexture);  // named by the particle file
  std::set<std::string> seen;
  for (const auto& p : fryvale::assets::pictures()) {
    EXPECT_TRUE(wanted.count(p.name)) << p.name << " is drawn but never asked for";
    // insert reports false in `second` when the name is already in the set, so the later of two
    // equal entries is the one that fails.
    EXPECT_TRUE(seen.insert(p.name).second) << p.name << " is in the table twice";
    EXPECT_GT(p.width, 0) << p.name;
    EXPECT_GT(p.height, 0) << p.name;
  }
}

// readFile returns an empty vector both for a file it cannot open and for one with no bytes, so
// one check covers both cases. The contents are not looked at, and EXPECT lets a single run list
// every file that fails.
TEST(AssetCompleteness, EverySoundFontAndTheParticleFileIsBuilt) {
  std::vector<std::string> files = {fryvale::assets::kParticleFile};
  for (const auto& s : fryvale::assets::soundNames()) files.push_back(s);
  for (const auto& f : fryvale::assets::fonts()) files.push_back(f.name);
  for (const auto& f : files) EXPECT_FALSE(readFile(assetPath(f)).empty()) << f;
}

// The thirteen of the kitchen, and the shop's soft error.
TEST(AssetCompleteness, SoundListHasTheNamesTheGamePlays) {
  const std::set<std::string> game = {"Button Tap.wav", "tap.mp3",        "served.mp3",
                                      "Correct_tap.wav", "coin_add.mp3",  "garbage.mp3",
                                      "cokeSFX.mp3",    "fry.mp3",        "fried.mp3",
                                      "sausage.mp3",    "cheer.mp3",      "2home_music.mp3",
                                      "2game_music.mp3", "not_enough.wav"};
  const auto& list = fryvale::assets::soundNames();
  EXPECT_EQ(std::set<std::string>(list.begin(), list.end()), game);
}

}  // namespace
