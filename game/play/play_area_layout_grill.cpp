// The grill side of the kitchen: patty and sausage pans, the food warmer and
// what lies in it, the food on the pans and the fry machine, and the choice
// between the manual grill and the fry machine.
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"

namespace fryvale {

namespace {

using layout::DesignPoint;

constexpr DesignPoint kBurgerPanPlace[4] = {{761.68f, 218.22f}, {738.01f, 285.99f}, {720.82f, 347.93f}, {701.37f, 404.35f}};
constexpr DesignPoint kHotdogPanPlace[4] = {{865.76f, 234.6f}, {835.93f, 294.59f}, {806.42f, 354.41f}, {781.46f, 404.83f}};
constexpr DesignPoint kWarmerPlace[4] = {{962.39f, 237.68f}, {921.86f, 301.56f}, {884.57f, 358.95f}, {852.47f, 411.32f}};

// With one or two warmer slots the food lies on the warmer sprite itself;
// with three or four it has places of its own.
constexpr DesignPoint kWarmerFoodWithThree[3] = {{965.63f, 250.16f}, {925.43f, 313.56f}, {888.46f, 368.52f}};
constexpr DesignPoint kWarmerFoodWithFour[4] = {{963.36f, 248.06f}, {921.21f, 312.1f}, {885.54f, 367.38f}, {851.82f, 418.29f}};

constexpr DesignPoint kPattyOnPan[4] = {{756.49f, 226.17f}, {735.09f, 295.56f}, {717.58f, 357.49f}, {697.8f, 412.94f}};
constexpr DesignPoint kSausageOnPan[4] = {{863.49f, 239.14f}, {834.63f, 301.56f}, {805.13f, 360.41f}, {781.46f, 409.37f}};
constexpr engine::Vec2 kPattySmoke{33.72f, 48.96f};
constexpr engine::Vec2 kSausageSmoke{44.1f, 34.05f};

constexpr DesignPoint kFryMachinePlace{781.13f, 322.47f};

// Pans and food further back are drawn smaller.
float unitShrink(int i) { return 1.0f - 0.1f * static_cast<float>(i); }

// How many units of a station to place: the stored count when the station
// knows it, otherwise none.
int unitsPlaced(const char* key, int highest) {
  const int n = layout::storedInt(key);
  return layout::countInRange(n, highest) ? n : 0;
}

}  // namespace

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
    beefInWarmer[i]->setOpacity(0);
    layout::shrunkScale(beefInWarmer[i], unitShrink(i));
    addChild(beefInWarmer[i], 6);
    sausageInWarmer[i] = layout::parkedSprite(engine::format("sausage_%d_3.png", sausageSet));
    sausageInWarmer[i]->setOpacity(0);
    layout::shrunkScale(sausageInWarmer[i], unitShrink(i));
    addChild(sausageInWarmer[i], 6);
  }

  const int burgerPans = unitsPlaced(keys::globleBurgerBurn, 4);
  for (int i = 0; i < burgerPans; ++i) layout::place(burgerPan[i], kBurgerPanPlace[i]);
  const int hotdogPans = unitsPlaced(keys::globleHotdogBurn, 4);
  for (int i = 0; i < hotdogPans; ++i) layout::place(hotdogPan[i], kHotdogPanPlace[i]);

  const int warmerSlots = unitsPlaced(keys::globleWarmerBurn, 4);
  for (int i = 0; i < warmerSlots; ++i) {
    layout::place(warmer[i], kWarmerPlace[i]);
    DesignPoint food = kWarmerPlace[i];
    if (warmerSlots == 3) food = kWarmerFoodWithThree[i];
    if (warmerSlots == 4) food = kWarmerFoodWithFour[i];
    for (auto* s : {beefInWarmer[i], sausageInWarmer[i], warmerSlot[i]}) layout::place(s, food);
  }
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
    s->setOpacity(0);
    layout::shrunkScale(s, unitShrink(i));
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

  const int burgerPans = unitsPlaced(keys::globleBurgerBurn, 4);
  for (int i = 0; i < burgerPans; ++i) {
    layout::place(beefOnPan[i], kPattyOnPan[i]);
    beefSmoke[i]->setPosition(kPattySmoke);
    beefBurnSmoke[i]->setPosition(kPattySmoke);
  }
  const int hotdogPans = unitsPlaced(keys::globleHotdogBurn, 4);
  for (int i = 0; i < hotdogPans; ++i) {
    layout::place(sausageOnPan[i], kSausageOnPan[i]);
    sausageSmoke[i]->setPosition(kSausageSmoke);
    sausageBurnSmoke[i]->setPosition(kSausageSmoke);
  }
}

void PlayArea::buildFryMachine() {
  const int beefSet = layout::storedInt(keys::globleBeef);
  const int sausageSet = layout::storedInt(keys::globleSausage);

  auto machinePart = [this](const char* picture, int z) {
    auto* s = engine::Sprite::create(picture);
    layout::place(s, kFryMachinePlace);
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
  machineBeefIn = designPoint(706.23f, 436.77f);
  machineBeefOut = designPoint(770.43f, 237.68f);

  machineSausage = layout::parkedSprite(engine::format("sausage_%d_1.png", sausageSet));
  machineSausage->setScale(0.6f * fryvale::scaleX, 0.6f * fryvale::scaleY);
  addChild(machineSausage, 5);
  machineSausageIn = designPoint(770, 435.31f);
  machineSausageOut = designPoint(853, 249.68f);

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

}  // namespace fryvale
