// Every step of every row bought with exactly its price: what it writes (and
// nothing else), the row's next price text and picture; and one coin short.
#include <map>
#include <string>
#include <vector>

#include "tests/upgrades/shop_run.h"

namespace fryvale::testing {
namespace {

// One purchase of one row: the state before it, its price and what it must leave behind. Both
// tests below run for each entry.
struct Step {
  const char* name;
  int row;
  std::string before;                  // store lines on top of the first run's defaults
  int price;
  std::map<std::string, int> written;  // every key that changes, globleCoin included
  std::string priceText;               // afterwards
  std::string picture;                 // afterwards
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Step;
// failures then name the case instead of dumping the struct's bytes.
void PrintTo(const Step& s, std::ostream* os) { *os << s.name; }

// Stands in place of a price after a row's last purchase; the first test compares priceText with
// it to choose which layout to expect.
const char* kNoMore = "No More Update";

// The steps of a row form a chain: BurgerFryPan2 writes globleBurgerBurn 3 and globleBurgerPan 2,
// and BurgerFryPan3 starts from just those. When a step's writes change, the next entry's store
// lines must follow. Cupcakes3 differs: its stand starts at 4 again, not at the 11 left by
// Cupcakes2, since an 11 that stays 11 would not count as a change.
std::vector<Step> steps() {
  // Prices climb by the row's first price: 1000, 2000, 3000 for the burger fry pan, 1500, 3000,
  // 4500 for the deep fryer. A second key can lag behind the level: globleHotdogBurn goes 1, 2, 3,
  // 4, while globleHotdogPan is first written, as 2, at the third step. Where a first purchase
  // sets a flag, the level stays, so DeepFryer2 is the first to write globleChipsMachine.
  return {
      {"ColaDispenser1", 0, "", 1000, {{"globleSodaMachine", 2}}, "2000", "upgrade_coke_machine_2.png"},
      {"ColaDispenser2", 0, "store int globleSodaMachine 2\n", 2000, {{"globleSodaMachine", 3}}, kNoMore,
       "upgrade_coke_machine_2.png"},
      {"Cola1", 1, "", 750, {{"globleSoda", 2}}, "1500", "upgrade_coke_glass_2.png"},
      {"Cola2", 1, "store int globleSoda 2\n", 1500, {{"globleSoda", 3}}, kNoMore, "upgrade_coke_glass_2.png"},
      {"BurgerFryPan1", 2, "", 1000, {{"globleBurgerBurn", 2}}, "2000", "upgrade_burger_pan_2.png"},
      {"BurgerFryPan2", 2, "store int globleBurgerBurn 2\n", 2000, {{"globleBurgerBurn", 3}, {"globleBurgerPan", 2}},
       "3000", "upgrade_burger_pan_3.png"},
      {"BurgerFryPan3", 2, "store int globleBurgerBurn 3\nstore int globleBurgerPan 2\n", 3000,
       {{"globleBurgerBurn", 4}, {"globleBurgerPan", 3}}, kNoMore, "upgrade_burger_pan_3.png"},
      {"BurgerPatties1", 3, "", 750, {{"globleBeef", 2}}, "1500", "upgrade_beef_tray_2.png"},
      {"BurgerPatties2", 3, "store int globleBeef 2\n", 1500, {{"globleBeef", 3}}, kNoMore, "upgrade_beef_tray_2.png"},
      {"HamburgerTabletop1", 4, "", 1000, {{"globleBurgerLock", 2}}, "2000", "upgrade_paper_burger_2.png"},
      {"HamburgerTabletop2", 4, "store int globleBurgerLock 2\n", 2000, {{"globleBurgerLock", 3}}, kNoMore,
       "upgrade_paper_burger_2.png"},
      {"HamburgerBuns1", 5, "", 1000, {{"globleBurgerUpgrade", 2}}, "2000", "upgrade_burger_on_tray_2.png"},
      {"HamburgerBuns2", 5, "store int globleBurgerUpgrade 2\n", 2000, {{"globleBurgerUpgrade", 3}}, kNoMore,
       "upgrade_burger_on_tray_2.png"},
      // With the tabletop already bought there is no partner to raise.
      {"HotDogGrillPan1", 6, "store int globleHotdogLock 1\n", 1000, {{"globleHotdogBurn", 1}}, "2000",
       "upgrade_hotdog_pan_1.png"},
      {"HotDogGrillPan2", 6, "store int globleHotdogBurn 1\nstore int globleHotdogLock 1\n", 2000,
       {{"globleHotdogBurn", 2}}, "3000", "upgrade_hotdog_pan_2.png"},
      {"HotDogGrillPan3", 6, "store int globleHotdogBurn 2\nstore int globleHotdogLock 1\n", 3000,
       {{"globleHotdogBurn", 3}, {"globleHotdogPan", 2}}, "4000", "upgrade_hotdog_pan_3.png"},
      {"HotDogGrillPan4", 6, "store int globleHotdogBurn 3\nstore int globleHotdogPan 2\nstore int globleHotdogLock 1\n",
       4000, {{"globleHotdogBurn", 4}, {"globleHotdogPan", 3}}, kNoMore, "upgrade_hotdog_pan_3.png"},
      // The partner is raised only from 0: tabletops or pans bought already stay as they are.
      {"HotDogGrillPan1BesideTwoTabletops", 6, "store int globleHotdogLock 2\n", 1000, {{"globleHotdogBurn", 1}},
       "2000", "upgrade_hotdog_pan_1.png"},
      {"HotDogTabletop1", 7, "store int globleHotdogBurn 1\n", 1000, {{"globleHotdogLock", 1}}, "2000",
       "upgrade_paper_hotdog_2.png"},
      {"HotDogTabletop1BesideTwoPans", 7, "store int globleHotdogBurn 2\n", 1000, {{"globleHotdogLock", 1}}, "2000",
       "upgrade_paper_hotdog_2.png"},
      {"HotDogTabletop2", 7, "store int globleHotdogLock 1\nstore int globleHotdogBurn 1\n", 2000,
       {{"globleHotdogLock", 2}}, "3000", "upgrade_paper_hotdog_3.png"},
      {"HotDogTabletop3", 7, "store int globleHotdogLock 2\nstore int globleHotdogBurn 1\n", 3000,
       {{"globleHotdogLock", 3}}, kNoMore, "upgrade_paper_hotdog_3.png"},
      {"HotDogBuns1", 8, "", 1000, {{"globleHotdogUpgrade", 2}}, "2000", "upgrade_hotdog_on_tray_2.png"},
      {"HotDogBuns2", 8, "store int globleHotdogUpgrade 2\n", 2000, {{"globleHotdogUpgrade", 3}}, kNoMore,
       "upgrade_hotdog_on_tray_2.png"},
      {"Sausages1", 9, "", 750, {{"globleSausage", 2}}, "1500", "upgrade_sausage_tray_2.png"},
      {"Sausages2", 9, "store int globleSausage 2\n", 1500, {{"globleSausage", 3}}, kNoMore,
       "upgrade_sausage_tray_2.png"},
      // The warmer's first slot keeps the first picture set: no globleWarmer write.
      {"FoodWarmer1", 10, "", 1000, {{"globleWarmerBurn", 1}}, "2000", "upgrade_warmer_1.png"},
      {"FoodWarmer2", 10, "store int globleWarmerBurn 1\n", 2000, {{"globleWarmerBurn", 2}}, "3000",
       "upgrade_warmer_2.png"},
      {"FoodWarmer3", 10, "store int globleWarmerBurn 2\n", 3000, {{"globleWarmerBurn", 3}, {"globleWarmer", 2}},
       "4000", "upgrade_warmer_3.png"},
      {"FoodWarmer4", 10, "store int globleWarmerBurn 3\nstore int globleWarmer 2\n", 4000,
       {{"globleWarmerBurn", 4}, {"globleWarmer", 3}}, kNoMore, "upgrade_warmer_3.png"},
      {"Ketchup1", 11, "", 1000, {{"globleFlagSos", 1}}, "2000", "upgrade_tomato_sos_bottle_2.png"},
      {"Ketchup2", 11, "store bool globleFlagSos true\n", 2000, {{"globleSos", 2}}, "3000",
       "upgrade_tomato_sos_bottle_3.png"},
      {"Ketchup3", 11, "store bool globleFlagSos true\nstore int globleSos 2\n", 3000, {{"globleSos", 3}}, kNoMore,
       "upgrade_tomato_sos_bottle_3.png"},
      {"Lettuce1", 12, "", 1000, {{"globleFlagCabage", 1}}, "2000", "upgrade_cobi_on_plate_2.png"},
      {"Lettuce2", 12, "store bool globleFlagCabage true\n", 2000, {{"globleCabage", 2}}, "3000",
       "upgrade_cobi_on_plate_3.png"},
      {"Lettuce3", 12, "store bool globleFlagCabage true\nstore int globleCabage 2\n", 3000, {{"globleCabage", 3}},
       kNoMore, "upgrade_cobi_on_plate_3.png"},
      {"Tomatoes1", 13, "", 1000, {{"globleFlagTomatoo", 1}}, "2000", "upgrade_tomato_on_plate_2.png"},
      {"Tomatoes2", 13, "store bool globleFlagTomatoo true\n", 2000, {{"globleTomatoo", 2}}, "3000",
       "upgrade_tomato_on_plate_3.png"},
      {"Tomatoes3", 13, "store bool globleFlagTomatoo true\nstore int globleTomatoo 2\n", 3000,
       {{"globleTomatoo", 3}}, kNoMore, "upgrade_tomato_on_plate_3.png"},
      {"DeepFryer1", 14, "", 1500, {{"globleFlagChips", 1}}, "3000", "upgrade_chips_machine_2.png"},
      {"DeepFryer2", 14, "store bool globleFlagChips true\n", 3000, {{"globleChipsMachine", 2}}, "4500",
       "upgrade_chips_machine_3.png"},
      {"DeepFryer3", 14, "store bool globleFlagChips true\nstore int globleChipsMachine 2\n", 4500,
       {{"globleChipsMachine", 3}}, kNoMore, "upgrade_chips_machine_3.png"},
      {"FrenchFries1", 15, "", 1000, {{"globleChips", 2}, {"globleChipsUpgrade", 2}}, "2000", "upgrade_chips_2.png"},
      {"FrenchFries2", 15, "store int globleChips 2\nstore int globleChipsUpgrade 2\n", 2000,
       {{"globleChips", 3}, {"globleChipsUpgrade", 3}}, kNoMore, "upgrade_chips_2.png"},
      // A stand with 4 left: buying cupcakes leaves it, upgrading them fills it.
      {"Cupcakes1", 16, "store int globleRemainCupcake 4\n", 1000, {{"globleFlagCupcake", 1}}, "2000",
       "upgrade_cup_cake_2.png"},
      {"Cupcakes2", 16, "store bool globleFlagCupcake true\nstore int globleRemainCupcake 4\n", 2000,
       {{"globleCupcake", 2}, {"globleRemainCupcake", 11}}, "3000", "upgrade_cup_cake_3.png"},
      {"Cupcakes3", 16, "store bool globleFlagCupcake true\nstore int globleCupcake 2\nstore int globleRemainCupcake 4\n",
       3000, {{"globleCupcake", 3}, {"globleRemainCupcake", 11}}, kNoMore, "upgrade_cup_cake_3.png"},
      {"FryMachine", 17, "", 5000, {{"globleFlagFryMachine", 1}, {"globleFlagTogal", 1}}, kNoMore,
       "upgrade_fry_machine.png"},
  };
}

class PurchaseStepTest : public ShopTest, public ::testing::WithParamInterface<Step> {
 protected:
  // Selects the step's row after opening, because the shop opens on row 0 and the buy tap goes to
  // the selected row.
  void openWithCoins(int coins) {
    const Step& s = GetParam();
    // The coin line goes straight after the step's own lines, so a non-empty before has to end in
    // a newline.
    openShop(s.before + "store int globleCoin " + std::to_string(coins) + "\n");
    select(s.row);
  }
};

// Returns the keys of after that are new or hold another value, with their new values. For Cola1
// with 750 coins, globleSoda goes to 2 and globleCoin to 0, and those two are the result. A key
// stored for the first time counts whatever its value; a key found only in before is not listed.
std::map<std::string, int> changes(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
  std::map<std::string, int> changed;
  for (const auto& [key, value] : after) {
    auto it = before.find(key);
    // The end check comes first because it->second may only be read for a key that was found.
    if (it == before.end() || it->second != value) changed[key] = value;
  }
  return changed;
}

// A balance equal to the price must be enough, so a comparison that demands more fails here; one
// that accepts less fails in the other test.
TEST_P(PurchaseStepTest, ExactlyThePriceBuysTheStep) {
  const Step& s = GetParam();
  openWithCoins(s.price);
  KitchenUpgrade& k = shop();
  EXPECT_EQ(k.priceText[s.row]->text(), std::to_string(s.price));
  // Taken after opening and selecting, so anything stored by those is not counted as part of the
  // purchase.
  std::map<std::string, int> before = storeContents();

  tapBuy();
  std::map<std::string, int> expected = s.written;
  // The table's maps leave the balance out, since it ends the same for each step: paying the exact
  // price leaves 0.
  expected["globleCoin"] = 0;
  // Comparing whole maps fails on a missing write and on an extra one alike: in
  // HotDogGrillPan1BesideTwoTabletops, a raised globleHotdogLock would show here.
  EXPECT_EQ(changes(before, storeContents()), expected);
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_EQ(k.coinLabel->text(), "0");
  EXPECT_EQ(k.priceText[s.row]->text(), s.priceText);
  EXPECT_EQ(k.picture[s.row]->pictureName(), s.picture);
  bool last = s.priceText == kNoMore;
  // Checked in both directions: after a last step the button and icon must be parked, after an
  // earlier one they must not be.
  EXPECT_EQ(isParked(k.buyButton[s.row]), last);
  EXPECT_EQ(isParked(k.coinIcon[s.row]), last);
  if (last) {
    EXPECT_EQ(k.priceText[s.row]->position(), design(840, 380));
    EXPECT_EQ(k.priceText[s.row]->contentSize(), engine::Size(100, 200));
  } else {
    EXPECT_EQ(k.priceText[s.row]->position(), design(860, 435));
  }
}

TEST_P(PurchaseStepTest, OneCoinShortChangesNothing) {
  const Step& s = GetParam();
  // The smallest possible shortage: Cola1 is tried with 749 coins against 750. No price in the
  // table is below 750, so the balance stays positive.
  openWithCoins(s.price - 1);
  KitchenUpgrade& k = shop();
  std::map<std::string, int> before = storeContents();
  // Read from the shop before the tap, because the step's own picture field holds the one shown
  // after a purchase.
  std::string picture = k.picture[s.row]->pictureName();

  tapBuy();
  EXPECT_EQ(storeContents(), before);
  // The press still sounds and animates.
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_EQ(k.buyButton[s.row]->numberOfRunningActions(), 1);
  EXPECT_EQ(k.coinLabel->text(), std::to_string(s.price - 1));
  EXPECT_EQ(k.priceText[s.row]->text(), std::to_string(s.price));
  EXPECT_EQ(k.picture[s.row]->pictureName(), picture);
}

// ValuesIn copies the steps, so the temporary vector need not outlive this call. Two entries with
// the same name would clash as test names.
INSTANTIATE_TEST_SUITE_P(EveryRow, PurchaseStepTest, ::testing::ValuesIn(steps()),
                         [](const ::testing::TestParamInfo<Step>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
