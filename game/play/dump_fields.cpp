// The play area's fields for the scenario runner's dump, every one by its
// name and in declaration order.
#include "engine/inspector.h"
#include "game/play/hint_hand.h"
#include "game/play/play_area.h"

namespace fryvale {

void PlayArea::inspectFields(engine::Inspector& out) const {
  // Scenery and customers
  out.field("background", background);
  out.field("customer", customer);
  out.field("customerEmoji", customerEmoji);
  out.field("seatPos", seatPos);

  // HUD state
  out.field("servedLabel", servedLabel);
  out.field("scoreLabel", scoreLabel);
  out.field("walletLabel", walletLabel);
  out.field("coinBarBack", coinBarBack);
  out.field("coinBarIcon", coinBarIcon);
  out.field("starSlot", starSlot);
  out.field("starLit", starLit);
  out.field("walletBack", walletBack);
  out.field("coinBar", coinBar);
  out.field("pauseButton", pauseButton);
  out.field("upgradeButton", upgradeButton);
  out.field("levelCoins", levelCoins);
  out.field("tipCoins", tipCoins);
  out.field("levelScore", levelScore);
  out.field("secondsLeft", secondsLeft);
  out.field("timeLabel", timeLabel);
  out.field("sparkle", sparkle);
  out.field("timeBarBack", timeBarBack);
  out.field("timeArrow", timeArrow);
  out.field("timeBar", timeBar);
  out.field("timeLeft", timeLeft);
  out.field("timePercent", timePercent);
  out.field("timeStep", timeStep);

  // Orders
  out.field("orderPopup", orderPopup);
  out.field("patienceBarBack", patienceBarBack);
  out.field("burgerIcon", burgerIcon);
  out.field("hotdogIcon", hotdogIcon);
  out.field("cokeIcon", cokeIcon);
  out.field("chipsIcon", chipsIcon);
  out.field("cupcakeIcon", cupcakeIcon);
  out.field("patienceBar", patienceBar);
  out.field("finishPatience", finishPatience);

  // Cola and fries stations
  out.field("cokeMachine", cokeMachine);
  out.field("cokeStream", cokeStream);
  out.field("cokeStreamAnim", cokeStreamAnim);
  out.field("cokeStreamAction", cokeStreamAction);
  out.field("glassBack", glassBack);
  out.field("glassLiquid", glassLiquid);
  out.field("glassFront", glassFront);
  out.field("fullGlass", fullGlass);
  out.field("chipsPack", chipsPack);
  out.field("chipsSlot", chipsSlot);
  out.field("chipsBasket", chipsBasket);
  out.field("chipsMachine", chipsMachine);
  out.field("oilBubble", oilBubble);
  out.field("chipsAnim", chipsAnim);
  out.field("oilBubbleAnim", oilBubbleAnim);
  out.field("chipsAction", chipsAction);
  out.field("oilBubbleAction", oilBubbleAction);

  // Coins, cupcakes, bin and assembly slots
  out.field("seatCoin", seatCoin);
  out.field("seatCoinPos", seatCoinPos);
  out.field("cupcake", cupcake);
  out.field("cupcakeTray", cupcakeTray);
  out.field("refillButton", refillButton);
  out.field("refillPriceLabel", refillPriceLabel);
  out.field("pickedCupcake", pickedCupcake);
  out.field("dustbin", dustbin);
  out.field("binTarget", binTarget);
  out.field("burgerPaper", burgerPaper);
  out.field("hotdogPaper", hotdogPaper);
  out.field("burgerLock", burgerLock);
  out.field("hotdogLock", hotdogLock);
  out.field("burgerPlate", burgerPlate);
  out.field("hotdogPlate", hotdogPlate);
  out.field("burgerBeef", burgerBeef);
  out.field("burgerBun", burgerBun);
  out.field("burgerTomato", burgerTomato);
  out.field("burgerCabbage", burgerCabbage);
  out.field("burgerTop", burgerTop);
  out.field("bunTray", bunTray);
  out.field("hotdogKetchup", hotdogKetchup);
  out.field("hotdogBun", hotdogBun);
  out.field("hotdogSausage", hotdogSausage);
  out.field("hotdogBunTray", hotdogBunTray);
  out.field("beefTray", beefTray);
  out.field("sausageTray", sausageTray);

  // Grill
  out.field("burgerPan", burgerPan);
  out.field("hotdogPan", hotdogPan);
  out.field("warmer", warmer);
  out.field("warmerSlot", warmerSlot);
  out.field("dragOrigin", dragOrigin);
  out.field("beefOnPan", beefOnPan);
  out.field("beefSmoke", beefSmoke);
  out.field("beefBurnSmoke", beefBurnSmoke);
  out.field("beefInWarmer", beefInWarmer);
  out.field("beefCookAnim", beefCookAnim);
  out.field("beefSmokeAnim", beefSmokeAnim);
  out.field("beefBurnSmokeAnim", beefBurnSmokeAnim);
  out.field("beefCookAction", beefCookAction);
  out.field("beefSmokeAction", beefSmokeAction);
  out.field("beefBurnSmokeAction", beefBurnSmokeAction);
  out.field("draggingBurger", draggingBurger);
  out.field("draggingWarm", draggingWarm);
  out.field("sausageOnPan", sausageOnPan);
  out.field("sausageSmoke", sausageSmoke);
  out.field("sausageBurnSmoke", sausageBurnSmoke);
  out.field("sausageInWarmer", sausageInWarmer);
  out.field("sausageCookAnim", sausageCookAnim);
  out.field("sausageSmokeAnim", sausageSmokeAnim);
  out.field("sausageBurnSmokeAnim", sausageBurnSmokeAnim);
  out.field("sausageCookAction", sausageCookAction);
  out.field("sausageSmokeAction", sausageSmokeAction);
  out.field("sausageBurnSmokeAction", sausageBurnSmokeAction);
  out.field("draggingHotdog", draggingHotdog);

  // Condiments and fry machine
  out.field("tomatoPlate", tomatoPlate);
  out.field("tomatoHeld", tomatoHeld);
  out.field("ketchupBottle", ketchupBottle);
  out.field("ketchupHeld", ketchupHeld);
  out.field("cabbagePlate", cabbagePlate);
  out.field("cabbageHeld", cabbageHeld);
  out.field("fryMachineTop", fryMachineTop);
  out.field("fryMachineBack", fryMachineBack);
  out.field("fryMachineBeef", fryMachineBeef);
  out.field("fryMachineSausage", fryMachineSausage);
  out.field("machineBeef", machineBeef);
  out.field("machineSausage", machineSausage);
  out.field("fryMachineBeefAnim", fryMachineBeefAnim);
  out.field("fryMachineSausageAnim", fryMachineSausageAnim);
  out.field("machineBeefAnim", machineBeefAnim);
  out.field("machineSausageAnim", machineSausageAnim);
  out.field("fryMachineBeefAction", fryMachineBeefAction);
  out.field("fryMachineSausageAction", fryMachineSausageAction);
  out.field("machineBeefAction", machineBeefAction);
  out.field("machineSausageAction", machineSausageAction);
  out.field("machineBeefIn", machineBeefIn);
  out.field("machineBeefOut", machineBeefOut);
  out.field("machineSausageIn", machineSausageIn);
  out.field("machineSausageOut", machineSausageOut);
  out.field("customerLeaving", customerLeaving);

  // Popups and results
  out.field("pauseShade", pauseShade);
  out.field("pausePanel", pausePanel);
  out.field("resumeButton", resumeButton);
  out.field("restartButton", restartButton);
  out.field("homeButton", homeButton);
  out.field("pauseMenu", pauseMenu);
  out.field("resultCoinsLabel", resultCoinsLabel);
  out.field("resultTipsLabel", resultTipsLabel);
  out.field("resultServedLabel", resultServedLabel);
  out.field("resultLostLabel", resultLostLabel);
  out.field("resultScoreLabel", resultScoreLabel);
  out.field("resultWalletLabel", resultWalletLabel);
  out.field("resultStarBack", resultStarBack);
  out.field("resultStar", resultStar);
  out.field("resultShade", resultShade);
  out.field("resultPanel", resultPanel);
  out.field("resultRestartButton", resultRestartButton);
  out.field("resultNextButton", resultNextButton);
  out.field("resultHomeButton", resultHomeButton);
  out.field("resultMenu", resultMenu);
  out.field("resultStars", resultStars);
  out.field("servedCustomers", servedCustomers);
  out.field("lostCustomers", lostCustomers);
  out.field("startPopup", startPopup);
  out.field("startTitle", startTitle);
  out.field("targetLabel", targetLabel);
  out.field("levelNumberLabel", levelNumberLabel);
  out.field("scorePercent", scorePercent);
  out.field("pickedIndex", pickedIndex);

  // Order layout and wiring
  out.field("orderY3", orderY3);
  out.field("orderY2", orderY2);
  out.field("orderY1", orderY1);
  out.field("orderSize", orderSize);
  out.field("orderFilled", orderFilled);
  out.field("orderItemPos", orderItemPos);
  out.field("keyListener", keyListener);
  out.field("touchListener", touchListener);
  out.field("touchPoint", touchPoint);
  out.field("customerOrder", customerOrder);

  if (hintHand != nullptr) out.field("hintHand", hintHand);
  if (resultVerdictLabel != nullptr) out.field("resultVerdictLabel", resultVerdictLabel);
}

}  // namespace fryvale
