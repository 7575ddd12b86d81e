// The shop's answers: a BUY the balance cannot pay says "NOT ENOUGH COINS"
// for about 1.5 s, shakes the price and plays a soft error sound, and writes
// nothing; the selected row says how much of its item is owned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/player_aids.h"
#include "tests/upgrades/shop_run.h"

namespace fryvale::testing {
namespace {

class ShopNotices : public ShopTest {
 protected:
  void openWithNotices(const std::string& storeLines) {
    playerAids().notices = true;
    openShop(storeLines);
  }
};

TEST_F(ShopNotices, ABuyTheCoinsCannotPaySaysSoShakesThePriceAndWritesNothing) {
  // COLA DISPENSER's first step costs 1000.
  openWithNotices("store int globleCoin 999\n");
  select(0);
  KitchenUpgrade& s = shop();
  ASSERT_NE(s.shopNoticeLabel, nullptr);
  EXPECT_FALSE(s.shopNoticeLabel->isVisible());
  const engine::Vec2 pricePlace = s.priceText[0]->position();
  const auto before = storeContents();

  tapBuy();
  EXPECT_TRUE(s.shopNoticeLabel->isVisible());
  EXPECT_EQ(s.shopNoticeLabel->text(), "NOT ENOUGH COINS");
  EXPECT_EQ(effects(), (std::vector<std::string>{"Button Tap.wav", "not_enough.wav"}));
  run("frames 3");
  EXPECT_NE(s.priceText[0]->position(), pricePlace) << "the price shakes";
  run("wait 0.3");
  EXPECT_EQ(s.priceText[0]->position(), pricePlace) << "and is back in its place";
  run("wait 1.1");
  EXPECT_TRUE(s.shopNoticeLabel->isVisible()) << "about 1.5 s";
  run("wait 0.2");
  EXPECT_FALSE(s.shopNoticeLabel->isVisible());
  EXPECT_EQ(storeContents(), before);
  EXPECT_EQ(s.priceText[0]->text(), "1000");
}

TEST_F(ShopNotices, ABuyTheCoinsPayShowsNoNotice) {
  openWithNotices("store int globleCoin 1000\n");
  select(0);
  tapBuy();
  EXPECT_FALSE(shop().shopNoticeLabel->isVisible());
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_EQ(storedInt("globleCoin"), 0);
}

TEST_F(ShopNotices, NoneWithoutTheNotices) {
  openShop("store int globleCoin 999\n");
  select(0);
  tapBuy();
  EXPECT_EQ(shop().shopNoticeLabel, nullptr);
  EXPECT_EQ(shop().shopOwnedLabel, nullptr);
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  run("frames 3");
  EXPECT_EQ(shop().priceText[0]->position(), design(860, 435));
}

// What is owned against all the steps of the row's item, from the
// catalogue's levels: a count from 0 or 1 to the highest, a bought item's
// level, the fry machine's one step.
struct OwnedCase {
  const char* name;
  int row;
  std::string store;
  std::string before;  // shown when the row is selected
  std::string after;   // shown after one BUY
};

class ShopOwned : public ShopNotices, public ::testing::WithParamInterface<OwnedCase> {};

TEST_P(ShopOwned, TheRowSaysWhatIsOwnedAndSaysMoreAfterAPurchase) {
  const OwnedCase& c = GetParam();
  openWithNotices("store int globleCoin 9000\n" + c.store);
  select(c.row);
  ASSERT_NE(shop().shopOwnedLabel, nullptr);
  EXPECT_EQ(shop().shopOwnedLabel->text(), c.before);
  tapBuy();
  EXPECT_EQ(shop().shopOwnedLabel->text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ShopOwned,
    ::testing::Values(OwnedCase{"ColaDispenser", 0, "", "OWNED 1 OF 3", "OWNED 2 OF 3"},
                      OwnedCase{"BurgerFryPanAtTwo", 2, "store int globleBurgerBurn 2\n", "OWNED 2 OF 4", "OWNED 3 OF 4"},
                      OwnedCase{"HotDogGrillPanNone", 6, "", "OWNED 0 OF 4", "OWNED 1 OF 4"},
                      OwnedCase{"KetchupNotBought", 11, "", "OWNED 0 OF 3", "OWNED 1 OF 3"},
                      OwnedCase{"KetchupBought", 11, "store bool globleFlagSos true\nstore int globleSos 1\n",
                                "OWNED 1 OF 3", "OWNED 2 OF 3"},
                      OwnedCase{"FryMachine", 17, "", "OWNED 0 OF 1", "OWNED 1 OF 1"}),
    [](const ::testing::TestParamInfo<OwnedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
