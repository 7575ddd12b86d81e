/*
 * Works out the next single gesture for the kitchen from a snapshot of it. plan orders the waiting
 * seats by patience, assign gives the wanted burgers and hot dogs their slots, and the helpers
 * read that assignment to serve, fill, top, stock, cook and clear. The first helper with something
 * to do decides the gesture, so the order of the calls in plan is the order of priority. Nothing
 * is kept between calls: a longer job, such as building a burger, comes about step by step as plan
 * is called again on a newer view.
 */
#include "game/play/advisor.h"

#include <algorithm>
#include <string>

namespace fryvale::advisor {
namespace {

using engine::Vec2;

// The held item is drawn this far above the fingertip (design units).
constexpr float kLift = 20;
// How far to the right of a bun a drag lines up before it comes in, so that
// it does not sweep over the other slots on the way.
constexpr float kApproach = 130;

// The finger must end below the spot where the item should land, by the scaled lift: for an item
// at y = 300 with scaleY 1.5 it goes to 300 - 30 = 270.
Vec2 fingerFor(const KitchenView& k, Vec2 itemAt) { return {itemAt.x, itemAt.y - kLift * k.scaleY}; }

// To a customer's icon: up below the icon first, then onto it.
Gesture serveDrag(const KitchenView& k, Vec2 from, Vec2 icon, std::string what) {
  Vec2 target = fingerFor(k, icon);
  // Halfway up, straight under the icon: from y = 100 to a target at 500 the drag passes 300. If
  // the target is lower than the start, the min makes this point the target itself.
  Vec2 below{target.x, std::min(target.y, from.y + 0.5f * (target.y - from.y))};
  return Gesture::drag(from, {below, target}, std::move(what));
}

// Onto a bun in its slot: level with it to its right, then in.
Gesture slotDrag(const KitchenView& k, Vec2 from, Vec2 bun, std::string what) {
  Vec2 target = fingerFor(k, bun);
  Vec2 side{target.x + kApproach * k.scaleX, target.y};
  return Gesture::drag(from, {side, target}, std::move(what));
}

Gesture straightDrag(const KitchenView& k, Vec2 from, Vec2 to, std::string what) {
  return Gesture::drag(from, {fingerFor(k, to)}, std::move(what));
}

std::string seatText(int s) { return "seat " + std::to_string(s); }

// Seats with an order, least patience first.
std::vector<const Seat*> byUrgency(const KitchenView& k) {
  std::vector<const Seat*> seats;
  for (const Seat& s : k.seats) {
    if (s.ordering) seats.push_back(&s);
  }
  // Equal patience keeps the order of k.seats, so ties are settled the same way on each call. The
  // pointers lead into k.seats and are good only while that view lives unchanged.
  std::stable_sort(seats.begin(), seats.end(), [](const Seat* a, const Seat* b) { return a->patience < b->patience; });
  return seats;
}

// A bun fits as long as it carries nothing the order leaves out, since missing toppings can still
// be added: tomato alone fits a tomato order or one for both, not a cabbage order. The patty plays
// no part.
bool fits(const BurgerSlot& b, Toppings want) { return (!b.tomato || want.tomato) && (!b.cabbage || want.cabbage); }

// The patty counts 4 against at most 2 for the toppings, so a bun with only a patty ranks above
// one with both toppings and no patty.
int progress(const BurgerSlot& b) { return (b.beef ? 4 : 0) + (b.tomato ? 1 : 0) + (b.cabbage ? 1 : 0); }

// Which slot is meant for which seat's burger / hot dog.
struct Assignment {
  // Both are indexed by Seat::index, which must be 0 to 3; -1 means no slot.
  std::vector<int> burgerSlotOfSeat = std::vector<int>(4, -1);
  std::vector<int> hotdogSlotOfSeat = std::vector<int>(4, -1);
  // Indexed by slot index, which must equal the slot's place in the view's vector, since the
  // helpers look slots up by it.
  std::vector<bool> burgerSlotTaken, hotdogSlotTaken;
  // Orders left over once no usable slot remains; cook adds them to its demand, and binBlocking
  // acts only when there are some.
  int burgerWantsWithoutSlot = 0, hotdogWantsWithoutSlot = 0;
};

// Finished matches first, over all orders by urgency; then, for the orders
// left, the bun furthest along that can still become the order, else an
// empty slot.
Assignment assign(const KitchenView& k, const std::vector<const Seat*>& urgent) {
  Assignment a;
  a.burgerSlotTaken.assign(k.burgerSlots.size(), false);
  a.hotdogSlotTaken.assign(k.hotdogSlots.size(), false);
  // This pass must cover every order before the next begins. Say the most urgent seat wants both
  // toppings, the next wants tomato, and a finished tomato burger is ready: in a single pass the
  // first seat could claim it as a bun to build on, and the second would lose its burger.
  for (const Seat* s : urgent) {
    for (const BurgerSlot& b : k.burgerSlots) {
      if (s->wantsBurger && !a.burgerSlotTaken[b.index] && b.bun && b.beef && b.code == s->burgerCode) {
        a.burgerSlotOfSeat[s->index] = b.index;
        a.burgerSlotTaken[b.index] = true;
        break;
      }
    }
    for (const HotdogSlot& h : k.hotdogSlots) {
      if (s->wantsHotdog && !a.hotdogSlotTaken[h.index] && h.bun && h.sausage && h.code == s->hotdogCode) {
        a.hotdogSlotOfSeat[s->index] = h.index;
        a.hotdogSlotTaken[h.index] = true;
        break;
      }
    }
  }
  for (const Seat* s : urgent) {
    if (s->wantsBurger && a.burgerSlotOfSeat[s->index] < 0) {
      Toppings want = burgerToppings(s->burgerCode);
      int best = -1, bestRank = -1;
      for (const BurgerSlot& b : k.burgerSlots) {
        if (a.burgerSlotTaken[b.index]) continue;
        // Unusable gives -1, an empty slot 0, a bun 1 plus its progress. For an order with both
        // toppings, a bun with tomato scores 2 and one with a patty 5, so the patty wins. The
        // strict comparison drops unusable slots and lets the earlier slot win a tie.
        int rank = b.bun ? (fits(b, want) ? 1 + progress(b) : -1) : 0;
        if (rank > bestRank) best = b.index, bestRank = rank;
      }
      if (best >= 0) {
        a.burgerSlotOfSeat[s->index] = best;
        a.burgerSlotTaken[best] = true;
      } else {
        ++a.burgerWantsWithoutSlot;
      }
    }
    if (s->wantsHotdog && a.hotdogSlotOfSeat[s->index] < 0) {
      bool ketchup = s->hotdogCode == codes::kKetchup;
      int best = -1, bestRank = -1;
      for (const HotdogSlot& h : k.hotdogSlots) {
        if (a.hotdogSlotTaken[h.index]) continue;
        // Same scale as for burgers: a bun with sausage scores 5, with ketchup 2, bare 1. Ketchup
        // rules a bun out for a plain order, as nothing here takes it off again.
        int rank = h.bun ? (!h.ketchup || ketchup ? 1 + (h.sausage ? 4 : 0) + (h.ketchup ? 1 : 0) : -1) : 0;
        if (rank > bestRank) best = h.index, bestRank = rank;
      }
      if (best >= 0) {
        a.hotdogSlotOfSeat[s->index] = best;
        a.hotdogSlotTaken[best] = true;
      } else {
        ++a.hotdogWantsWithoutSlot;
      }
    }
  }
  return a;
}

std::optional<Gesture> collectCoin(const KitchenView& k) {
  for (const Seat& s : k.seats) {
    for (size_t c = 0; c < 2; ++c) {
      if (s.coinLying[c]) return Gesture::tap(s.coin[c], "coin of " + seatText(s.index));
    }
  }
  return std::nullopt;
}

std::optional<Gesture> serve(const KitchenView& k, const std::vector<const Seat*>& urgent, const Assignment& a) {
  // Everything ready for the most urgent seat is tried before the next seat. A call returns one
  // gesture, so ready glasses and portions need no reservation.
  for (const Seat* s : urgent) {
    int b = a.burgerSlotOfSeat[s->index];
    if (s->wantsBurger && b >= 0) {
      const BurgerSlot& slot = k.burgerSlots[b];
      if (slot.bun && slot.beef && slot.code == s->burgerCode) {
        return serveDrag(k, slot.pos, s->burgerIcon, "burger " + std::to_string(b) + " to " + seatText(s->index));
      }
    }
    int h = a.hotdogSlotOfSeat[s->index];
    if (s->wantsHotdog && h >= 0) {
      const HotdogSlot& slot = k.hotdogSlots[h];
      if (slot.bun && slot.sausage && slot.code == s->hotdogCode) {
        return serveDrag(k, slot.pos, s->hotdogIcon, "hot dog " + std::to_string(h) + " to " + seatText(s->index));
      }
    }
    if (s->colaReady) {
      for (const Outlet& g : k.glasses) {
        if (g.ready)
          return serveDrag(k, g.pos, s->colaIcon, "cola " + std::to_string(g.index) + " to " + seatText(s->index));
      }
    }
    if (s->friesReady) {
      for (const Outlet& p : k.portions) {
        if (p.ready)
          return serveDrag(k, p.pos, s->friesIcon, "fries " + std::to_string(p.index) + " to " + seatText(s->index));
      }
    }
    // The empty test must come before back(), which is undefined on an empty vector.
    if (s->cupcakeReady && !k.cupcakes.empty()) {
      return serveDrag(k, k.cupcakes.back(), s->cupcakeIcon, "cupcake to " + seatText(s->index));
    }
  }
  return std::nullopt;
}

// The bun a patty should go into: the most urgent order's first, else any
// bun still without one.
int burgerBunForPatty(const KitchenView& k, const std::vector<const Seat*>& urgent, const Assignment& a, bool ahead) {
  for (const Seat* s : urgent) {
    int b = a.burgerSlotOfSeat[s->index];
    if (s->wantsBurger && b >= 0 && k.burgerSlots[b].bun && !k.burgerSlots[b].beef) return b;
  }
  if (!ahead) return -1;
  for (const BurgerSlot& b : k.burgerSlots) {
    if (b.bun && !b.beef && !a.burgerSlotTaken[b.index]) return b.index;
  }
  return -1;
}

int hotdogBunForSausage(const KitchenView& k, const std::vector<const Seat*>& urgent, const Assignment& a, bool ahead) {
  for (const Seat* s : urgent) {
    int h = a.hotdogSlotOfSeat[s->index];
    if (s->wantsHotdog && h >= 0 && k.hotdogSlots[h].bun && !k.hotdogSlots[h].sausage) return h;
  }
  if (!ahead) return -1;
  for (const HotdogSlot& h : k.hotdogSlots) {
    if (h.bun && !h.sausage && !a.hotdogSlotTaken[h.index]) return h.index;
  }
  return -1;
}

// A warmer place is free only when it holds neither a patty nor a sausage; -1 also covers a
// kitchen with no warmer.
int freeWarmerSlot(const KitchenView& k) {
  for (const WarmerSlot& w : k.warmer) {
    if (!w.patty && !w.sausage) return w.index;
  }
  return -1;
}

// Cooked food off the pans (or out of the warmer and the fry machine) into
// a bun, or into the warmer before it burns.
std::optional<Gesture> fill(const KitchenView& k, const std::vector<const Seat*>& urgent, const Assignment& a,
                            bool ahead) {
  // One bun is chosen up front for every source of patties. Pans come before warmer and machine,
  // because food left on a pan can burn. A done patty with no bun goes to the warmer, and with no
  // room there it stays where it is.
  int bun = burgerBunForPatty(k, urgent, a, ahead);
  for (const Pan& p : k.pattyPans) {
    if (p.food != PanFood::Done) continue;
    if (bun >= 0)
      return slotDrag(k, p.pos, k.burgerSlots[bun].pos,
                      "patty " + std::to_string(p.index) + " to bun " + std::to_string(bun));
    int w = freeWarmerSlot(k);
    if (w >= 0)
      return straightDrag(k, p.pos, k.warmer[w].pos,
                          "patty " + std::to_string(p.index) + " to warmer " + std::to_string(w));
  }
  int hotdog = hotdogBunForSausage(k, urgent, a, ahead);
  for (const Pan& p : k.sausagePans) {
    if (p.food != PanFood::Done) continue;
    if (hotdog >= 0)
      return slotDrag(k, p.pos, k.hotdogSlots[hotdog].pos,
                      "sausage " + std::to_string(p.index) + " to bun " + std::to_string(hotdog));
    int w = freeWarmerSlot(k);
    if (w >= 0)
      return straightDrag(k, p.pos, k.warmer[w].pos,
                          "sausage " + std::to_string(p.index) + " to warmer " + std::to_string(w));
  }
  if (bun >= 0) {
    for (const WarmerSlot& w : k.warmer) {
      if (w.patty) return slotDrag(k, w.pattyPos, k.burgerSlots[bun].pos, "warm patty to bun " + std::to_string(bun));
    }
    if (k.machinePattyReady)
      return slotDrag(k, k.machinePatty, k.burgerSlots[bun].pos, "machine patty to bun " + std::to_string(bun));
  }
  if (hotdog >= 0) {
    for (const WarmerSlot& w : k.warmer) {
      if (w.sausage)
        return slotDrag(k, w.sausagePos, k.hotdogSlots[hotdog].pos, "warm sausage to bun " + std::to_string(hotdog));
    }
    if (k.machineSausageReady)
      return slotDrag(k, k.machineSausage, k.hotdogSlots[hotdog].pos,
                      "machine sausage to bun " + std::to_string(hotdog));
  }
  return std::nullopt;
}

std::optional<Gesture> toppings(const KitchenView& k, const std::vector<const Seat*>& urgent, const Assignment& a) {
  // Only buns assigned to an order are topped; a spare one stays bare and so still fits any order.
  // One topping per call: an order for both gets its tomato first and its cabbage on a later call,
  // once slot.tomato is set.
  for (const Seat* s : urgent) {
    int b = a.burgerSlotOfSeat[s->index];
    if (s->wantsBurger && b >= 0 && k.burgerSlots[b].bun) {
      const BurgerSlot& slot = k.burgerSlots[b];
      Toppings want = burgerToppings(s->burgerCode);
      if (want.tomato && !slot.tomato && k.hasTomato)
        return slotDrag(k, k.tomatoPlate, slot.pos, "tomato to bun " + std::to_string(b));
      if (want.cabbage && !slot.cabbage && k.hasCabbage)
        return slotDrag(k, k.cabbagePlate, slot.pos, "lettuce to bun " + std::to_string(b));
    }
    int h = a.hotdogSlotOfSeat[s->index];
    if (s->wantsHotdog && h >= 0 && k.hotdogSlots[h].bun && s->hotdogCode == codes::kKetchup &&
        !k.hotdogSlots[h].ketchup && k.hasKetchup) {
      return slotDrag(k, k.ketchupBottle, k.hotdogSlots[h].pos, "ketchup to bun " + std::to_string(h));
    }
  }
  return std::nullopt;
}

// A burnt pan is not Empty, so hasFreePan does not count it until it has been cleared.
std::optional<Gesture> binBurnt(const KitchenView& k) {
  for (const Pan& p : k.pattyPans) {
    if (p.food == PanFood::Burnt)
      return straightDrag(k, p.pos, k.bin, "burnt patty " + std::to_string(p.index) + " to the bin");
  }
  for (const Pan& p : k.sausagePans) {
    if (p.food == PanFood::Burnt)
      return straightDrag(k, p.pos, k.bin, "burnt sausage " + std::to_string(p.index) + " to the bin");
  }
  return std::nullopt;
}

// Buns into empty slots: every slot when stocking ahead, else only the
// ones an order waits for.
std::optional<Gesture> stockBuns(const KitchenView& k, const Assignment& a, bool ahead) {
  for (const BurgerSlot& b : k.burgerSlots) {
    if (!b.bun && (ahead || a.burgerSlotTaken[b.index]))
      return Gesture::tap(k.bunTray, "bun to burger slot " + std::to_string(b.index));
  }
  // Hot dog buns are stocked only if hot dogs can be ordered and, while the trays are in use,
  // there is a sausage pan to cook on.
  bool hotdogs = k.hotdogsOrderable && (!k.sausagePans.empty() || !k.traysInUse);
  for (const HotdogSlot& h : k.hotdogSlots) {
    if (hotdogs && !h.bun && (ahead || a.hotdogSlotTaken[h.index])) {
      return Gesture::tap(k.hotdogBunTray, "bun to hot dog slot " + std::to_string(h.index));
    }
  }
  return std::nullopt;
}

int countFood(const std::vector<Pan>& pans, PanFood a, PanFood b) {
  return static_cast<int>(
      std::count_if(pans.begin(), pans.end(), [&](const Pan& p) { return p.food == a || p.food == b; }));
}

bool hasFreePan(const std::vector<Pan>& pans) {
  return std::any_of(pans.begin(), pans.end(), [](const Pan& p) { return p.food == PanFood::Empty; });
}

// Keep as much on the pans as the buns (and orders without a bun) will take.
std::optional<Gesture> cook(const KitchenView& k, const Assignment& a, bool ahead) {
  if (!k.traysInUse) return std::nullopt;
  // Demand is the orders without a slot plus the slots still lacking a patty; supply is what is
  // cooking, done or in the warmer. With 1 such order, 2 such slots and 2 patties, 3 > 2 asks for
  // one more if a pan is free. Burnt patties are not supply.
  int pattiesWanted = a.burgerWantsWithoutSlot;
  for (const BurgerSlot& b : k.burgerSlots) {
    if (!b.beef && (ahead || a.burgerSlotTaken[b.index])) ++pattiesWanted;
  }
  int patties =
      countFood(k.pattyPans, PanFood::Cooking, PanFood::Done) +
      static_cast<int>(std::count_if(k.warmer.begin(), k.warmer.end(), [](const WarmerSlot& w) { return w.patty; }));
  if (pattiesWanted > patties && hasFreePan(k.pattyPans)) return Gesture::tap(k.beefTray, "patty on a pan");

  if (!k.hotdogsOrderable) return std::nullopt;
  int sausagesWanted = a.hotdogWantsWithoutSlot;
  for (const HotdogSlot& h : k.hotdogSlots) {
    if (!h.sausage && (ahead || a.hotdogSlotTaken[h.index])) ++sausagesWanted;
  }
  int sausages =
      countFood(k.sausagePans, PanFood::Cooking, PanFood::Done) +
      static_cast<int>(std::count_if(k.warmer.begin(), k.warmer.end(), [](const WarmerSlot& w) { return w.sausage; }));
  if (sausagesWanted > sausages && hasFreePan(k.sausagePans)) return Gesture::tap(k.sausageTray, "sausage on a pan");
  return std::nullopt;
}

std::optional<Gesture> runFryer(const KitchenView& k, const std::vector<const Seat*>& urgent, bool ahead) {
  if (!k.fryerIdle || k.portions.empty()) return std::nullopt;
  bool anyEmpty = std::any_of(k.portions.begin(), k.portions.end(), [](const Outlet& p) { return !p.ready; });
  bool noneReady = std::none_of(k.portions.begin(), k.portions.end(), [](const Outlet& p) { return p.ready; });
  bool wanted = std::any_of(urgent.begin(), urgent.end(), [](const Seat* s) { return s->wantsFries; });
  // When stocking ahead, one empty portion is enough; otherwise the fryer waits until fries are
  // wanted and none stand ready. With one portion full and one empty, only ahead starts it.
  if ((ahead && anyEmpty) || (wanted && noneReady)) return Gesture::tap(k.chipsBasket, "fryer");
  return std::nullopt;
}

std::optional<Gesture> refillCupcakes(const KitchenView& k) {
  if (k.cupcakesOwned && k.refillShown && k.remainingCupcakes == 0 && k.coins >= 100) {
    return Gesture::tap(k.refillButton, "cupcake refill");
  }
  return std::nullopt;
}

// A finished burger or hot dog that no order can take, in the way of one
// that cannot find a slot.
std::optional<Gesture> binBlocking(const KitchenView& k, const std::vector<const Seat*>& urgent, const Assignment& a) {
  if (a.burgerWantsWithoutSlot > 0) {
    for (const BurgerSlot& b : k.burgerSlots) {
      // The topping test spares a bun with just a patty, which fits every burger order. In the
      // search below, orders that already have another slot count too, so the burger is kept while
      // any waiting seat could take it.
      if (b.bun && b.beef && !a.burgerSlotTaken[b.index] && (b.tomato || b.cabbage)) {
        bool someoneFits = std::any_of(urgent.begin(), urgent.end(), [&](const Seat* s) {
          return s->wantsBurger && fits(b, burgerToppings(s->burgerCode));
        });
        if (!someoneFits)
          return straightDrag(k, b.pos, k.bin, "unwanted burger " + std::to_string(b.index) + " to the bin");
      }
    }
  }
  if (a.hotdogWantsWithoutSlot > 0) {
    for (const HotdogSlot& h : k.hotdogSlots) {
      // No search for a fitting order is needed: a ketchup order without a slot would have claimed
      // this hot dog in assign, so the orders left over are plain.
      if (h.bun && h.sausage && h.ketchup && !a.hotdogSlotTaken[h.index]) {
        return straightDrag(k, h.pos, k.bin, "unwanted hot dog " + std::to_string(h.index) + " to the bin");
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// An unknown code falls to the default and is treated as a burger with no toppings.
Toppings burgerToppings(int code) {
  switch (code) {
    case codes::kTomato:
      return {true, false};
    case codes::kCabbage:
      return {false, true};
    case codes::kBoth:
      return {true, true};
    default:
      return {};
  }
}

std::optional<Gesture> plan(const KitchenView& k, const PlanOptions& options) {
  if (!k.valid || !k.touchOn) return std::nullopt;
  std::vector<const Seat*> urgent = byUrgency(k);
  Assignment a = assign(k, urgent);
  if (auto g = collectCoin(k)) return g;
  if (auto g = serve(k, urgent, a)) return g;
  if (auto g = fill(k, urgent, a, options.ahead)) return g;
  if (auto g = toppings(k, urgent, a)) return g;
  if (auto g = binBurnt(k)) return g;
  if (auto g = stockBuns(k, a, options.ahead)) return g;
  if (auto g = cook(k, a, options.ahead)) return g;
  if (auto g = runFryer(k, urgent, options.ahead)) return g;
  if (auto g = refillCupcakes(k)) return g;
  if (auto g = binBlocking(k, urgent, a)) return g;
  return std::nullopt;
}

}  // namespace fryvale::advisor
