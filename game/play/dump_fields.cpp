// The play area's fields for the scenario runner's dump, every one by its
// name and in declaration order.
#include "engine/inspector.h"
#include "game/play/hint_hand.h"
#include "game/play/play_area.h"

namespace fryvale {

// Hands each field to the inspector under a string equal to its identifier. The string is typed by
// hand, so renaming a field means changing both arguments, and a new field belongs at the spot
// that matches its declaration. The method is const: taking a dump changes nothing in the play
// area.
void PlayArea::inspectFields(engine::Inspector& out) const {
  // Scenery and customers
  out.member("background", background);
  out.member("customer", customer);
  // placeNewOrder starts growing this at 0.6 s, once the bubble's own 0.5 s growth is over.
  out.member("customerEmoji", customerEmoji);
  out.member("seatPos", seatPos);

  // HUD state
  out.member("servedLabel", servedLabel);
  out.member("scoreLabel", scoreLabel);
  out.member("walletLabel", walletLabel);
  out.member("coinBarBack", coinBarBack);
  out.member("coinBarIcon", coinBarIcon);
  out.member("starSlot", starSlot);
  out.member("starLit", starLit);
  out.member("walletBack", walletBack);
  out.member("coinBar", coinBar);
  out.member("pauseButton", pauseButton);
  out.member("upgradeButton", upgradeButton);
  out.member("levelCoins", levelCoins);
  out.member("tipCoins", tipCoins);
  out.member("levelScore", levelScore);
  out.member("secondsLeft", secondsLeft);
  out.member("timeLabel", timeLabel);
  // One shared particle system: tapRefillButton moves it to the cupcake tray and restarts it
  // there, so its position is only that of its latest use.
  out.member("sparkle", sparkle);
  out.member("timeBarBack", timeBarBack);
  out.member("timeArrow", timeArrow);
  out.member("timeBar", timeBar);
  out.member("timeLeft", timeLeft);
  out.member("timePercent", timePercent);
  out.member("timeStep", timeStep);

  // Orders
  out.member("orderPopup", orderPopup);
  out.member("patienceBarBack", patienceBarBack);
  // A code in the opacity does not mean a burger was ordered, since placeNewOrder sets it on the
  // burger and hot-dog icons for every order. The scale tells: popIn brings an ordered icon to the
  // standard scale after 0.6 + 0.15 + 0.1 = 0.85 s, and a dump taken earlier catches it on the
  // way.
  out.member("burgerIcon", burgerIcon);
  out.member("hotdogIcon", hotdogIcon);
  out.member("cokeIcon", cokeIcon);
  out.member("chipsIcon", chipsIcon);
  out.member("cupcakeIcon", cupcakeIcon);
  out.member("patienceBar", patienceBar);
  out.member("finishPatience", finishPatience);

  // Cola and fries stations
  out.member("cokeMachine", cokeMachine);
  out.member("cokeStream", cokeStream);
  out.member("cokeStreamAnim", cokeStreamAnim);
  out.member("cokeStreamAction", cokeStreamAction);
  out.member("glassBack", glassBack);
  out.member("glassLiquid", glassLiquid);
  out.member("glassFront", glassFront);
  out.member("fullGlass", fullGlass);
  out.member("chipsPack", chipsPack);
  out.member("chipsSlot", chipsSlot);
  out.member("chipsBasket", chipsBasket);
  out.member("chipsMachine", chipsMachine);
  out.member("oilBubble", oilBubble);
  out.member("chipsAnim", chipsAnim);
  out.member("oilBubbleAnim", oilBubbleAnim);
  out.member("chipsAction", chipsAction);
  out.member("oilBubbleAction", oilBubbleAction);

  // Coins, cupcakes, bin and assembly slots
  out.member("seatCoin", seatCoin);
  out.member("seatCoinPos", seatCoinPos);
  // A served cupcake is set to kCupcakeGone but moved back to its own place, because a refill
  // resets only the opacity and relies on the positions being intact.
  out.member("cupcake", cupcake);
  out.member("cupcakeTray", cupcakeTray);
  out.member("refillButton", refillButton);
  out.member("refillPriceLabel", refillPriceLabel);
  // Index of the cupcake in hand, 0 to 10, or -1 for none. putBackCupcake uses it as an array
  // index without a test, so it may run only while one is held.
  out.member("pickedCupcake", pickedCupcake);
  out.member("dustbin", dustbin);
  out.member("binTarget", binTarget);
  out.member("burgerPaper", burgerPaper);
  out.member("hotdogPaper", hotdogPaper);
  out.member("burgerLock", burgerLock);
  out.member("hotdogLock", hotdogLock);
  out.member("burgerPlate", burgerPlate);
  out.member("hotdogPlate", hotdogPlate);
  out.member("burgerBeef", burgerBeef);
  out.member("burgerBun", burgerBun);
  out.member("burgerTomato", burgerTomato);
  out.member("burgerCabbage", burgerCabbage);
  out.member("burgerTop", burgerTop);
  out.member("bunTray", bunTray);
  out.member("hotdogKetchup", hotdogKetchup);
  out.member("hotdogBun", hotdogBun);
  out.member("hotdogSausage", hotdogSausage);
  out.member("hotdogBunTray", hotdogBunTray);
  // Parked while the fry machine is on, as are both sets of pans.
  out.member("beefTray", beefTray);
  out.member("sausageTray", sausageTray);

  // Grill
  out.member("burgerPan", burgerPan);
  // Four sprites exist whatever has been bought; those beyond the placed count stay parked.
  out.member("hotdogPan", hotdogPan);
  out.member("warmer", warmer);
  // Not always at the warmer's own position: with three or four slots in use, the drop zone and
  // the food take their points from separate tables.
  out.member("warmerSlot", warmerSlot);
  // Where the held item was picked up. Dropping or putting back a cupcake returns it here, so it
  // must be set before the drag moves the sprite.
  out.member("dragOrigin", dragOrigin);
  out.member("beefOnPan", beefOnPan);
  // A child of the patty sprite, so its position is relative to the patty and it moves along with
  // it.
  out.member("beefSmoke", beefSmoke);
  out.member("beefBurnSmoke", beefBurnSmoke);
  // Shares its point with sausageInWarmer of the same index; the opacity, kWarmerEmpty at first,
  // tells whether the slot shows this food.
  out.member("beefInWarmer", beefInWarmer);
  out.member("beefCookAnim", beefCookAnim);
  out.member("beefSmokeAnim", beefSmokeAnim);
  out.member("beefBurnSmokeAnim", beefBurnSmokeAnim);
  out.member("beefCookAction", beefCookAction);
  out.member("beefSmokeAction", beefSmokeAction);
  out.member("beefBurnSmokeAction", beefBurnSmokeAction);
  out.member("draggingBurger", draggingBurger);
  out.member("draggingWarm", draggingWarm);
  out.member("sausageOnPan", sausageOnPan);
  out.member("sausageSmoke", sausageSmoke);
  out.member("sausageBurnSmoke", sausageBurnSmoke);
  out.member("sausageInWarmer", sausageInWarmer);
  out.member("sausageCookAnim", sausageCookAnim);
  out.member("sausageSmokeAnim", sausageSmokeAnim);
  out.member("sausageBurnSmokeAnim", sausageBurnSmokeAnim);
  out.member("sausageCookAction", sausageCookAction);
  out.member("sausageSmokeAction", sausageSmokeAction);
  out.member("sausageBurnSmokeAction", sausageBurnSmokeAction);
  out.member("draggingHotdog", draggingHotdog);

  // Condiments and fry machine
  out.member("tomatoPlate", tomatoPlate);
  out.member("tomatoHeld", tomatoHeld);
  out.member("ketchupBottle", ketchupBottle);
  out.member("ketchupHeld", ketchupHeld);
  out.member("cabbagePlate", cabbagePlate);
  out.member("cabbageHeld", cabbageHeld);
  out.member("fryMachineTop", fryMachineTop);
  out.member("fryMachineBack", fryMachineBack);
  out.member("fryMachineBeef", fryMachineBeef);
  out.member("fryMachineSausage", fryMachineSausage);
  // Rests at layer 5, under fryMachineTop at 6. Taking it raises it, so returning or using it has
  // to set 5 again, or it would slide in front of the machine.
  out.member("machineBeef", machineBeef);
  out.member("machineSausage", machineSausage);
  out.member("fryMachineBeefAnim", fryMachineBeefAnim);
  out.member("fryMachineSausageAnim", fryMachineSausageAnim);
  // Rebuilt by fryBeefFun for each patty. Five pictures of 1.3 s last 6.5 s, while the slide takes
  // 5.2 s, so the last picture starts just as the patty arrives.
  out.member("machineBeefAnim", machineBeefAnim);
  out.member("machineSausageAnim", machineSausageAnim);
  out.member("fryMachineBeefAction", fryMachineBeefAction);
  out.member("fryMachineSausageAction", fryMachineSausageAction);
  out.member("machineBeefAction", machineBeefAction);
  out.member("machineSausageAction", machineSausageAction);
  out.member("machineBeefIn", machineBeefIn);
  // End of the slide, the x that machinePattyReady compares for exact equality, and the point a
  // returned patty goes to. All three must use this same value, or the patty would never count as
  // ready.
  out.member("machineBeefOut", machineBeefOut);
  out.member("machineSausageIn", machineSausageIn);
  // Plays the same part for the sausage, whose test looks at x alone because it rests at 0.8 of
  // the standard scale.
  out.member("machineSausageOut", machineSausageOut);
  out.member("customerLeaving", customerLeaving);

  // Popups and results
  out.member("pauseShade", pauseShade);
  out.member("pausePanel", pausePanel);
  out.member("resumeButton", resumeButton);
  out.member("restartButton", restartButton);
  out.member("homeButton", homeButton);
  out.member("pauseMenu", pauseMenu);
  out.member("resultCoinsLabel", resultCoinsLabel);
  out.member("resultTipsLabel", resultTipsLabel);
  out.member("resultServedLabel", resultServedLabel);
  out.member("resultLostLabel", resultLostLabel);
  out.member("resultScoreLabel", resultScoreLabel);
  out.member("resultWalletLabel", resultWalletLabel);
  out.member("resultStarBack", resultStarBack);
  out.member("resultStar", resultStar);
  out.member("resultShade", resultShade);
  out.member("resultPanel", resultPanel);
  out.member("resultRestartButton", resultRestartButton);
  out.member("resultNextButton", resultNextButton);
  out.member("resultHomeButton", resultHomeButton);
  out.member("resultMenu", resultMenu);
  out.member("resultStars", resultStars);
  out.member("servedCustomers", servedCustomers);
  out.member("lostCustomers", lostCustomers);
  out.member("startPopup", startPopup);
  out.member("startTitle", startTitle);
  out.member("targetLabel", targetLabel);
  out.member("levelNumberLabel", levelNumberLabel);
  out.member("scorePercent", scorePercent);
  // -1 when the hand is free. pickUpCupcake demands that and then sets 1, so a second item cannot
  // be taken during a drag.
  out.member("pickedIndex", pickedIndex);

  // Order layout and wiring
  out.member("orderY3", orderY3);
  out.member("orderY2", orderY2);
  // A single height, not an array: placeNewOrder takes its address for one-item orders, and
  // orderY2 or orderY3 for two or three. An order of hot dog and cola uses orderY2[0] and
  // orderY2[1], each multiplied by scaleY.
  out.member("orderY1", orderY1);
  // Reset to 0, then set to the row's count, plus one for a cupcake: burger, fries, cola and
  // cupcake give 4, though only three heights are needed.
  out.member("orderSize", orderSize);
  out.member("orderFilled", orderFilled);
  // placeNewOrder reads only x from here, already in window units; the height comes from the
  // orderY fields.
  out.member("orderItemPos", orderItemPos);
  out.member("keyListener", keyListener);
  out.member("touchListener", touchListener);
  out.member("touchPoint", touchPoint);
  out.member("customerOrder", customerOrder);

  out.memberWhenSet("hintHand", hintHand);
  out.memberWhenSet("resultVerdictLabel", resultVerdictLabel);
}

}  // namespace fryvale
