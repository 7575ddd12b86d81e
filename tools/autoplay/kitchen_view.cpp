/*
 * Translates the play area's sprites and the saved purchases into a KitchenView, a plain
 * description of seats, stations and trays. readKitchen() refreshes the snapshot, fills in the
 * shared values and then runs one reader per group of stations. The readers depend on those shared
 * values: scaleX tells whether a sprite has its full size, traysInUse whether pans are listed, and
 * friesOwned whether portions are. Much of the game's state is carried by the sprites themselves,
 * so opacity, scale, position and running actions are decoded here into flags and enums.
 */
#include "tools/autoplay/kitchen_view.h"

#include <algorithm>
#include <cstring>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/save_store.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"

namespace fryvale::autoplay {
namespace {

// A sprite parked off screen (or never placed) is not in play.
bool inPlay(const NodeState& n) { return n.present && n.pos.x < 4000 && n.pos.y < 4000; }

// Reads the Director's current store rather than the snapshot, so this value does not depend on
// which fields were kept.
int storedInt(const char* key) { return engine::Director::instance().store().getInt(key); }
bool storedFlag(const char* key) { return engine::Director::instance().store().getBool(key); }

// The number of units of a station, as its loops count them.
int units(const char* key, int most) { return std::clamp(storedInt(key), 0, most); }

// The food sprite's opacity is its cooking state. Any value other than the three named ones counts
// as still cooking.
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

void readSeats(const FieldSnapshot& f, KitchenView& k) {
  for (size_t s = 0; s < 4; ++s) {
    Seat& seat = k.seats[s];
    seat.index = static_cast<int>(s);
    seat.patience = f.node("patienceBar", s).percentage;
    // An icon's horizontal scale tells whether the dish is ordered: 0 means it is not wanted.
    NodeState burger = f.node("burgerIcon", s), hotdog = f.node("hotdogIcon", s);
    NodeState cola = f.node("cokeIcon", s), fries = f.node("chipsIcon", s), cupcake = f.node("cupcakeIcon", s);
    seat.wantsBurger = burger.present && burger.sx != 0;
    seat.wantsHotdog = hotdog.present && hotdog.sx != 0;
    seat.wantsCola = cola.present && cola.sx != 0;
    seat.wantsFries = fries.present && fries.sx != 0;
    seat.wantsCupcake = cupcake.present && cupcake.sx != 0;
    // Ready needs exactly the full scale, so an icon still growing or shrinking is wanted but not
    // ready. The exact comparison is workable because a float kept as a double and narrowed again
    // is unchanged.
    seat.colaReady = seat.wantsCola && cola.sx == k.scaleX;
    seat.friesReady = seat.wantsFries && fries.sx == k.scaleX;
    seat.cupcakeReady = seat.wantsCupcake && cupcake.sx == k.scaleX;
    // The opacity is passed on undecoded; the assembly slots likewise keep their bun's opacity as
    // code.
    seat.burgerCode = burger.opacity;
    seat.hotdogCode = hotdog.opacity;
    seat.burgerIcon = burger.pos;
    seat.hotdogIcon = hotdog.pos;
    seat.colaIcon = cola.pos;
    seat.friesIcon = fries.pos;
    seat.cupcakeIcon = cupcake.pos;
    // A seat with no wanted dish counts as not ordering, whatever its patience bar shows.
    seat.ordering = seat.wantsBurger || seat.wantsHotdog || seat.wantsCola || seat.wantsFries || seat.wantsCupcake;
    for (size_t c = 0; c < 2; ++c) {
      NodeState coin = f.node("seatCoin", s, c);
      // A collected coin keeps its opacity while it flies to the coin bar.
      seat.coinLying[c] = coin.opacity == states::kCoinOnCounter && coin.actions == 0 && inPlay(coin);
      // The place is recorded even when the coin is not lying there, so coinLying has to be
      // checked before it is used.
      seat.coin[c] = coin.pos;
    }
  }
}

void readAssembly(const FieldSnapshot& f, KitchenView& k) {
  // The stored count is held to the station's size: 5 gives 3 slots, and a negative count gives
  // none.
  int burgerSlots = units(keys::globleBurgerLock, 3);
  for (int i = 0; i < burgerSlots; ++i) {
    BurgerSlot b;
    // The slot's index is also its place in the sprite arrays, so the bun and its parts are read
    // with the same i.
    b.index = i;
    NodeState bun = f.node("burgerBun", i);
    // Anything but the empty opacity means a bun is there; the exact value is kept in code.
    b.bun = bun.opacity != states::kSlotEmpty;
    b.code = bun.opacity;
    b.beef = f.node("burgerBeef", i).opacity == states::kPartPresent;
    b.tomato = f.node("burgerTomato", i).opacity == states::kPartPresent;
    b.cabbage = f.node("burgerCabbage", i).opacity == states::kPartPresent;
    b.pos = bun.pos;
    k.burgerSlots.push_back(b);
  }
  int hotdogSlots = units(keys::globleHotdogLock, 3);
  for (int i = 0; i < hotdogSlots; ++i) {
    HotdogSlot h;
    h.index = i;
    NodeState bun = f.node("hotdogBun", i);
    h.bun = bun.opacity != states::kSlotEmpty;
    h.code = bun.opacity;
    h.sausage = f.node("hotdogSausage", i).opacity == states::kPartPresent;
    h.ketchup = f.node("hotdogKetchup", i).opacity == states::kPartPresent;
    h.pos = bun.pos;
    k.hotdogSlots.push_back(h);
  }
}

void readGrill(const FieldSnapshot& f, KitchenView& k) {
  int pattyPans = units(keys::globleBurgerBurn, 4);
  // With the trays out of play no pan is listed, however many are owned. The same flag, taken from
  // the beef tray, governs the sausage pans.
  for (int i = 0; i < pattyPans && k.traysInUse; ++i) {
    NodeState food = f.node("beefOnPan", i);
    k.pattyPans.push_back({i, panFood(food.opacity), food.pos});
  }
  int sausagePans = units(keys::globleHotdogBurn, 4);
  for (int i = 0; i < sausagePans && k.traysInUse; ++i) {
    NodeState food = f.node("sausageOnPan", i);
    k.sausagePans.push_back({i, panFood(food.opacity), food.pos});
  }
  int warmerSlots = units(keys::globleWarmerBurn, 4);
  // The warmer does not depend on the trays, so its slots are listed even when the pans are not.
  for (int i = 0; i < warmerSlots; ++i) {
    WarmerSlot w;
    w.index = i;
    // Each slot has a sprite for either food, and both are read, since only the opacity tells
    // which one is in it.
    NodeState patty = f.node("beefInWarmer", i), sausage = f.node("sausageInWarmer", i);
    w.patty = patty.opacity == states::kWarm;
    w.sausage = sausage.opacity == states::kWarm;
    w.pos = f.node("warmerSlot", i).pos;
    w.pattyPos = patty.pos;
    w.sausagePos = sausage.pos;
    k.warmer.push_back(w);
  }
  NodeState machineBeef = f.node("machineBeef"), machineSausage = f.node("machineSausage");
  const FieldValue* beefOut = f.find("machineBeefOut");
  const FieldValue* sausageOut = f.find("machineSausageOut");
  // A missing outlet point gives -1, so a sprite would have to stand at exactly that x to count as
  // ready.
  auto xOf = [](const FieldValue* p) { return p != nullptr && p->size() == 2 ? p->at(0)->number : -1.0; };
  // The patty must have arrived at the outlet's x and reached full scale; the sausage below is
  // judged by its x alone.
  k.machinePattyReady =
      inPlay(machineBeef) && machineBeef.pos.x == static_cast<float>(xOf(beefOut)) && machineBeef.sx == k.scaleX;
  k.machineSausageReady = inPlay(machineSausage) && machineSausage.pos.x == static_cast<float>(xOf(sausageOut));
  k.machinePatty = machineBeef.pos;
  k.machineSausage = machineSausage.pos;
}

void readOutlets(const FieldSnapshot& f, KitchenView& k) {
  int glasses = units(keys::globleSodaMachine, 3);
  for (int j = 0; j < glasses; ++j) {
    NodeState front = f.node("glassFront", j);
    // A full glass is not enough: its front must be visible and the cola stream must have no
    // action running.
    bool ready =
        f.node("glassLiquid", j).opacity == states::kGlassFull && front.visible && f.node("cokeStream", j).actions == 0;
    // Glasses that are not ready are listed as well, with the flag false, so an entry's place in
    // the list matches its index.
    k.glasses.push_back({j, ready && inPlay(front), front.pos});
  }
  // Without the fries no portion is listed, even if the store holds a count for them.
  if (k.friesOwned) {
    int portions = units(keys::globleChips, 3);
    for (int j = 0; j < portions; ++j) {
      NodeState slot = f.node("chipsSlot", j);
      // The slot must be full, visible and at rest, and the pack belonging to it must be hidden.
      bool ready =
          slot.opacity == states::kPortionFull && slot.visible && slot.actions == 0 && !f.node("chipsPack", j).visible;
      k.portions.push_back({j, ready && inPlay(slot), slot.pos});
    }
  }
  NodeState basket = f.node("chipsBasket");
  k.chipsBasket = basket.pos;
  // A basket with a running action is busy, and one parked off screen does not count as idle
  // either.
  k.fryerIdle = k.friesOwned && inPlay(basket) && basket.actions == 0;
  // The number of cakes comes from the listing, not the store. Only cakes on the stand are added,
  // so a place in k.cupcakes is not the sprite's index.
  for (size_t c = 0; c < f.count("cupcake"); ++c) {
    NodeState cake = f.node("cupcake", c);
    if (cake.opacity == states::kCupcakeOnStand && inPlay(cake)) k.cupcakes.push_back(cake.pos);
  }
  NodeState refill = f.node("refillButton");
  // The button is parked when it is not offered, so its position alone tells whether it can be
  // tapped.
  k.refillShown = inPlay(refill);
  k.refillButton = refill.pos;
}

}  // namespace

// The fields a snapshot must keep for readKitchen(). A field read here but left out of a filtered
// snapshot raises no error: it reads as a node that is not present, with zeros. The list is built
// once and the reference stays valid.
const std::vector<std::string>& kitchenFieldNames() {
  static const std::vector<std::string> names = {
      "patienceBar",   "burgerIcon",    "hotdogIcon",     "cokeIcon",       "chipsIcon",         "cupcakeIcon",
      "seatCoin",      "burgerBun",     "burgerBeef",     "burgerTomato",   "burgerCabbage",     "hotdogBun",
      "hotdogSausage", "hotdogKetchup", "beefOnPan",      "sausageOnPan",   "beefInWarmer",      "sausageInWarmer",
      "warmerSlot",    "machineBeef",   "machineSausage", "machineBeefOut", "machineSausageOut", "glassFront",
      "glassLiquid",   "cokeStream",    "chipsSlot",      "chipsPack",      "chipsBasket",       "cupcake",
      "refillButton",  "tomatoPlate",   "cabbagePlate",   "ketchupBottle",  "bunTray",           "beefTray",
      "hotdogBunTray", "sausageTray",   "binTarget",      "timeLeft"};
  return names;
}

KitchenView readKitchen(const engine::Layer& screen, FieldSnapshot& f) {
  KitchenView k;
  // On another screen the snapshot is left untouched, so f may still hold fields from an earlier
  // play area.
  if (std::strcmp(screen.screenName(), "PlayArea") != 0) return k;
  // Has to come before every read from f below, or they would describe an earlier frame.
  f.take(screen);
  k.valid = true;
  k.touchOn = screen.touchSwitch();
  // Counted from 0: the hot dog condition below takes 5 as the sixth level.
  k.level = whichLevel;
  k.scaleX = scaleX;
  k.scaleY = scaleY;
  k.timeLeft = f.number("timeLeft");
  k.coins = storedInt(keys::globleCoin);
  k.remainingCupcakes = storedInt(keys::globleRemainCupcake);
  k.hasTomato = storedFlag(keys::globleFlagTomatoo);
  k.hasCabbage = storedFlag(keys::globleFlagCabage);
  k.hasKetchup = storedFlag(keys::globleFlagSos);
  k.friesOwned = storedFlag(keys::globleFlagChips);
  k.cupcakesOwned = storedFlag(keys::globleFlagCupcake);
  // Hot dogs reach the orders from the sixth level on.
  k.hotdogsOrderable = storedInt(keys::globleHotdogLock) > 0 && k.level >= 5;

  NodeState beefTray = f.node("beefTray");
  // The beef tray stands for all the trays here; readGrill() relies on this being set before it
  // runs.
  k.traysInUse = inPlay(beefTray);
  k.beefTray = beefTray.pos;
  k.bunTray = f.node("bunTray").pos;
  k.hotdogBunTray = f.node("hotdogBunTray").pos;
  k.sausageTray = f.node("sausageTray").pos;
  k.bin = f.node("binTarget").pos;
  k.tomatoPlate = f.node("tomatoPlate").pos;
  k.cabbagePlate = f.node("cabbagePlate").pos;
  k.ketchupBottle = f.node("ketchupBottle").pos;

  // The readers append to lists in k and expect them empty, which holds because k is new in each
  // call.
  readSeats(f, k);
  readAssembly(f, k);
  readGrill(f, k);
  readOutlets(f, k);
  return k;
}

}  // namespace fryvale::autoplay
