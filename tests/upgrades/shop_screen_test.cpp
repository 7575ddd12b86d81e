// Selecting, paging, the machine switch, leaving the shop and the ways in.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/director.h"
#include "game/play/play_area.h"
#include "tests/upgrades/shop_run.h"

namespace fryvale::testing {
namespace {

using ShopScreenTest = ShopTest;

// Drives the open shop by taps, keys and waits, and checks what is selected, shown, stored and
// played after them. The shop's timing matters throughout: a chosen list button and a pressed tab
// rest for a while, so the waits lie just before or just after those limits. Tests that look at
// the selection itself tap through this function, because ShopTest::select waits and discards the
// sounds. The later tests cover the ways out of the shop and the way in from a level. The place is
// the row's position on its page, 0 to 5, with place 3 at y = 587 - 210 = 377.
void tapRowButton(ShopTest& t, int place) { t.run("tap 318 " + std::to_string(587 - 70 * place)); }

TEST_F(ShopScreenTest, SelectingARowShowsItsDetailsOnly) {
  openShop();
  tapRowButton(*this, 3);
  KitchenUpgrade& k = shop();
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_EQ(k.selectedRow, 3);
  EXPECT_EQ(k.listButton[3]->opacity(), 254);
  EXPECT_EQ(k.listButton[3]->pictureName(), "list_upgrade_button_select.png");
  EXPECT_EQ(k.listButton[0]->opacity(), 255);
  EXPECT_EQ(k.listButton[0]->pictureName(), "list_upgrade_button.png");
  // The row just left and the row just chosen: the details have to go from one to the other.
  for (int r : {0, 3}) {
    int detail = r == 3 ? 255 : 0;
    EXPECT_EQ(k.buyButton[r]->opacity(), detail);
    EXPECT_EQ(k.coinIcon[r]->opacity(), detail);
    EXPECT_EQ(k.picture[r]->opacity(), detail);
    EXPECT_EQ(k.detailTitle[r]->opacity(), detail);
    EXPECT_EQ(k.priceText[r]->opacity(), detail);
  }
  // The selected row again: nothing, not even the sound.
  run("wait 0.6");
  // The wait has outlasted the half second of rest, so it is being selected already that makes
  // this tap do nothing. The first sound was taken by the earlier effects() call.
  tapRowButton(*this, 3);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(k.listButton[3]->numberOfRunningActions(), 0);
}

TEST_F(ShopScreenTest, HalfASecondAfterASelectionItsBuyButtonAndListButtonRest) {
  openShop("store int globleCoin 5000\n");
  tapRowButton(*this, 1);
  // Still inside the half second after choosing row 1, so the purchase below is refused although
  // the coins would do.
  run("wait 0.45");
  tapBuy();
  EXPECT_EQ(storedInt("globleSoda"), 1);
  // Another row within the half second; the first cannot be chosen again yet.
  tapRowButton(*this, 2);
  tapRowButton(*this, 1);
  // The rest belongs to the single row: row 2 can be chosen at once, while row 1 is still resting
  // and the tap on it is ignored.
  EXPECT_EQ(shop().selectedRow, 2);
  run("wait 0.1");
  // About 0.55 s after its first selection row 1 can be chosen again, which starts a new rest.
  tapRowButton(*this, 1);
  EXPECT_EQ(shop().selectedRow, 1);
  run("wait 0.55");
  tapBuy();
  EXPECT_EQ(storedInt("globleSoda"), 2);
  // One step was paid for, 5000 - 750 = 4250; the refused press cost nothing.
  EXPECT_EQ(storedInt("globleCoin"), 4250);
}

// Only the list button's rest gates a purchase: two quick presses buy two steps.
TEST_F(ShopScreenTest, TwoQuickPressesBuyTwoSteps) {
  // 2250 is the sum of the two cola steps, 750 + 1500, so the second press succeeds only if the
  // first has already moved the price on.
  openShop("store int globleCoin 2250\n");
  // select waits out the rest of the list button, so the first press below is not refused.
  select(1);
  tapBuy();
  tapBuy();
  EXPECT_EQ(storedInt("globleSoda"), 3);
  EXPECT_EQ(storedInt("globleCoin"), 0);
  EXPECT_EQ(shop().priceText[1]->text(), "No More Update");
  // The balance other screens show is read when they are built.
  EXPECT_EQ(COINS, 2250);
}

TEST_F(ShopScreenTest, PageTabsTurnThePageAndTheCurrentOneDoesNothing) {
  openShop();
  KitchenUpgrade& k = shop();
  // Page 0 is open from the start, so its tab is the current one.
  tapPageTab(0);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(k.pageTab[0]->numberOfRunningActions(), 0);

  tapPageTab(2);
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_EQ(k.pageTab[0]->opacity(), 255);
  EXPECT_EQ(k.pageTab[1]->opacity(), 255);
  EXPECT_EQ(k.pageTab[2]->opacity(), 150);
  // A turned page starts with its first row selected: 2 x 6 = 12.
  EXPECT_EQ(k.selectedRow, 12);
  for (int r = 0; r < 18; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    bool onPage = r >= 12;
    // Three cases: 254 for the selected row, 255 for the others on the page, 0 for the rows of the
    // other pages.
    EXPECT_EQ(k.listButton[r]->opacity(), r == 12 ? 254 : onPage ? 255 : 0);
    EXPECT_EQ(k.listTitle[r]->opacity(), onPage ? 255 : 0);
    EXPECT_EQ(k.priceText[r]->opacity(), r == 12 ? 255 : 0);
    EXPECT_EQ(k.picture[r]->opacity(), r == 12 ? 255 : 0);
  }
  // Row 0 is hidden now but must also lose its selected picture, or it would look selected when
  // its page comes back.
  EXPECT_EQ(k.listButton[0]->pictureName(), "list_upgrade_button.png");
  // The tab presses for 0.2 s and rests for 0.5 s.
  run("wait 0.65");
  // Press and rest take 0.2 + 0.5 = 0.7 s together, so at 0.65 s the action is still running and
  // at 0.75 s it is over.
  EXPECT_EQ(k.pageTab[2]->numberOfRunningActions(), 1);
  run("wait 0.1");
  EXPECT_EQ(k.pageTab[2]->numberOfRunningActions(), 0);
  // The press changes the tab's scale and has to leave it at the window's own factor.
  EXPECT_EQ(k.pageTab[2]->scaleX(), scaleX);
  // Back to the first page: its first row is selected again.
  tapPageTab(0);
  EXPECT_EQ(k.selectedRow, 0);
  // Rows 5 and 12 stand for their pages: the first page is shown again and the third is hidden.
  EXPECT_EQ(k.listButton[5]->opacity(), 255);
  EXPECT_EQ(k.listButton[12]->opacity(), 0);
}

// Goes through the 18 rows twice, without and with the machine, so the switch has to be parked
// again when the selection moves from row 2 to row 3.
TEST_F(ShopScreenTest, MachineSwitchShowsOnlyWithThePansAndTheMachine) {
  for (bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "fry machine bought" : "no fry machine");
    // A fresh save for each case. The restart also destroys the previous shop, which is why shop()
    // is asked anew in the loop.
    restart();
    openShop(owned ? "store bool globleFlagFryMachine true\n" : "");
    for (int r = 0; r < 18; ++r) {
      select(r);
      bool shown = owned && (r == 2 || r == 6 || r == 17);
      EXPECT_EQ(shop().machineSwitch->position(), shown ? design(834, 350) : kParkingPoint) << "row " << r;
    }
  }
}

TEST_F(ShopScreenTest, MachineSwitchTurnsTheMachineOffAndOn) {
  // The machine is owned and on, so the first tap has to turn it off.
  openShop("store bool globleFlagFryMachine true\nstore bool globleFlagTogal true\n");
  select(2);
  KitchenUpgrade& k = shop();
  EXPECT_EQ(k.machineSwitch->pictureName(), "machine_on_button.png");
  tap(834, 350);
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  // The stored flag and the picture are checked after both taps, since the two could drift apart.
  EXPECT_FALSE(storedBool("globleFlagTogal"));
  EXPECT_EQ(k.machineSwitch->pictureName(), "machine_off_button.png");
  tap(834, 350);
  EXPECT_TRUE(storedBool("globleFlagTogal"));
  EXPECT_EQ(k.machineSwitch->pictureName(), "machine_on_button.png");
}

TEST_F(ShopScreenTest, BuyingTheFryMachineShowsItsSwitchOn) {
  openShop("store int globleCoin 5000\n");
  select(17);
  // Choosing row 17 is not enough; before the purchase the switch stays parked.
  EXPECT_EQ(shop().machineSwitch->position(), kParkingPoint);
  tapBuy();
  KitchenUpgrade& k = shop();
  // The purchase itself brings the switch out, without the row being selected again.
  EXPECT_EQ(k.machineSwitch->position(), design(834, 350));
  EXPECT_EQ(k.machineSwitch->pictureName(), "machine_on_button.png");
  EXPECT_TRUE(storedBool("globleFlagTogal"));
  // One sound for the press, none for the switch.
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
}

TEST_F(ShopScreenTest, HotDogPairBoughtFromTheGrillPan) {
  // Coins for one purchase: the partner row is raised by the same 1000, and the balance ends at 0.
  openShop("store int globleCoin 1000\n");
  select(6);
  tapBuy();
  EXPECT_EQ(storedInt("globleHotdogBurn"), 1);
  EXPECT_EQ(storedInt("globleHotdogPan"), 1);
  EXPECT_EQ(storedInt("globleHotdogLock"), 1);
  EXPECT_EQ(storedInt("globleCoin"), 0);
  select(7);
  // The tabletop has moved on as if bought itself: it shows its second picture and asks 2000.
  EXPECT_EQ(shop().picture[7]->pictureName(), "upgrade_paper_hotdog_2.png");
  EXPECT_EQ(shop().priceText[7]->text(), "2000");
}

TEST_F(ShopScreenTest, HotDogPairBoughtFromTheTabletop) {
  // The pan level starts at 3 so that the 1 expected below proves the purchase writes it; a value
  // left alone would stay 3.
  openShop("store int globleCoin 1000\nstore int globleHotdogPan 3\n");
  select(7);
  tapBuy();
  EXPECT_EQ(storedInt("globleHotdogLock"), 1);
  EXPECT_EQ(storedInt("globleHotdogBurn"), 1);
  EXPECT_EQ(storedInt("globleHotdogPan"), 1);
  select(6);
  // The grill pan, raised as the partner, now offers its second step.
  EXPECT_EQ(shop().picture[6]->pictureName(), "upgrade_hotdog_pan_1.png");
  EXPECT_EQ(shop().priceText[6]->text(), "2000");
}

// One way of leaving the shop, with the screen it must lead to.
struct WayOut {
  const char* name;
  // Goes into globleKitchen, which decides the way back: 0 leads to the play area, 1 to the level
  // selection.
  int kitchen;
  const char* how;  // a scenario line
  const char* screen;
  bool sound;
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class LeavingTheShopTest : public ShopTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeavingTheShopTest, ReturnsWhereItWasOpenedAtOnce) {
  const WayOut& w = GetParam();
  openShop();
  // The globals are set after the shop has opened, so they are read at the moment of leaving,
  // which is the last line of the script.
  run("global whichLevel 7\nglobal globleKitchen " + std::to_string(w.kitchen) + "\n" + w.how);
  EXPECT_STREQ(sceneName(), w.screen);
  // Leaving changes the screen directly, in contrast to the way in from the play area, which has a
  // transition.
  EXPECT_FALSE(engine::Director::instance().isTransitioning());
  std::vector<std::string> played = effects();
  // Counts this one sound instead of comparing the list, so other effects played on the way do not
  // matter.
  EXPECT_EQ(std::count(played.begin(), played.end(), "Button Tap.wav"), w.sound ? 1 : 0);
  if (w.kitchen == 0) {
    EXPECT_EQ(whichLevel, 7);
  }
}

// The button and the key lead to the same screens; the key makes no button sound.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheShopTest,
                         ::testing::Values(WayOut{"ButtonToLevelSelect", 1, "tap 50 710", "LevelScene", true},
                                           WayOut{"ButtonToPlayArea", 0, "tap 50 710", "PlayArea", true},
                                           WayOut{"KeyToLevelSelect", 1, "key back", "LevelScene", false},
                                           WayOut{"KeyToPlayArea", 0, "key back", "PlayArea", false}),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

TEST_F(ShopScreenTest, OtherKeysStayInTheShop) {
  openShop();
  // A key other than back must not be taken for a way out.
  run("key 4");
  EXPECT_STREQ(sceneName(), "KitchenUpgrade");
}

TEST_F(ShopScreenTest, PlayAreasUpgradeButtonOpensTheShopThatReturnsToTheLevel) {
  // globleKitchen starts at 1, so the 0 checked after the tap must have been set by the upgrade
  // button.
  run("launch\nglobal globleKitchen 1\nopen PlayArea 4\nwait 5.1");
  auto* play = dynamic_cast<PlayArea*>(runner->screen());
  ASSERT_NE(play, nullptr);
  // Clears what the level has played so far, so the next check sees the tap's sound alone.
  effects();
  run("tap 145 737");
  EXPECT_EQ(globleKitchen, 0);
  // The old play area is looked at while the transition is still running; the pointer is not used
  // after the wait below.
  EXPECT_FALSE(play->touchSwitch());
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_STREQ(sceneName(), "KitchenUpgrade");
  EXPECT_TRUE(engine::Director::instance().isTransitioning());
  run("wait 1.05");
  EXPECT_FALSE(engine::Director::instance().isTransitioning());
  run("tap 50 710");
  EXPECT_STREQ(sceneName(), "PlayArea");
  // The level opened at the start is still the current one after the visit to the shop.
  EXPECT_EQ(whichLevel, 4);
}

TEST_F(ShopScreenTest, ASecondBurgerPanBoughtInALevelIsInItsNextKitchen) {
  // The coins are stored before the level opens, and the last wait lets the transition into the
  // shop finish before a row is tapped.
  run("launch\nstore int globleCoin 1000\nopen PlayArea 0\nwait 5.1\ntap 145 737\nwait 1.05");
  select(2);
  tapBuy();
  run("tap 50 710");
  // Fetched after the return, because the kitchen to be checked is the one built with the new
  // level.
  auto* play = dynamic_cast<PlayArea*>(runner->screen());
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->burgerPan[0]->position(), design(761.68f, 218.22f));
  EXPECT_EQ(play->burgerPan[1]->position(), design(738.01f, 285.99f));
  // The first frying pan step gives two pans in place; the third stays parked.
  EXPECT_TRUE(isParked(play->burgerPan[2]));
  EXPECT_EQ(play->burgerPan[1]->pictureName(), "Burger_pan_1_2.png");
}

}  // namespace
}  // namespace fryvale::testing
