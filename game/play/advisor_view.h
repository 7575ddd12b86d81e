#pragma once
// What a player sees of a running level: the play area's sprites and the
// kitchen's upgrade levels in the save store, sorted into seats, slots, pans
// and outlets. Built afresh for every decision; it changes nothing.
#include <array>
#include <vector>

#include "engine/math.h"
#include "game/play/station_states.h"

namespace fryvale {
class PlayArea;
}

namespace fryvale::advisor {

// Order codes carried in the opacity of a burger or hot dog and its icon.
namespace codes = fryvale::orders;

// Food on a pan, by its opacity.
enum class PanFood { Empty, Cooking, Done, Burnt };

struct Seat {
  int index = 0;
  float patience = 0;
  bool ordering = false;  // an order is shown and not yet complete
  // An item is wanted while its icon is shown; cola, fries and cupcake can
  // be served only once the icon has popped in completely.
  bool wantsBurger = false, wantsHotdog = false;
  bool wantsCola = false, wantsFries = false, wantsCupcake = false;
  bool colaReady = false, friesReady = false, cupcakeReady = false;
  int burgerCode = 0, hotdogCode = 0;
  engine::Vec2 burgerIcon, hotdogIcon, colaIcon, friesIcon, cupcakeIcon;
  std::array<bool, 2> coinLying{};
  std::array<engine::Vec2, 2> coin{};
};

struct BurgerSlot {
  int index = 0;
  bool bun = false, beef = false, tomato = false, cabbage = false;
  int code = 0;
  engine::Vec2 pos;
};

struct HotdogSlot {
  int index = 0;
  bool bun = false, sausage = false, ketchup = false;
  int code = 0;
  engine::Vec2 pos;
};

struct Pan {
  int index = 0;
  PanFood food = PanFood::Empty;
  engine::Vec2 pos;
};

struct WarmerSlot {
  int index = 0;
  bool patty = false, sausage = false;
  engine::Vec2 pos, pattyPos, sausagePos;
};

struct Outlet {  // a cola glass or a fries portion
  int index = 0;
  bool ready = false;
  engine::Vec2 pos;
};

struct KitchenView {
  bool valid = false;  // false when the running screen is no play area
  bool touchOn = false;
  int level = 0;
  float scaleX = 1, scaleY = 1;
  double timeLeft = 0;

  std::array<Seat, 4> seats{};
  std::vector<BurgerSlot> burgerSlots;
  std::vector<HotdogSlot> hotdogSlots;
  std::vector<Pan> pattyPans, sausagePans;
  std::vector<WarmerSlot> warmer;
  std::vector<Outlet> glasses, portions;
  std::vector<engine::Vec2> cupcakes;  // the ones on the stand

  bool hasTomato = false, hasCabbage = false, hasKetchup = false;
  bool hotdogsOrderable = false, friesOwned = false, cupcakesOwned = false;
  engine::Vec2 tomatoPlate, cabbagePlate, ketchupBottle;
  engine::Vec2 bunTray, beefTray, hotdogBunTray, sausageTray, chipsBasket, bin;
  bool traysInUse = true;  // the fry machine parks the raw trays and pans
  bool fryerIdle = false;
  bool machinePattyReady = false, machineSausageReady = false;
  engine::Vec2 machinePatty, machineSausage;
  bool refillShown = false;
  engine::Vec2 refillButton;
  int remainingCupcakes = 0;
  int coins = 0;
};

KitchenView readKitchen(const PlayArea& area);

}  // namespace fryvale::advisor
