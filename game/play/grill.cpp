// The grill: patty and sausage pans, the raw patty and sausage trays, the
// food warmer and what lies in it, the food on the pans, and the fry
// machine with the choice between it and the manual grill. The machine's
// cycles send one patty, and with hot dogs in the kitchen one sausage, down
// its chute; machine food never burns. Cooking on the pans is in
// grill_pans.cpp.
#include "engine/director.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/held_item.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/run_helpers.h"
#include "game/play/station_states.h"

namespace fryvale {

namespace {

// The machine's own parts: two pictures, seven times after a short wait.
void runMachineParts(engine::Sprite* moving, engine::Animate* anim) {
  moving->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::Repeat::create(anim, 7)));
}

// The item jumps to the chute's top, then slides down while it grows and
// cooks; it is ready once it has reached the out point.
void runChute(engine::Sprite* item, engine::Animate* anim, engine::Vec2 in, engine::Vec2 out, float fromScale,
              float toScale) {
  item->runAction(engine::Sequence::create(
      engine::MoveTo::create(0, in), engine::ScaleTo::create(0, fromScale * fryvale::scaleX, fromScale * fryvale::scaleY),
      engine::Spawn::create(anim, engine::MoveTo::create(5.2f, out),
                            engine::ScaleTo::create(5.2f, toScale * fryvale::scaleX, toScale * fryvale::scaleY))));
}

}  // namespace

// --- set-up ----------------------------------------------------------------------

void PlayArea::buildPansAndWarmer() {
  const int burgerPanSet = layout::storedInt(keys::globleBurgerPan);
  const int hotdogPanSet = layout::storedInt(keys::globleHotdogPan);
  const int warmerSet = layout::storedInt(keys::globleWarmer);
  const int beefSet = layout::storedInt(keys::globleBeef);
  const int sausageSet = layout::storedInt(keys::globleSausage);

  for (int i = 0; i < 4; ++i) {
    burgerPan[i] = layout::parkedSprite(engine::format("Burger_pan_%d_%d.png", burgerPanSet, i + 1));
    addChild(burgerPan[i], 6 - i);
    hotdogPan[i] = layout::parkedSprite(engine::format("hotdog_pan_%d_%d.png", hotdogPanSet, i + 1));
    addChild(hotdogPan[i], 6 - i);
    warmer[i] = layout::parkedSprite(engine::format("warmer_%d_%d.png", warmerSet, i + 1));
    addChild(warmer[i], 6 - i);

    // An invisible drop zone and snap point, above everything of the warmer.
    warmerSlot[i] = layout::parkedSprite("beef_1_1.png");
    warmerSlot[i]->setOpacity(0);
    warmerSlot[i]->setScale(0.2f * fryvale::scaleX, 0.2f * fryvale::scaleY);
    addChild(warmerSlot[i], 16 - i);

    beefInWarmer[i] = layout::parkedSprite(engine::format("beef_%d_3.png", beefSet));
    beefInWarmer[i]->setOpacity(states::kWarmerEmpty);
    layout::shrunkScale(beefInWarmer[i], layout::unitShrink(i));
    addChild(beefInWarmer[i], 6);
    sausageInWarmer[i] = layout::parkedSprite(engine::format("sausage_%d_3.png", sausageSet));
    sausageInWarmer[i]->setOpacity(states::kWarmerEmpty);
    layout::shrunkScale(sausageInWarmer[i], layout::unitShrink(i));
    addChild(sausageInWarmer[i], 6);
  }

  const int burgerPans = layout::unitsPlaced(keys::globleBurgerBurn, 4);
  for (int i = 0; i < burgerPans; ++i) layout::place(burgerPan[i], places::kBurgerPan[i]);
  const int hotdogPans = layout::unitsPlaced(keys::globleHotdogBurn, 4);
  for (int i = 0; i < hotdogPans; ++i) layout::place(hotdogPan[i], places::kHotdogPan[i]);

  const int warmerSlots = layout::unitsPlaced(keys::globleWarmerBurn, 4);
  for (int i = 0; i < warmerSlots; ++i) {
    layout::place(warmer[i], places::kWarmer[i]);
    DesignPoint food = places::kWarmer[i];
    if (warmerSlots == 3) food = places::kWarmerFoodWithThree[i];
    if (warmerSlots == 4) food = places::kWarmerFoodWithFour[i];
    for (auto* s : {beefInWarmer[i], sausageInWarmer[i], warmerSlot[i]}) layout::place(s, food);
  }
}

void PlayArea::buildRawTrays() {
  beefTray = engine::Sprite::create(engine::format("beef_tray_%d.png", layout::storedInt(keys::globleBeef)));
  layout::place(beefTray, places::kBeefTray);
  layout::standardScale(beefTray);
  addChild(beefTray, 3);

  sausageTray = layout::parkedSprite(engine::format("sausage_tray_%d.png", layout::storedInt(keys::globleSausage)));
  addChild(sausageTray, 3);
  if (layout::storedInt(keys::globleHotdogBurn) != 0) layout::place(sausageTray, places::kSausageTray);
}

// The food sprites exist from the start; a tray tap shows them on a pan.
void PlayArea::buildPanFood() {
  const int beefSet = layout::storedInt(keys::globleBeef);
  const int sausageSet = layout::storedInt(keys::globleSausage);

  auto smoke = [](engine::Sprite* food, const char* picture) {
    auto* s = engine::Sprite::create(picture);
    s->setOpacity(0);
    food->addChild(s, 0);
    return s;
  };
  auto panFood = [this](const std::string& picture, int i) {
    auto* s = layout::parkedSprite(picture);
    s->setOpacity(states::kPanEmpty);
    layout::shrunkScale(s, layout::unitShrink(i));
    addChild(s, 6);
    return s;
  };

  for (int i = 0; i < 4; ++i) {
    beefOnPan[i] = panFood(engine::format("beef_%d_1.png", beefSet), i);
    beefSmoke[i] = smoke(beefOnPan[i], "beef_smoke_ani_1.png");
    beefBurnSmoke[i] = smoke(beefOnPan[i], "burn_beef_smoke_ani_1.png");
    sausageOnPan[i] = panFood(engine::format("sausage_%d_1.png", sausageSet), i);
    sausageSmoke[i] = smoke(sausageOnPan[i], "sausage_smoke_ani_1.png");
    sausageBurnSmoke[i] = smoke(sausageOnPan[i], "burn_sausage_smoke_ani_1.png");
  }

  const int burgerPans = layout::unitsPlaced(keys::globleBurgerBurn, 4);
  for (int i = 0; i < burgerPans; ++i) {
    layout::place(beefOnPan[i], places::kPattyOnPan[i]);
    beefSmoke[i]->setPosition(places::kPattySmoke);
    beefBurnSmoke[i]->setPosition(places::kPattySmoke);
  }
  const int hotdogPans = layout::unitsPlaced(keys::globleHotdogBurn, 4);
  for (int i = 0; i < hotdogPans; ++i) {
    layout::place(sausageOnPan[i], places::kSausageOnPan[i]);
    sausageSmoke[i]->setPosition(places::kSausageSmoke);
    sausageBurnSmoke[i]->setPosition(places::kSausageSmoke);
  }
}

void PlayArea::buildFryMachine() {
  const int beefSet = layout::storedInt(keys::globleBeef);
  const int sausageSet = layout::storedInt(keys::globleSausage);

  auto machinePart = [this](const char* picture, int z) {
    auto* s = engine::Sprite::create(picture);
    layout::place(s, places::kFryMachine);
    layout::standardScale(s);
    addChild(s, z);
    return s;
  };

  fryMachineBack = machinePart("machine_back.png", 5);
  fryMachineBeef = machinePart("machine_ani_beef_1.png", 5);
  fryMachineSausage = machinePart("machine_ani_sausage_1.png", 5);

  machineBeef = layout::parkedSprite(engine::format("beef_%d_1.png", beefSet));
  machineBeef->setScale(0.6f * fryvale::scaleX, 0.6f * fryvale::scaleY);
  addChild(machineBeef, 5);
  machineBeefIn = layout::windowPoint(places::kMachineBeefIn);
  machineBeefOut = layout::windowPoint(places::kMachineBeefOut);

  machineSausage = layout::parkedSprite(engine::format("sausage_%d_1.png", sausageSet));
  machineSausage->setScale(0.6f * fryvale::scaleX, 0.6f * fryvale::scaleY);
  addChild(machineSausage, 5);
  machineSausageIn = layout::windowPoint(places::kMachineSausageIn);
  machineSausageOut = layout::windowPoint(places::kMachineSausageOut);

  // The front goes over the food travelling through the machine.
  fryMachineTop = machinePart("machine_up.png", 6);
}

// The fry machine, when bought and switched on, replaces the pans and the
// raw-food trays; otherwise the machine waits parked.
void PlayArea::chooseGrillMode() {
  const bool machineOn =
      layout::storedFlag(keys::globleFlagFryMachine) && layout::storedFlag(keys::globleFlagTogal);
  if (machineOn) {
    layout::park(sausageTray);
    layout::park(beefTray);
    for (int i = 0; i < 4; ++i) {
      layout::park(hotdogPan[i]);
      layout::park(burgerPan[i]);
    }
    fryBeefFun();
    if (layout::storedInt(keys::globleHotdogLock) > 0) frySausageFun();
  } else {
    for (auto* s : {fryMachineBack, fryMachineBeef, fryMachineSausage, machineBeef, machineSausage, fryMachineTop}) {
      layout::park(s);
    }
  }
}

// --- the fry machine's cycles ----------------------------------------------------

void PlayArea::fryBeefFun() {
  runs::playSound("fry.mp3");

  fryMachineBeefAnim = runs::frames({"machine_ani_beef_1.png", "machine_ani_beef_2.png"}, 0.4f);
  fryMachineBeefAction = runs::animate(fryMachineBeefAnim);
  runMachineParts(fryMachineBeef, fryMachineBeefAction.get());

  // No stage 2: the patty shows raw for its first 2.6 s.
  machineBeefAnim =
      runs::frames(runs::stagePictures("beef_%d_%d.png", layout::storedInt(keys::globleBeef), {1, 1, 3, 4, 5}), 1.3f);
  machineBeefAction = runs::animate(machineBeefAnim);
  runChute(machineBeef, machineBeefAction.get(), machineBeefIn, machineBeefOut, 0.6f, 1.0f);
}

void PlayArea::frySausageFun() {
  // The sausage machine sounds like a sausage going on a pan.
  runs::playSound("sausage.mp3");

  fryMachineSausageAnim = runs::frames({"machine_ani_sausage_1.png", "machine_ani_sausage_2.png"}, 0.4f);
  fryMachineSausageAction = runs::animate(fryMachineSausageAnim);
  runMachineParts(fryMachineSausage, fryMachineSausageAction.get());

  machineSausageAnim =
      runs::frames(runs::stagePictures("sausage_%d_%d.png", layout::storedInt(keys::globleSausage), {1, 1, 3, 4}), 1.3f);
  machineSausageAction = runs::animate(machineSausageAnim);
  runChute(machineSausage, machineSausageAction.get(), machineSausageIn, machineSausageOut, 0.5f, 0.8f);
}

// --- the machine's food, as the touch code takes, returns and uses it ------------

// Ready once it has slid all the way down, at full size.
bool PlayArea::machinePattyReady() const {
  return machineBeef->positionX() == machineBeefOut.x && machineBeef->scaleX() == fryvale::scaleX;
}

// Ready from the moment it reaches the out point; it grows while dragged.
bool PlayArea::machineSausageReady() const { return machineSausage->positionX() == machineSausageOut.x; }

void PlayArea::takeMachinePatty() { held::raise(machineBeef); }

void PlayArea::takeMachineSausage() {
  held::raise(machineSausage);
  layout::standardScale(machineSausage);
}

void PlayArea::returnMachinePatty() {
  machineBeef->setLocalZOrder(5);
  machineBeef->setPosition(machineBeefOut);
}

void PlayArea::returnMachineSausage() {
  machineSausage->setLocalZOrder(5);
  machineSausage->setPosition(machineSausageOut);
  machineSausage->setScale(0.8f * fryvale::scaleX, 0.8f * fryvale::scaleY);
}

// A used item vanishes and the next one starts down the chute at once.
void PlayArea::useMachinePatty() {
  machineBeef->setScale(0);
  machineBeef->setLocalZOrder(5);
  fryBeefFun();
}

void PlayArea::useMachineSausage() {
  machineSausage->setScale(0);
  machineSausage->setLocalZOrder(5);
  frySausageFun();
}

}  // namespace fryvale
