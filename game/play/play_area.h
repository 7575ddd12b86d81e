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
//   grill.cpp        pans, raw trays, warmer, fry machine
//   cola_fries.cpp   cola dispenser (funSoda) and deep fryer
//   assembly.cpp     assembly slots, bun trays, toppings
//   supplies.cpp     dustbin, cupcakes, condiments
//   hud.cpp          HUD, pause and level-start popups, the two click sounds
//   coins.cpp        seat coins, payout, score, stars, funCoinCount
//   pause.cpp        the pause button, the pause popup, the back key
//   level_end.cpp    the result popup, its saves, restart and the ways out
//   touch_began.cpp, touch_moved.cpp, touch_ended.cpp   input dispatch only
//   dump_fields.cpp  the fields for the scenario runner's dump
// Places shared by set-up and play are in kitchen_places.h; the placing and
// store-reading helpers in layout_helpers.h.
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

  // --- input ---------------------------------------------------------------
  bool onTouchBegan(engine::Touch* touch);
  void onTouchMoved(engine::Touch* touch);
  void onTouchEnded(engine::Touch* touch);
  void onKeyReleased(int keyCode);

  // --- coins and the end of the level -------------------------------------------
  // A tap on seatCoin[seat][coin] while it lies on the counter (opacity 255).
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
  engine::Animate* cokeStreamAnim[3] = {};
  engine::Action* cokeStreamAction[3] = {};
  engine::Sprite* glassBack[3] = {};
  engine::Sprite* glassLiquid[3] = {};
  engine::Sprite* glassFront[3] = {};
  engine::Sprite* fullGlass[3] = {};
  engine::Sprite* chipsPack[3] = {};
  engine::Sprite* chipsSlot[3] = {};
  engine::Sprite* chipsBasket = nullptr;
  engine::Sprite* chipsMachine = nullptr;
  engine::Sprite* oilBubble = nullptr;
  engine::Animate* chipsAnim = nullptr;
  engine::Animate* oilBubbleAnim = nullptr;
  engine::Action* chipsAction = nullptr;
  engine::Action* oilBubbleAction = nullptr;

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
  engine::Animate* beefCookAnim[4] = {};
  engine::Animate* beefSmokeAnim[4] = {};
  engine::Animate* beefBurnSmokeAnim[4] = {};
  engine::Action* beefCookAction[4] = {};
  engine::Action* beefSmokeAction[4] = {};
  engine::Action* beefBurnSmokeAction[4] = {};
  int draggingBurger = 0;
  int draggingWarm = 0;
  engine::Sprite* sausageOnPan[4] = {};
  engine::Sprite* sausageSmoke[4] = {};
  engine::Sprite* sausageBurnSmoke[4] = {};
  engine::Sprite* sausageInWarmer[4] = {};
  engine::Animate* sausageCookAnim[4] = {};
  engine::Animate* sausageSmokeAnim[4] = {};
  engine::Animate* sausageBurnSmokeAnim[4] = {};
  engine::Action* sausageCookAction[4] = {};
  engine::Action* sausageSmokeAction[4] = {};
  engine::Action* sausageBurnSmokeAction[4] = {};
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
  engine::Animate* fryMachineBeefAnim = nullptr;
  engine::Animate* fryMachineSausageAnim = nullptr;
  engine::Animate* machineBeefAnim = nullptr;
  engine::Animate* machineSausageAnim = nullptr;
  engine::Action* fryMachineBeefAction = nullptr;
  engine::Action* fryMachineSausageAction = nullptr;
  engine::Action* machineBeefAction = nullptr;
  engine::Action* machineSausageAction = nullptr;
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

 private:
  // Set-up pieces, in the order init() runs them.
  void listenToInput();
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

  // Fills glass j of the cola dispenser (funSoda).
  void fillGlass(int j);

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
  // The button-press bounce of the screen's own sprite buttons, with its sound.
  void pressButton(engine::Node* button);
  void setPausePopupScaleX(float sx);

  // The result popup, built by LevelCompleted in its order.
  void buildResultPanel();
  void buildResultStars();
  void buildResultLabels();
  void buildResultWallet();
  void buildResultButtons();
};

}  // namespace fryvale
