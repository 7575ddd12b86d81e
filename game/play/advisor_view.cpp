/*
 * Takes a snapshot of the play area by reading plain values off its sprites. The sprites double as
 * state: opacity tells what a slot, pan or glass holds, scale whether an icon is up, position
 * whether a thing is on screen. readKitchen sets the scale, the ownership flags and traysInUse
 * before it runs the readers, because readSeats, readGrill and readOutlets test them and would go
 * by the defaults otherwise. The readers reach sprites through look, so a null one reads as absent
 * instead of crashing.
 */
#include "game/play/advisor_view.h"

#include <algorithm>
#include <iterator>

#include "engine/director.h"
#include "engine/bar_indicator.h"
#include "engine/node.h"
#include "engine/save_store.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/play_area.h"

namespace fryvale::advisor {
namespace {

// A sprite as the reading needs it; a null one is absent.
struct Look {
  bool present = false;
  engine::Vec2 pos;
  float sx = 0;
  int opacity = 0;
  bool visible = false;
  int actions = 0;
};

// A null sprite comes back with opacity 0, scale 0 and no actions, so later tests on those fields
// need no null check of their own.
Look look(const engine::Node* n) {
  if (n == nullptr) return {};
  return {true, n->position(), n->scaleX(), n->opacity(), n->isVisible(), n->numberOfRunningActions()};
}

// A sprite parked off screen (or never placed) is not in play.
constexpr float kParkedFrom = 4000;
// Both coordinates must be under the limit: a sprite at (300, 4000) counts as parked. An absent
// sprite is ruled out by present, as its default position says nothing.
bool inPlay(const Look& n) { return n.present && n.pos.x < kParkedFrom && n.pos.y < kParkedFrom; }

int storedInt(const char* key) { return engine::Director::instance().store().getInt(key); }
bool storedFlag(const char* key) { return engine::Director::instance().store().getBool(key); }

// The number of units of a station, as its loops count them.
int units(const char* key, int most) { return std::clamp(storedInt(key), 0, most); }

// Any opacity other than the three named ones counts as cooking, so a new pan state needs its own
// case here.
PanFood panFood(int opacity) {
  switch (opacity) {
    case states::kPanEmpty:
      return PanFood::Empty;
    case states::kCooked:
      return PanFood::Done;
    case states::kBurnt:
      return PanFood::Burnt;
    default:
      return PanFood::Cooking;
  }
}

void readSeats(const PlayArea& a, KitchenView& k) {
  for (size_t s = 0; s < 4; ++s) {
    Seat& seat = k.seats[s];
    seat.index = static_cast<int>(s);
    seat.patience = a.patienceBar[s] != nullptr ? a.patienceBar[s]->percentage() : 0;
    Look burger = look(a.burgerIcon[s]), hotdog = look(a.hotdogIcon[s]);
    Look cola = look(a.cokeIcon[s]), fries = look(a.chipsIcon[s]), cupcake = look(a.cupcakeIcon[s]);
    // Scale 0 is a hidden icon. With k.scaleX at 0.5, a cola icon grown to 0.3 is wanted but not
    // ready; at exactly 0.5 it is both. The test is plain equality, so an icon resting slightly
    // off k.scaleX would not become ready.
    seat.wantsBurger = burger.present && burger.sx != 0;
    seat.wantsHotdog = hotdog.present && hotdog.sx != 0;
    seat.wantsCola = cola.present && cola.sx != 0;
    seat.wantsFries = fries.present && fries.sx != 0;
    seat.wantsCupcake = cupcake.present && cupcake.sx != 0;
    seat.colaReady = seat.wantsCola && cola.sx == k.scaleX;
    seat.friesReady = seat.wantsFries && fries.sx == k.scaleX;
    seat.cupcakeReady = seat.wantsCupcake && cupcake.sx == k.scaleX;
    // The icon's opacity is the order code, in the same coding as a bun's opacity in readAssembly,
    // so the two can be compared directly.
    seat.burgerCode = burger.opacity;
    seat.hotdogCode = hotdog.opacity;
    seat.burgerIcon = burger.pos;
    seat.hotdogIcon = hotdog.pos;
    seat.colaIcon = cola.pos;
    seat.friesIcon = fries.pos;
    seat.cupcakeIcon = cupcake.pos;
    seat.ordering = seat.wantsBurger || seat.wantsHotdog || seat.wantsCola || seat.wantsFries || seat.wantsCupcake;
    for (size_t c = 0; c < 2; ++c) {
      Look coin = look(a.seatCoin[s][c]);
      // A collected coin keeps its opacity while it flies to the coin bar.
      seat.coinLying[c] = coin.opacity == states::kCoinOnCounter && coin.actions == 0 && inPlay(coin);
      seat.coin[c] = coin.pos;
    }
  }
}

// Each list gets room for all its entries at once: the kitchen is read
// before every move, and growing the lists step by step was a quarter of it.
void readAssembly(const PlayArea& a, KitchenView& k) {
  // units clamps the stored count to 0..3, so a stored 7 reads as 3 and the loop stays within the
  // three slots.
  int burgerSlots = units(keys::globleBurgerLock, 3);
  k.burgerSlots.reserve(static_cast<size_t>(burgerSlots));
  for (int i = 0; i < burgerSlots; ++i) {
    BurgerSlot b;
    b.index = i;
    Look bun = look(a.burgerBun[i]);
    // One opacity carries two facts: kSlotEmpty means no bun, any other value is the burger's
    // code. The code of an empty slot is therefore kSlotEmpty and means nothing without bun.
    b.bun = bun.opacity != states::kSlotEmpty;
    b.code = bun.opacity;
    b.beef = look(a.burgerBeef[i]).opacity == states::kPartPresent;
    b.tomato = look(a.burgerTomato[i]).opacity == states::kPartPresent;
    b.cabbage = look(a.burgerCabbage[i]).opacity == states::kPartPresent;
    b.pos = bun.pos;
    k.burgerSlots.push_back(b);
  }
  int hotdogSlots = units(keys::globleHotdogLock, 3);
  k.hotdogSlots.reserve(static_cast<size_t>(hotdogSlots));
  for (int i = 0; i < hotdogSlots; ++i) {
    HotdogSlot h;
    h.index = i;
    Look bun = look(a.hotdogBun[i]);
    h.bun = bun.opacity != states::kSlotEmpty;
    h.code = bun.opacity;
    h.sausage = look(a.hotdogSausage[i]).opacity == states::kPartPresent;
    h.ketchup = look(a.hotdogKetchup[i]).opacity == states::kPartPresent;
    h.pos = bun.pos;
    k.hotdogSlots.push_back(h);
  }
}

void readGrill(const PlayArea& a, KitchenView& k) {
  int pattyPans = units(keys::globleBurgerBurn, 4);
  k.pattyPans.reserve(static_cast<size_t>(pattyPans));
  // With the trays parked the loop ends at once and the pan lists stay empty, whatever count is
  // stored; the warmer below is read either way.
  for (int i = 0; i < pattyPans && k.traysInUse; ++i) {
    Look food = look(a.beefOnPan[i]);
    k.pattyPans.push_back({i, panFood(food.opacity), food.pos});
  }
  int sausagePans = units(keys::globleHotdogBurn, 4);
  k.sausagePans.reserve(static_cast<size_t>(sausagePans));
  for (int i = 0; i < sausagePans && k.traysInUse; ++i) {
    Look food = look(a.sausageOnPan[i]);
    k.sausagePans.push_back({i, panFood(food.opacity), food.pos});
  }
  int warmerSlots = units(keys::globleWarmerBurn, 4);
  k.warmer.reserve(static_cast<size_t>(warmerSlots));
  for (int i = 0; i < warmerSlots; ++i) {
    WarmerSlot w;
    w.index = i;
    Look patty = look(a.beefInWarmer[i]), sausage = look(a.sausageInWarmer[i]);
    w.patty = patty.opacity == states::kWarm;
    w.sausage = sausage.opacity == states::kWarm;
    w.pos = look(a.warmerSlot[i]).pos;
    w.pattyPos = patty.pos;
    w.sausagePos = sausage.pos;
    k.warmer.push_back(w);
  }
  Look machineBeef = look(a.machineBeef), machineSausage = look(a.machineSausage);
  // The patty is ready once it stands at exactly the outlet's x and has full scale; one still on
  // its way differs in x and is left alone.
  k.machinePattyReady = inPlay(machineBeef) && machineBeef.pos.x == a.machineBeefOut.x && machineBeef.sx == k.scaleX;
  k.machineSausageReady = inPlay(machineSausage) && machineSausage.pos.x == a.machineSausageOut.x;
  k.machinePatty = machineBeef.pos;
  k.machineSausage = machineSausage.pos;
}

void readOutlets(const PlayArea& a, KitchenView& k) {
  int glasses = units(keys::globleSodaMachine, 3);
  k.glasses.reserve(static_cast<size_t>(glasses));
  for (int j = 0; j < glasses; ++j) {
    Look front = look(a.glassFront[j]);
    // Being full is not enough: the front must show and the stream must have stopped, or a glass
    // still being filled would be offered.
    bool ready =
        look(a.glassLiquid[j]).opacity == states::kGlassFull && front.visible && look(a.cokeStream[j]).actions == 0;
    k.glasses.push_back({j, ready && inPlay(front), front.pos});
  }
  if (k.friesOwned) {
    int portions = units(keys::globleChips, 3);
    k.portions.reserve(static_cast<size_t>(portions));
    for (int j = 0; j < portions; ++j) {
      Look slot = look(a.chipsSlot[j]);
      bool ready =
          slot.opacity == states::kPortionFull && slot.visible && slot.actions == 0 && !look(a.chipsPack[j]).visible;
      k.portions.push_back({j, ready && inPlay(slot), slot.pos});
    }
  }
  Look basket = look(a.chipsBasket);
  k.chipsBasket = basket.pos;
  k.fryerIdle = k.friesOwned && inPlay(basket) && basket.actions == 0;
  k.cupcakes.reserve(std::size(a.cupcake));
  // Cakes not on the stand are skipped, so an index in this list is not an index into a.cupcake:
  // with only the third cake left, it is entry 0.
  for (const engine::Sprite* c : a.cupcake) {
    Look cake = look(c);
    if (cake.opacity == states::kCupcakeOnStand && inPlay(cake)) k.cupcakes.push_back(cake.pos);
  }
  Look refill = look(a.refillButton);
  k.refillShown = inPlay(refill);
  k.refillButton = refill.pos;
}

}  // namespace

KitchenView readKitchen(const PlayArea& a) {
  KitchenView k;
  k.valid = true;
  k.touchOn = a.touchSwitch();
  // Counts from zero: the sixth level is 5.
  k.level = whichLevel;
  k.scaleX = scaleX;
  k.scaleY = scaleY;
  k.timeLeft = a.timeLeft;
  k.coins = storedInt(keys::globleCoin);
  k.remainingCupcakes = storedInt(keys::globleRemainCupcake);
  k.hasTomato = storedFlag(keys::globleFlagTomatoo);
  k.hasCabbage = storedFlag(keys::globleFlagCabage);
  k.hasKetchup = storedFlag(keys::globleFlagSos);
  k.friesOwned = storedFlag(keys::globleFlagChips);
  k.cupcakesOwned = storedFlag(keys::globleFlagCupcake);
  // Hot dogs reach the orders from the sixth level on.
  k.hotdogsOrderable = storedInt(keys::globleHotdogLock) > 0 && k.level >= 5;

  Look beefTray = look(a.beefTray);
  // The beef tray alone stands for the trays and pans. This has to be set before readGrill, as the
  // default is true.
  k.traysInUse = inPlay(beefTray);
  k.beefTray = beefTray.pos;
  k.bunTray = look(a.bunTray).pos;
  k.hotdogBunTray = look(a.hotdogBunTray).pos;
  k.sausageTray = look(a.sausageTray).pos;
  k.bin = look(a.binTarget).pos;
  k.tomatoPlate = look(a.tomatoPlate).pos;
  k.cabbagePlate = look(a.cabbagePlate).pos;
  k.ketchupBottle = look(a.ketchupBottle).pos;

  readSeats(a, k);
  readAssembly(a, k);
  readGrill(a, k);
  readOutlets(a, k);
  return k;
}

}  // namespace fryvale::advisor
