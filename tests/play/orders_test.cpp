// What a newly seated customer orders: items by level band and by what the
// kitchen owns, their rows in the bubble, and the variant codes on the icons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "tests/play/counter_run.h"

namespace fryvale::testing {
namespace {

enum Item { Burger, Hotdog, Cola, Fries, Cupcake };

engine::Sprite* iconOf(PlayArea& p, Item item, int s) {
  switch (item) {
    case Burger: return p.burgerIcon[s];
    case Hotdog: return p.hotdogIcon[s];
    case Cola: return p.cokeIcon[s];
    case Fries: return p.chipsIcon[s];
    case Cupcake: return p.cupcakeIcon[s];
  }
  return nullptr;
}

struct OrderCase {
  const char* name;
  int level;
  const char* store;
  const char* draws;
  std::vector<Item> items;  // top to bottom
};

constexpr const char* kHotdogs = "store int globleHotdogLock 1\n";
constexpr const char* kFries = "store bool globleFlagChips true\n";
constexpr const char* kHotdogsAndFries = "store int globleHotdogLock 1\nstore bool globleFlagChips true\n";

class OrderTable : public ::testing::TestWithParam<OrderCase> {};

// At 1920 x 1080, so a row placed without the window scale shows.
TEST_P(OrderTable, ItemsAndRowsAsDrawn) {
  const OrderCase c = GetParam();
  PlayRun run({1920, 1080});
  run.openLevel(c.level, c.store);
  PlayArea& p = run.play();
  orderAtSeatZero(run, c.draws);
  EXPECT_EQ(engine::Director::instance().random().queued(), 0u) << "every queued draw is used, one per row tried";

  const int n = static_cast<int>(c.items.size());
  ASSERT_EQ(p.orderSize[0], n);
  EXPECT_EQ(p.orderFilled[0], 0);
  const std::vector<float> rows = n == 1 ? std::vector<float>{600} : n == 2 ? std::vector<float>{630, 560}
                                                                            : std::vector<float>{650, 595, 542};
  for (int k = 0; k < n; ++k) EXPECT_EQ(iconOf(p, c.items[k], 0)->position(), run.design(63, rows[k])) << k;

  // After the pop-in each ordered icon stands at exactly the standard scale.
  run.run("wait 0.85\n");
  for (Item item : {Burger, Hotdog, Cola, Fries, Cupcake}) {
    const bool ordered = std::find(c.items.begin(), c.items.end(), item) != c.items.end();
    EXPECT_EQ(iconOf(p, item, 0)->scaleX(), ordered ? scaleX : 0) << item;
    EXPECT_EQ(iconOf(p, item, 0)->scaleY(), ordered ? scaleY : 0) << item;
  }
  EXPECT_EQ(p.orderPopup[0]->scaleX(), scaleX);
  EXPECT_EQ(p.customerEmoji[0]->scaleX(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, OrderTable,
    ::testing::Values(
        // Levels 0 to 4: hot dogs and fries never come up, even when owned.
        OrderCase{"L0BurgerCola", 0, kHotdogsAndFries, "0", {Burger, Cola}},
        OrderCase{"L0Burger", 0, "", "1 2", {Burger}},
        OrderCase{"L4Cola", 4, kHotdogsAndFries, "1 1", {Cola}},
        // Levels 5 to 9.
        OrderCase{"L5HotdogCola", 5, kHotdogs, "3", {Hotdog, Cola}},
        OrderCase{"L5BurgerHotdog", 5, kHotdogs, "1 6", {Burger, Hotdog}},
        OrderCase{"L9BurgerCola", 9, kHotdogs, "1 1 4", {Burger, Cola}},
        OrderCase{"L5Hotdog", 5, kHotdogs, "1 1 1 2", {Hotdog}},
        OrderCase{"L5Burger", 5, kHotdogs, "1 1 1 1 2", {Burger}},
        OrderCase{"L5Cola", 5, kHotdogs, "1 1 1 1 1", {Cola}},
        OrderCase{"L5NoHotdogsSkipsTheirRows", 5, "", "0", {Burger, Cola}},
        OrderCase{"L5NoHotdogsBurger", 5, "", "1 0", {Burger}},
        // Levels 10 to 14.
        OrderCase{"L10ThreeItems", 10, kHotdogs, "4", {Burger, Hotdog, Cola}},
        OrderCase{"L10HotdogCola", 10, kHotdogs, "1 3", {Hotdog, Cola}},
        OrderCase{"L14BurgerHotdog", 14, kHotdogs, "1 1 6", {Burger, Hotdog}},
        OrderCase{"L10BurgerCola", 10, kHotdogs, "1 1 1 9", {Burger, Cola}},
        OrderCase{"L10Burger", 10, kHotdogs, "1 1 1 1 2", {Burger}},
        OrderCase{"L10Cola", 10, kHotdogs, "1 1 1 1 1", {Cola}},
        OrderCase{"L10NoHotdogs", 10, kFries, "3", {Burger, Cola}},
        // Levels 15 and above, row by row with hot dogs and fries owned.
        OrderCase{"L15Row1", 15, kHotdogsAndFries, "5", {Burger, Fries, Cola}},
        OrderCase{"L15Row2", 15, kHotdogsAndFries, "1 10", {Hotdog, Fries, Cola}},
        OrderCase{"L15Row3", 15, kHotdogsAndFries, "1 1 15", {Hotdog, Burger, Fries}},
        OrderCase{"L15Row4", 15, kHotdogsAndFries, "1 1 1 4", {Burger, Hotdog, Cola}},
        OrderCase{"L15Row5", 15, kHotdogsAndFries, "1 1 1 1 8", {Burger, Fries}},
        OrderCase{"L15Row6", 15, kHotdogsAndFries, "1 1 1 1 1 12", {Hotdog, Fries}},
        OrderCase{"L15Row7", 15, kHotdogsAndFries, "1 1 1 1 1 1 3", {Fries, Cola}},
        OrderCase{"L15Row8", 15, kHotdogsAndFries, "1 1 1 1 1 1 1 6", {Hotdog, Cola}},
        OrderCase{"L15Row9", 15, kHotdogsAndFries, "1 1 1 1 1 1 1 1 9", {Burger, Hotdog}},
        OrderCase{"L15Row10", 15, kHotdogsAndFries, "1 1 1 1 1 1 1 1 1 3", {Burger, Cola}},
        OrderCase{"L15Row11", 15, kHotdogsAndFries, "1 1 1 1 1 1 1 1 1 1 3", {Fries}},
        OrderCase{"L15Row12", 15, kHotdogsAndFries, "1 1 1 1 1 1 1 1 1 1 1 2", {Burger}},
        OrderCase{"L15Row13", 15, kHotdogsAndFries, "1 1 1 1 1 1 1 1 1 1 1 1 2", {Hotdog}},
        OrderCase{"L15Row14", 999, kHotdogsAndFries, "1 1 1 1 1 1 1 1 1 1 1 1 1", {Cola}},
        // Fries without hot dogs: only rows 1, 5, 7, 10, 11, 12 and 14 draw.
        OrderCase{"L15FriesOnlyRow5", 15, kFries, "1 4", {Burger, Fries}},
        OrderCase{"L15FriesOnlyRow11", 15, kFries, "1 1 1 1 3", {Fries}},
        // Neither: rows 10, 12 and 14.
        OrderCase{"L15NeitherBurgerCola", 15, "", "3", {Burger, Cola}},
        OrderCase{"L15NeitherCola", 20, "", "1 1", {Cola}},
        // The top bit set: remainders are unsigned (2^32 - 2 is 4 mod 5 and 2 mod 4).
        OrderCase{"L15UnsignedRemainder", 15, kHotdogsAndFries, "4294967294 4294967294 4294967294 4294967292",
                  {Burger, Hotdog, Cola}}),
    [](const auto& info) { return std::string(info.param.name); });

struct VariantCase {
  const char* name;
  int level;
  const char* store;
  const char* draws;  // the hot-dog draw, the burger rows', then the items
  int burgerVariant, burgerCode, hotdogVariant, hotdogCode;
};

constexpr const char* kToppings =
    "store bool globleFlagSos true\nstore bool globleFlagTomatoo true\nstore bool globleFlagCabage true\n"
    "store int globleBurgerUpgrade 3\nstore int globleHotdogUpgrade 2\n";

class Variants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(Variants, PictureAndCodeGoTogether) {
  const VariantCase c = GetParam();
  PlayRun run;
  run.openLevel(c.level, c.store);
  PlayArea& p = run.play();
  orderAtSeatZero(run, c.draws);
  EXPECT_EQ(engine::Director::instance().random().queued(), 0u);
  const int burgerSet = c.store == kToppings ? 3 : 1;
  const int hotdogSet = c.store == kToppings ? 2 : 1;
  EXPECT_EQ(p.burgerIcon[0]->pictureName(),
            "burger_pop_" + std::to_string(burgerSet) + "_" + std::to_string(c.burgerVariant) + ".png");
  EXPECT_EQ(p.burgerIcon[0]->opacity(), c.burgerCode);
  EXPECT_EQ(p.hotdogIcon[0]->pictureName(),
            "hotdog_pop_" + std::to_string(hotdogSet) + "_" + std::to_string(c.hotdogVariant) + ".png");
  EXPECT_EQ(p.hotdogIcon[0]->opacity(), c.hotdogCode);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Variants,
    ::testing::Values(
        VariantCase{"L16Both", 16, kToppings, "0 0 0", 4, 251, 2, 254},
        VariantCase{"L16Cabbage", 16, kToppings, "1 1 1 0", 3, 252, 1, 255},
        VariantCase{"L16Tomato", 16, kToppings, "1 1 2 2 0", 2, 253, 1, 255},
        VariantCase{"L16Plain", 16, kToppings, "1 1 2 0 0", 1, 255, 1, 255},
        // Below 16 the double topping is not tried, below 11 neither tomato nor ketchup.
        VariantCase{"L11TomatoKetchup", 11, kToppings, "2 2 2 0", 2, 253, 2, 254},
        VariantCase{"L10CabbageOnly", 10, kToppings, "1 0", 3, 252, 1, 255},
        VariantCase{"L7NoVariants", 7, kToppings, "0", 1, 255, 1, 255},
        // Owned toppings decide, whatever the level.
        VariantCase{"L16NothingOwned", 16, "", "0", 1, 255, 1, 255},
        // Hot dogs not in the kitchen: the icon still gets its picture and code.
        VariantCase{"L3HotdogsLocked", 3, "", "0", 1, 255, 1, 255}),
    [](const auto& info) { return std::string(info.param.name); });

struct CupcakeCase {
  const char* draws;
  int orderSize;
  bool cupcake;
};

class CupcakeAdded : public ::testing::TestWithParam<CupcakeCase> {};

// One more item, on any level, and the cupcake keeps its own place.
TEST_P(CupcakeAdded, RaisesTheSizeWithoutMovingAnything) {
  const CupcakeCase c = GetParam();
  PlayRun run;
  run.openLevel(0, "store bool globleFlagCupcake true\n");
  PlayArea& p = run.play();
  orderAtSeatZero(run, c.draws);
  EXPECT_EQ(engine::Director::instance().random().queued(), 0u);
  EXPECT_EQ(p.orderSize[0], c.orderSize);
  EXPECT_EQ(p.cupcakeIcon[0]->position(), run.design(140, 680));
  EXPECT_EQ(p.burgerIcon[0]->position(), run.design(63, 630));
  run.run("wait 0.85\n");
  EXPECT_EQ(p.cupcakeIcon[0]->scaleX(), c.cupcake ? scaleX : 0);
}

INSTANTIATE_TEST_SUITE_P(Draws, CupcakeAdded,
                         ::testing::Values(CupcakeCase{"0 3", 3, true}, CupcakeCase{"0 4", 2, false}));

// The tick that finds the customer on its seat shows the order, and no tick before.
TEST(FirstOrder, ComesInTheTickTheCustomerIsFoundSeated) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  run.run("frames " + std::to_string(kSeatZeroArrivalFrame - 1) + "\n");
  EXPECT_EQ(p.orderSize[0], 0);
  EXPECT_EQ(p.patienceBar[0]->percentage(), 100);
  run.run("rand 0\nframes 1\n");
  EXPECT_EQ(p.orderSize[0], 2);
  EXPECT_EQ(p.patienceBar[0]->percentage(), 96);
  EXPECT_EQ(p.customerEmoji[0]->pictureName(), "emoji_1.png");
  // The others are still on their way; nothing of theirs runs.
  for (int s = 1; s < 4; ++s) {
    EXPECT_EQ(p.orderSize[s], 0) << s;
    EXPECT_EQ(p.patienceBar[s]->percentage(), 100) << s;
  }
}

struct SeatArrival {
  int seat;
  int second;
};

class EachSeatsFirstOrder : public ::testing::TestWithParam<SeatArrival> {};

TEST_P(EachSeatsFirstOrder, AtItsArrival) {
  const SeatArrival c = GetParam();
  PlayRun run;
  run.openLevel(2);
  PlayArea& p = run.play();
  run.run("frames " + std::to_string(c.second * 60 - 1) + "\n");
  EXPECT_EQ(p.orderSize[c.seat], 0);
  run.run("frames 1\n");
  EXPECT_GT(p.orderSize[c.seat], 0);
  EXPECT_EQ(p.patienceBar[c.seat]->percentage(), 96);
}

INSTANTIATE_TEST_SUITE_P(Seats, EachSeatsFirstOrder,
                         ::testing::Values(SeatArrival{0, 7}, SeatArrival{1, 12}, SeatArrival{2, 17}, SeatArrival{3, 22}));

}  // namespace
}  // namespace fryvale::testing
