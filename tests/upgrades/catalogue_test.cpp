// What each row shows for the stored levels: a fresh install, a fully
// upgraded kitchen, and stored levels outside their ranges.
#include <string>
#include <vector>

#include "tests/upgrades/shop_run.h"
#include "tools/sim/kitchen_saves.h"

namespace fryvale::testing {
namespace {

// What one row should display. The tables go by position, entry r for row r, so a moved entry
// shifts the expectations of others. The price is text because it is compared with a label's text.
struct Shown {
  const char* title;
  const char* picture;
  const char* price;
};

// A fresh install: the first purchase of every row.
const Shown kFresh[18] = {
    {"COLA DISPENSER", "upgrade_coke_machine_1.png", "1000"},
    {"COLA", "upgrade_coke_glass_1.png", "750"},
    {"BURGER FRY PAN", "upgrade_burger_pan_1.png", "1000"},
    {"BURGER PATTIES", "upgrade_beef_tray_1.png", "750"},
    {"HAMBURGER TABLETOP", "upgrade_paper_burger_1.png", "1000"},
    {"HAMBURGER BUNS", "upgrade_burger_on_tray_1.png", "1000"},
    {"HOT DOG GRILL PAN", "upgrade_hotdog_pan_0.png", "1000"},
    {"HOT DOG TABLETOP", "upgrade_paper_hotdog_1.png", "1000"},
    {"HOT DOG BUNS", "upgrade_hotdog_on_tray_1.png", "1000"},
    {"SAUSAGES", "upgrade_sausage_tray_1.png", "750"},
    {"FOOD WARMER", "upgrade_warmer_0.png", "1000"},
    {"KETCHUP", "upgrade_tomato_sos_bottle_1.png", "1000"},
    {"LETTUCE LEAVES", "upgrade_cobi_on_plate_1.png", "1000"},
    {"TOMATOES", "upgrade_tomato_on_plate_1.png", "1000"},
    {"DEEP FRYER", "upgrade_chips_machine_1.png", "1500"},
    {"FRENCH FRIES", "upgrade_chips_1.png", "1000"},
    {"CUPCAKES", "upgrade_cup_cake_1.png", "1000"},
    {"FRY MACHINE", "upgrade_fry_machine.png", "5000"},
};

// Everything bought: the picture of each row's last purchase.
const char* const kLastPicture[18] = {
    "upgrade_coke_machine_2.png",     "upgrade_coke_glass_2.png",      "upgrade_burger_pan_3.png",
    "upgrade_beef_tray_2.png",        "upgrade_paper_burger_2.png",    "upgrade_burger_on_tray_2.png",
    "upgrade_hotdog_pan_3.png",       "upgrade_paper_hotdog_3.png",    "upgrade_hotdog_on_tray_2.png",
    "upgrade_sausage_tray_2.png",     "upgrade_warmer_3.png",          "upgrade_tomato_sos_bottle_3.png",
    "upgrade_cobi_on_plate_3.png",    "upgrade_tomato_on_plate_3.png", "upgrade_chips_machine_3.png",
    "upgrade_chips_2.png",            "upgrade_cup_cake_3.png",        "upgrade_fry_machine.png",
};

using CatalogueTest = ShopTest;

// The one line given is a balance, so the rows show the first run's defaults. 321 is below the
// cheapest price, 750, yet each price must still be shown.
TEST_F(CatalogueTest, FreshInstallShowsEveryRowsFirstPurchase) {
  openShop("store int globleCoin 321\n");
  KitchenUpgrade& k = shop();
  EXPECT_EQ(k.coinLabel->text(), "321");
  EXPECT_EQ(COINS, 321);
  for (int r = 0; r < 18; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(k.listTitle[r]->text(), kFresh[r].title);
    EXPECT_EQ(k.detailTitle[r]->text(), kFresh[r].title);
    EXPECT_EQ(k.picture[r]->pictureName(), kFresh[r].picture);
    EXPECT_EQ(k.priceText[r]->text(), kFresh[r].price);
    // The price, button and coin points have no row term: the details of all rows lie on top of
    // one another, and the selection decides which are seen.
    EXPECT_EQ(k.priceText[r]->position(), design(860, 435));
    EXPECT_EQ(k.buyButton[r]->position(), design(726.66f, 266.05f));
    EXPECT_EQ(k.coinIcon[r]->position(), design(780, 435));
    // Only the place within a page of six counts: row 8 has place 8 % 6 = 2 and stands at 587 - 70
    // x 2 = 447, level with rows 2 and 14.
    EXPECT_EQ(k.listButton[r]->position(), design(318, 587.0f - 70.0f * static_cast<float>(r % 6)));
    EXPECT_EQ(k.listTitle[r]->fontSize(), r == 4 ? 28 : 30);
  }
}

// Every place at the wide and tall windows too, from the design numbers and
// the window's own factors: a place scaled the wrong way shows here.
class ShopPlacesTest : public ShopTest, public ::testing::WithParamInterface<engine::Size> {};

TEST_P(ShopPlacesTest, EveryElementStandsAtItsDesignPoint) {
  const test_support::WindowScale w = test_support::scaleOf(GetParam());
  // The restart comes before opening so that the shop is set up in the window under test; the
  // factors in w would not fit positions laid out for another size.
  restart(w.window);
  openShop();
  KitchenUpgrade& k = shop();
  // In the 1920 x 1080 window, design point (512, 384) becomes (1.875 x 512, 1.40625 x 384) =
  // (960, 540), the middle of the window.
  auto at = [&w](float x, float y) { return test_support::scaled(w, x, y); };
  EXPECT_EQ(k.popupBackground->position(), at(512, 384));
  EXPECT_EQ(k.popupFrame->position(), at(512, 414));
  EXPECT_EQ(k.backButton->position(), at(50, 710));
  EXPECT_EQ(k.coinPanel->position(), at(910, 710));
  EXPECT_EQ(k.coinLabel->position(), at(935, 705));
  EXPECT_EQ(k.itemBox->position(), at(642, 435));
  EXPECT_EQ(k.line->position(), at(76, 412));
  // The parking point is compared as it stands, without at(), so it must be the same in each
  // tested window.
  EXPECT_EQ(k.machineSwitch->position(), kParkingPoint);
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(k.pageTab[t]->position(), at(75, 554.0f - 140.0f * static_cast<float>(t))) << "tab " << t;
  }
  for (int r = 0; r < 18; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const float place = static_cast<float>(r % 6);
    EXPECT_EQ(k.listButton[r]->position(), at(318, 587.0f - 70.0f * place));
    EXPECT_EQ(k.listTitle[r]->position(), at(300, 585.0f - 70.0f * place));
    EXPECT_EQ(k.buyButton[r]->position(), at(726.66f, 266.05f));
    EXPECT_EQ(k.detailTitle[r]->position(), at(730, 575));
    EXPECT_EQ(k.coinIcon[r]->position(), at(780, 435));
    EXPECT_EQ(k.priceText[r]->position(), at(860, 435));
    EXPECT_EQ(k.picture[r]->position(), at(642, 435));
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopPlacesTest, ::testing::ValuesIn(test_support::layoutWindowSizes()),
                         [](const auto& info) { return test_support::windowName(info.param); });

// A finished row keeps its last picture, but its price label turns into a message with its own
// place and a 100 x 200 box, while the button and coin icon are parked.
TEST_F(CatalogueTest, FullyUpgradedKitchenHasNothingLeftToBuy) {
  openShop(sim::fullyUpgradedStoreLines());
  KitchenUpgrade& k = shop();
  for (int r = 0; r < 18; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    EXPECT_EQ(k.priceText[r]->text(), "No More Update");
    EXPECT_EQ(k.priceText[r]->position(), design(840, 380));
    EXPECT_EQ(k.priceText[r]->contentSize(), engine::Size(100, 200));
    EXPECT_EQ(k.picture[r]->pictureName(), kLastPicture[r]);
    EXPECT_TRUE(isParked(k.buyButton[r]));
    EXPECT_TRUE(isParked(k.coinIcon[r]));
  }
  // Nothing to press: a tap where the buy button would be buys nothing.
  auto before = storeContents();
  tapBuy();
  EXPECT_EQ(storeContents(), before);
}

TEST_F(CatalogueTest, SetUpShowsPageOneWithTheFirstRowSelected) {
  openShop();
  KitchenUpgrade& k = shop();
  EXPECT_EQ(k.selectedRow, 0);
  EXPECT_EQ(k.pageTab[0]->opacity(), 150);
  EXPECT_EQ(k.pageTab[1]->opacity(), 255);
  EXPECT_EQ(k.pageTab[2]->opacity(), 255);
  // The selected row's button is at 254, one less than the 255 of the page's other buttons, which
  // is why the loop below leaves row 0 out of the button check.
  EXPECT_EQ(k.listButton[0]->opacity(), 254);
  EXPECT_EQ(k.listButton[0]->pictureName(), "list_upgrade_button_select.png");
  for (int r = 0; r < 18; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    if (r > 0) {
      EXPECT_EQ(k.listButton[r]->opacity(), r < 6 ? 255 : 0);
    }
    EXPECT_EQ(k.listTitle[r]->opacity(), r < 6 ? 255 : 0);
    // Details show for the selected row alone; a second row at 255 would draw over it at the
    // shared points.
    int detail = r == 0 ? 255 : 0;
    // The casts give the braced list a single element type; a range-for cannot deduce a list from
    // mixed pointer types.
    for (const engine::Node* n : {static_cast<const engine::Node*>(k.buyButton[r]), static_cast<const engine::Node*>(
                                      k.coinIcon[r]), static_cast<const engine::Node*>(k.picture[r]),
                                  static_cast<const engine::Node*>(k.detailTitle[r]),
                                  static_cast<const engine::Node*>(k.priceText[r])}) {
      EXPECT_EQ(n->opacity(), detail);
    }
  }
  EXPECT_TRUE(isParked(k.machineSwitch));
  EXPECT_EQ(k.machineSwitch->pictureName(), "machine_off_button.png");
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(k.line->color(), (engine::Color3B{255, 0, 0}));
  EXPECT_EQ(k.coinLabel->localZOrder(), 10);
  EXPECT_TRUE(k.touchSwitch());
  EXPECT_TRUE(k.backKeySwitch());
}

// Levels a save should never hold: the formulas' pictures (missing ones are
// placeholders) and no step to buy.
TEST_F(CatalogueTest, StoredLevelsOutsideTheirRangesBuyNothing) {
  // The balance covers 7000, so a refusal is due to the level and not to a lack of coins. Row 0
  // asks 1000 x 7 = 7000, row 6 asks 1000 x (-2 + 1) = -1000, and each picture name carries the
  // stored level unchanged.
  openShop("store int globleSodaMachine 7\nstore int globleHotdogBurn -2\nstore int globleCoin 100000\n");
  KitchenUpgrade& k = shop();
  EXPECT_EQ(k.picture[0]->pictureName(), "upgrade_coke_machine_7.png");
  EXPECT_EQ(k.priceText[0]->text(), "7000");
  EXPECT_EQ(k.picture[6]->pictureName(), "upgrade_hotdog_pan_-2.png");
  EXPECT_EQ(k.priceText[6]->text(), "-1000");
  // One snapshot serves both taps: the first is for row 0, selected on opening, the second for row
  // 6.
  auto before = storeContents();
  tapBuy();
  select(6);
  tapBuy();
  EXPECT_EQ(storeContents(), before);
  EXPECT_EQ(k.coinLabel->text(), "100000");
}

}  // namespace
}  // namespace fryvale::testing

namespace fryvale::testing {
namespace {

// A level at an end of the int range: the formulas of the catalogue worked
// without wrapping round, and a full balance buys nothing with them.
struct AbsurdLevel {
  // Becomes the test's suffix, so it must be unique and hold only letters, digits or underscores.
  const char* name;
  int row;
  // Must end in a newline, because the coin line is appended straight after it.
  const char* storeLines;
  const char* picture;
  // Text rather than a number: values such as 2147483648000 do not fit a 32-bit int.
  const char* price;
};

class AbsurdLevelTest : public ShopTest, public ::testing::WithParamInterface<AbsurdLevel> {};

// At the lowest levels the price is negative, so the balance covers it and only the level can stop
// the purchase. At the highest levels the price is above the full balance anyway.
TEST_P(AbsurdLevelTest, ShowsTheFormulaAndBuysNothing) {
  const AbsurdLevel& c = GetParam();
  openShop(std::string(c.storeLines) + "store int globleCoin 2147483647\n");
  select(c.row);
  KitchenUpgrade& k = shop();
  EXPECT_EQ(k.picture[c.row]->pictureName(), c.picture);
  EXPECT_EQ(k.priceText[c.row]->text(), c.price);
  auto before = storeContents();
  tapBuy();
  EXPECT_EQ(storeContents(), before);
  // Paying a negative price would push this balance past the int range.
  EXPECT_EQ(k.coinLabel->text(), "2147483647");
}

// The flag lines for rows 14 and 11 mark them as bought, which brings their level formulas into
// play. HighestBoughtFryer works out as 1500 x (2147483647 + 1) = 3221225472000, where the + 1
// alone already leaves the int range.
INSTANTIATE_TEST_SUITE_P(
    Levels, AbsurdLevelTest,
    ::testing::Values(
        // 1000 x L, picture L.
        AbsurdLevel{"HighestOwned", 0, "store int globleSodaMachine 2147483647\n",
                    "upgrade_coke_machine_2147483647.png", "2147483647000"},
        AbsurdLevel{"LowestOwned", 0, "store int globleSodaMachine -2147483648\n",
                    "upgrade_coke_machine_-2147483648.png", "-2147483648000"},
        // 1000 x (L + 1), picture L.
        AbsurdLevel{"HighestFromZero", 6, "store int globleHotdogBurn 2147483647\n",
                    "upgrade_hotdog_pan_2147483647.png", "2147483648000"},
        // 1000 x (L + 1), picture L + 1.
        AbsurdLevel{"HighestTabletop", 7, "store int globleHotdogLock 2147483647\n",
                    "upgrade_paper_hotdog_2147483648.png", "2147483648000"},
        AbsurdLevel{"LowestTabletop", 7, "store int globleHotdogLock -2147483648\n",
                    "upgrade_paper_hotdog_-2147483647.png", "-2147483647000"},
        // Bought: 1500 x (L + 1), picture L + 1.
        AbsurdLevel{"HighestBoughtFryer", 14, "store bool globleFlagChips true\nstore int globleChipsMachine 2147483647\n",
                    "upgrade_chips_machine_2147483648.png", "3221225472000"},
        // Bought: 1000 x (L + 1), picture L + 1.
        AbsurdLevel{"LowestKetchupBought", 11, "store bool globleFlagSos true\nstore int globleSos -2147483648\n",
                    "upgrade_tomato_sos_bottle_-2147483647.png", "-2147483647000"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
