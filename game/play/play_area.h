#pragma once
// The layer one level of the kitchen is played on. One PlayArea exists per
// level attempt; everything it shows is built at creation from the save
// store and the process globals, and nothing of it outlives its scene.
//
// Fields keep the names the rest of the kitchen code (and the scenario
// runner's dump) knows them by, in this order. They start zeroed: the set-up
// writes only what must not be zero.
//
// Behaviour lives by station, each file with both its set-up and its verbs:
//   play_area.cpp    creation, the set-up order, the clock
//   counter.cpp      scenery, customers, seats, order bubbles, Timer, patience,
//                    the walk out and back, the reward table
//   counter_orders.cpp  what a newly seated customer orders
//   grill.cpp        pans, raw trays, warmer, fry machine and its cycles
//   grill_pans.cpp   cooking on the pans, burn steps, taking food off and back
//   cola_fries.cpp   cola dispenser (funSoda) and deep fryer (funChips)
//   assembly.cpp     assembly slots, bun trays, toppings
//   supplies.cpp     dustbin, cupcakes, condiments
//   hud.cpp          HUD, level-start popup, the two click sounds
//   coins.cpp        seat coins, payout, score, stars, funCoinCount
//   pause.cpp        the pause button, the pause popup, the back key
//   pause_keys.cpp   the desktop's pause keys
//   level_end.cpp    the result popup, its saves, restart and the ways out
//   result_verdict.cpp  the popup's verdict against the target
//   upgrade_button.cpp  the play area's way into the shop
//   touch_began.cpp, touch_moved.cpp, touch_ended.cpp   input dispatch only
//   *_hands.cpp      what the cook's hands do at each station: take, drop,
//                    put back (assembly, condiment, cupcake, cola_fries, grill)
//   serving.cpp      what every drop shares: serve, correct drop, the bin
//   dump_fields.cpp  the fields for the scenario runner's dump
//   hints.cpp        whether this level gets the hint hand (hint_hand.cpp)
// Places shared by set-up and play are in kitchen_places.h; the placing and
// store-reading helpers in layout_helpers.h; the stations' opacity states in
// station_states.h and the pieces of their timed runs in run_helpers.h; the
// depth that marks the item under the finger in held_item.h; a level's
// target score and seconds in level_target.h.
#include <functional>

#include "engine/action.h"
#include "engine/bar_indicator.h"
#include "engine/events.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/math.h"
#include "engine/menu.h"
#include "engine/particle_emitter.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace engine {
class Inspector;
}

namespace fryvale {

class HintHand;

class PlayArea : public engine::Layer {
 public:
  // A new scene holding a new play area of level whichLevel.
  static engine::Scene* scene();
  // Null when the set-up fails; otherwise pooled until a parent adopts it.
  static PlayArea* create();
  bool init() override;

  const char* screenName() const override { return "PlayArea"; }
  void inspectFields(engine::Inspector& out) const override;

  // --- scheduled and called from the set-up ----------------------------------
  void Timer(float dt);
  void setTouchOn(float dt);
  void generateRandCust();
  int randrange(int a, int b);
  // Step calls of a customer's walk: first digit the seat, second the moment
  // (1 off screen left, 2 back at the seat).
  void charZOrder01();
  void charZOrder02();
  void charZOrder11();
  void charZOrder12();
  void charZOrder21();
  void charZOrder22();
  void charZOrder31();
  void charZOrder32();
  // Also scheduled (0.5 s after a glass is served), hence the ignored dt.
  void funSoda(float dt = 0);
  void fryBeefFun();
  void frySausageFun();

  // --- the grill's pans (grill_pans.cpp) -----------------------------------------
  // A tray tap: food on the first free pan in use; false when every pan is
  // busy, and nothing changes.
  bool putPattyOnFreePan();
  bool putSausageOnFreePan();
  // Cooking on pan i (0..3), with its burn timer.
  void putPattyOnPan(int i);
  void putSausageOnPan(int i);
  // The burn step of pan i; the timers below call it.
  void burnPatty(int i);
  void burnSausage(int i);
  void funBurnBeef1(float dt);
  void funBurnBeef2(float dt);
  void funBurnBeef3(float dt);
  void funBurnBeef4(float dt);
  void funBurnSausage1(float dt);
  void funBurnSausage2(float dt);
  void funBurnSausage3(float dt);
  void funBurnSausage4(float dt);
  // Picking cooked or burnt food up (its burn timer is cancelled), putting
  // it back after a missed drop (burning resumes), and emptying the pan once
  // the food is used. The drag state is the touch code's.
  void takePattyFromPan(int i);
  void takeSausageFromPan(int i);
  void returnPattyToPan(int i);
  void returnSausageToPan(int i);
  void emptyPattyPan(int i);
  void emptySausagePan(int i);

  // --- the fry machine's food (grill.cpp) ------------------------------------------
  bool machinePattyReady() const;
  bool machineSausageReady() const;
  void takeMachinePatty();
  void takeMachineSausage();
  void returnMachinePatty();
  void returnMachineSausage();
  // Hides the used item and starts the next cycle.
  void useMachinePatty();
  void useMachineSausage();

  // --- cola and fries (cola_fries.cpp) ---------------------------------------------
  // Glass j: full and its stream stopped; taken, put back, served (which
  // refills it 0.5 s later).
  bool glassReady(int j) const;
  void takeGlass(int j);
  void returnGlass(int j);
  void serveGlass(int j);
  // A basket tap: runs the fryer unless it is running; false then.
  bool startFryer();
  void funChips();
  void funChipsFill(float dt);
  // Portion j: full and standing still; taken, put back, served.
  bool portionReady(int j) const;
  void takePortion(int j);
  void returnPortion(int j);
  void servePortion(int j);

  // --- input ---------------------------------------------------------------
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void onKeyReleased(int keyCode);
  // Escape pauses here (P too); the back key stays Backspace's.
  bool pausesOnEscape() const override { return true; }
  void pauseKeyReleased(int keyCode);
  bool pausePopupShows() const;
  // The upgrade button's step of touch began: true when it opened the shop.
  bool tapUpgradeButton();

  // --- coins and the end of the level -------------------------------------------
  // A tap on seatCoin[seat][coin] while it lies on the counter (states::kCoinOnCounter).
  void collectPayCoin(int seat, int coin);
  void funCoinCount();
  void LevelCompleted(float dt);
  void goHome();
  void goNext();

  // --- pause popup buttons and leaving -----------------------------------------
  // The pause button's effect once the touch handler has hit it.
  void pressPauseButton();
  void funPauseShow(float dt);
  void funPauseHide();
  void Restart();
  void goHomePause();
  void clickedSound();
  void tapSound();

  // Scenery and customers
  engine::Sprite* background[3] = {};
  engine::Sprite* customer[4] = {};
  engine::Sprite* customerEmoji[4] = {};
  engine::Vec2 seatPos[4] = {};

  // HUD state
  engine::Label* servedLabel = nullptr;
  engine::Label* scoreLabel = nullptr;
  engine::Label* walletLabel = nullptr;
  engine::Sprite* coinBarBack = nullptr;
  engine::Sprite* coinBarIcon = nullptr;
  engine::Sprite* starSlot[3] = {};
  engine::Sprite* starLit[3] = {};
  engine::Sprite* walletBack = nullptr;
  engine::BarIndicator* coinBar = nullptr;
  engine::Sprite* pauseButton = nullptr;
  engine::Sprite* upgradeButton = nullptr;
  int levelCoins = 0;
  int tipCoins = 0;
  int levelScore = 0;
  int secondsLeft = 0;
  engine::Label* timeLabel = nullptr;
  engine::ParticleEmitter* sparkle = nullptr;
  engine::Sprite* timeBarBack = nullptr;
  engine::Sprite* timeArrow = nullptr;
  engine::BarIndicator* timeBar = nullptr;
  float timeLeft = 0;
  float timePercent = 0;
  float timeStep = 0;

  // Orders
  engine::Sprite* orderPopup[4] = {};
  engine::Sprite* patienceBarBack[4] = {};
  engine::Sprite* burgerIcon[4] = {};
  engine::Sprite* hotdogIcon[4] = {};
  engine::Sprite* cokeIcon[4] = {};
  engine::Sprite* chipsIcon[4] = {};
  engine::Sprite* cupcakeIcon[4] = {};
  engine::BarIndicator* patienceBar[4] = {};
  float finishPatience[4] = {};

  // Cola and fries stations
  engine::Sprite* cokeMachine = nullptr;
  engine::Sprite* cokeStream[3] = {};
  engine::AnimationRef cokeStreamAnim[3];
  engine::ActionRef<engine::Animate> cokeStreamAction[3];
  engine::Sprite* glassBack[3] = {};
  engine::Sprite* glassLiquid[3] = {};
  engine::Sprite* glassFront[3] = {};
  engine::Sprite* fullGlass[3] = {};
  engine::Sprite* chipsPack[3] = {};
  engine::Sprite* chipsSlot[3] = {};
  engine::Sprite* chipsBasket = nullptr;
  engine::Sprite* chipsMachine = nullptr;
  engine::Sprite* oilBubble = nullptr;
  engine::AnimationRef chipsAnim;
  engine::AnimationRef oilBubbleAnim;
  engine::ActionRef<engine::Animate> chipsAction;
  engine::ActionRef<engine::Animate> oilBubbleAction;

  // Coins, cupcakes, bin and assembly slots
  engine::Sprite* seatCoin[4][2] = {};
  engine::Vec2 seatCoinPos[4] = {};
  engine::Sprite* cupcake[11] = {};
  engine::Sprite* cupcakeTray = nullptr;
  engine::Sprite* refillButton = nullptr;
  engine::Label* refillPriceLabel = nullptr;
  int pickedCupcake = 0;
  engine::Sprite* dustbin = nullptr;
  engine::Sprite* binTarget = nullptr;
  engine::Sprite* burgerPaper[3] = {};
  engine::Sprite* hotdogPaper[3] = {};
  engine::Sprite* burgerLock[2] = {};
  engine::Sprite* hotdogLock[3] = {};
  engine::Sprite* burgerPlate[3] = {};
  engine::Sprite* hotdogPlate[3] = {};
  engine::Sprite* burgerBeef[3] = {};
  engine::Sprite* burgerBun[3] = {};
  engine::Sprite* burgerTomato[3] = {};
  engine::Sprite* burgerCabbage[3] = {};
  engine::Sprite* burgerTop[3] = {};
  engine::Sprite* bunTray = nullptr;
  engine::Sprite* hotdogKetchup[3] = {};
  engine::Sprite* hotdogBun[3] = {};
  engine::Sprite* hotdogSausage[3] = {};
  engine::Sprite* hotdogBunTray = nullptr;
  engine::Sprite* beefTray = nullptr;
  engine::Sprite* sausageTray = nullptr;

  // Grill
  engine::Sprite* burgerPan[4] = {};
  engine::Sprite* hotdogPan[4] = {};
  engine::Sprite* warmer[4] = {};
  engine::Sprite* warmerSlot[4] = {};
  engine::Vec2 dragOrigin;
  engine::Sprite* beefOnPan[4] = {};
  engine::Sprite* beefSmoke[4] = {};
  engine::Sprite* beefBurnSmoke[4] = {};
  engine::Sprite* beefInWarmer[4] = {};
  engine::AnimationRef beefCookAnim[4];
  engine::AnimationRef beefSmokeAnim[4];
  engine::AnimationRef beefBurnSmokeAnim[4];
  engine::ActionRef<engine::Animate> beefCookAction[4];
  engine::ActionRef<engine::Animate> beefSmokeAction[4];
  engine::ActionRef<engine::Animate> beefBurnSmokeAction[4];
  int draggingBurger = 0;
  int draggingWarm = 0;
  engine::Sprite* sausageOnPan[4] = {};
  engine::Sprite* sausageSmoke[4] = {};
  engine::Sprite* sausageBurnSmoke[4] = {};
  engine::Sprite* sausageInWarmer[4] = {};
  engine::AnimationRef sausageCookAnim[4];
  engine::AnimationRef sausageSmokeAnim[4];
  engine::AnimationRef sausageBurnSmokeAnim[4];
  engine::ActionRef<engine::Animate> sausageCookAction[4];
  engine::ActionRef<engine::Animate> sausageSmokeAction[4];
  engine::ActionRef<engine::Animate> sausageBurnSmokeAction[4];
  int draggingHotdog = 0;

  // Condiments and fry machine
  engine::Sprite* tomatoPlate = nullptr;
  engine::Sprite* tomatoHeld = nullptr;
  engine::Sprite* ketchupBottle = nullptr;
  engine::Sprite* ketchupHeld = nullptr;
  engine::Sprite* cabbagePlate = nullptr;
  engine::Sprite* cabbageHeld = nullptr;
  engine::Sprite* fryMachineTop = nullptr;
  engine::Sprite* fryMachineBack = nullptr;
  engine::Sprite* fryMachineBeef = nullptr;
  engine::Sprite* fryMachineSausage = nullptr;
  engine::Sprite* machineBeef = nullptr;
  engine::Sprite* machineSausage = nullptr;
  engine::AnimationRef fryMachineBeefAnim;
  engine::AnimationRef fryMachineSausageAnim;
  engine::AnimationRef machineBeefAnim;
  engine::AnimationRef machineSausageAnim;
  engine::ActionRef<engine::Animate> fryMachineBeefAction;
  engine::ActionRef<engine::Animate> fryMachineSausageAction;
  engine::ActionRef<engine::Animate> machineBeefAction;
  engine::ActionRef<engine::Animate> machineSausageAction;
  engine::Vec2 machineBeefIn;
  engine::Vec2 machineBeefOut;
  engine::Vec2 machineSausageIn;
  engine::Vec2 machineSausageOut;
  int customerLeaving[4] = {};

  // Popups and results
  engine::Sprite* pauseShade = nullptr;
  engine::Sprite* pausePanel = nullptr;
  engine::MenuItemImage* resumeButton = nullptr;
  engine::MenuItemImage* restartButton = nullptr;
  engine::MenuItemImage* homeButton = nullptr;
  engine::Menu* pauseMenu = nullptr;
  engine::Label* resultCoinsLabel = nullptr;
  engine::Label* resultTipsLabel = nullptr;
  engine::Label* resultServedLabel = nullptr;
  engine::Label* resultLostLabel = nullptr;
  engine::Label* resultScoreLabel = nullptr;
  engine::Label* resultWalletLabel = nullptr;
  engine::Sprite* resultStarBack[3] = {};
  engine::Sprite* resultStar[3] = {};
  engine::Sprite* resultShade = nullptr;
  engine::Sprite* resultPanel = nullptr;
  engine::MenuItemImage* resultRestartButton = nullptr;
  engine::MenuItemImage* resultNextButton = nullptr;
  engine::MenuItemImage* resultHomeButton = nullptr;
  engine::Menu* resultMenu = nullptr;
  int resultStars = 0;
  int servedCustomers = 0;
  int lostCustomers = 0;
  engine::Sprite* startPopup = nullptr;
  engine::Sprite* startTitle = nullptr;
  engine::Label* targetLabel = nullptr;
  engine::Label* levelNumberLabel = nullptr;
  float scorePercent = 0;
  int pickedIndex = 0;

  // Order layout and wiring
  int orderY3[3] = {};
  int orderY2[2] = {};
  int orderY1 = 0;
  int orderSize[4] = {};
  int orderFilled[4] = {};
  engine::Vec2 orderItemPos[4][4] = {};
  engine::KeyListener* keyListener = nullptr;
  engine::TouchListener* touchListener = nullptr;
  engine::Vec2 touchPoint;
  int customerOrder[5] = {};

 protected:
  PlayArea() = default;

 public:
  // Beyond the kitchen's own fields (the dump lists them only when there):
  // the hand that points a stuck player at the next move, null while the
  // hints are off for this level.
  HintHand* hintHand = nullptr;
  // The result popup's verdict against the target, null until the result
  // shows and while the notices are off.
  engine::Label* resultVerdictLabel = nullptr;

 private:
  // Set-up pieces, in the order init() runs them.
  void listenToInput();
  void listenToPauseKeys();
  void buildSparkle();
  void buildPausePopup();
  void buildBackground();
  void buildTopRow();
  void fillOrderLayout();
  void buildCustomers();
  void buildServedLabel();
  void buildOrderBubbles();
  void buildSeatCoins();
  void buildColaStation();
  void buildFryerStation();
  void buildBin();
  void buildSlotBases();
  void buildCupcakes();
  void buildBunTrays();
  void buildAssemblies();
  void buildCondiments();
  void buildPansAndWarmer();
  void buildRawTrays();
  void buildPanFood();
  void buildFryMachine();
  void buildStartPopup();
  void startClock();
  void sendCustomersIn();
  void chooseGrillMode();
  // The hint hand, when this level gets one.
  void buildHintHand();
  bool hintsWanted() const;

  // Fills glass j of the cola dispenser (funSoda).
  void fillGlass(int j);

  // --- the player's hands --------------------------------------------------------
  // Touch began: each try answers whether it applied; the first that does
  // ends the handling. The trays answer more finely, as a busy tray skips the
  // condiments.
  enum class TrayTap { Missed, Used, NothingFree };
  void tapTouchedTarget();
  bool tapPauseButton();
  bool tapRefillButton();
  bool tapFryerBasket();
  TrayTap tapTrays();
  bool putBunInFreeBurgerSlot();
  bool putBunInFreeHotdogSlot();
  bool takeCabbage();
  bool takeTomato();
  bool takeKetchup();
  bool pickUpGlass();
  bool pickUpPortion();
  bool pickUpPattyFromPan();
  bool pickUpBurger();
  bool pickUpSausageFromPan();
  bool pickUpHotdog();
  bool pickUpWarmPatty();
  bool pickUpWarmSausage();
  bool pickUpCupcake();
  bool collectTappedCoin();
  bool pickUpMachinePatty();
  bool pickUpMachineSausage();

  // Touch moved: the held item follows the drag point, then its drops are
  // tried; a drop ends the drag.
  void dragHeldItem();
  void follow(engine::Node* item);
  void dropGlass(int k);
  void dropPortion(int k);
  void dropCookedPatty(int k);
  void binBurntPatty(int k);
  void dropBurger(int k);
  void dropCookedSausage(int k);
  void binBurntSausage(int k);
  void dropHotdog(int k);
  bool serveOrBinBuilt(engine::Sprite* built, engine::Sprite* const (&icons)[4]);
  void dropCabbage();
  void dropBurgerTopping(engine::Sprite* held, engine::Sprite* const (&layer)[3]);
  void dropTomato();
  void dropKetchup();
  void dropWarmPatty(int k);
  void dropWarmSausage(int k);
  void dropCupcake(int c);
  void dropMachinePatty();
  void dropMachineSausage();
  enum class GrillFood { Patty, Sausage };
  void dropGrillFood(engine::Sprite* food, GrillFood kind, const std::function<void()>& used);
  void binBurntFood(engine::Sprite* food, engine::Sprite* burnSmoke, const std::function<void()>& used);

  // What every drop shares.
  bool overlaps(const engine::Node* dragged, const engine::Node* target) const;
  // The first seat whose icon of this kind has popped in under the dragged
  // cola, fries or cupcake, or -1.
  int seatReadyFor(const engine::Node* item, engine::Sprite* const (&icons)[4]) const;
  void serveAt(int seat, engine::Node* icon);
  void correctDrop(const engine::Node* target);
  void throwAway(int penalty);
  void endDrag() { pickedIndex = -1; }
  // A topping or the patty is in bun j: place its layers and write its code.
  void layOutBurger(int j);
  void clearBurgerSlot(int k);
  void clearHotdogSlot(int k);
  // The first bun of the slots in use that the dragged item is over and that
  // still lacks the given filling, or -1.
  int bunLacking(const engine::Node* dragged, engine::Sprite* const (&buns)[3], engine::Sprite* const (&filling)[3],
                 const char* slotCountKey) const;
  // The first seat whose icon of this kind shows and asks for the dragged
  // burger's or hot dog's code, or -1.
  int seatWantingCode(const engine::Sprite* built, engine::Sprite* const (&icons)[4]) const;
  // The first free warmer slot the dragged item is over, or -1.
  int freeWarmerSlotUnder(const engine::Node* dragged) const;

  // Touch ended: the held item goes home.
  void putBackHeldItem();
  void putBackIngredient(engine::Sprite* held, const engine::Node* home);
  void putBackBurger(int k);
  void putBackHotdog(int k);
  void putBackWarmFood(engine::Sprite* food, int k);
  void putBackCupcake();

  // The order tick's steps for a seated customer, in the order Timer runs them.
  void placeNewOrder(int s);
  void showMood(int s);
  void sendCustomerAway(int s);
  void noticeCompletedOrder(int s);
  void tickClock();
  void hideOrder(int s);
  void countDeparture(int s);
  void countServed();
  void popIn(engine::Node* icon);
  // Off screen the leaving customer moves back (0 to 1); at the seat it
  // comes forward (1 to 2). Nothing happens before the seat's first departure.
  void raiseCustomer(int s, int from, int to);

  // Adds items times the reward table's coins and tips at patience p.
  void payByRewardTable(int items, float patience);
  void updateScore();
  void testStars();
  void closeOrder(int s);
  void flyCoinHome(int s, int c);
  void setPausePopupScaleX(float sx);

  // The result popup, built by LevelCompleted in its order.
  void buildResultPanel();
  void buildResultStars();
  void buildResultLabels();
  void buildResultWallet();
  void buildResultButtons();
  void buildResultVerdict();
};

}  // namespace fryvale
