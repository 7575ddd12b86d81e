#pragma once
// The campaign's shopping between levels, through the shop's own buttons:
// it buys the purchases of kShopPlan in turn as long as the balance allows;
// when the next one costs more than the balance it stops and saves up.
#include <string>
#include <vector>

#include "game/upgrades/upgrade_catalogue.h"

namespace fryvale::campaign {

class ScreenPilot;

// Purchases, most wanted first: each entry is the next step of that shop
// row, its k-th appearance the row's k-th step. First what lets the kitchen
// serve more at once (pans, cola outlets, hot dogs, slots, the deep fryer,
// the warmer, fries portions); then every other step row by row: toppings,
// cupcakes, the better pictures and the fry machine.
inline constexpr int kShopPlan[] = {2, 0, 6, 4, 2, 14, 7, 7, 6, 0, 10, 15, 2, 4, 15, 6, 7, 10};
inline constexpr int kShopRows = upgrades::kRows;

struct Purchase {
  int row = 0;
  std::string title;
  int price = 0;
};

// On the running shop screen: buys as above. The purchases made, or an
// error in *error (a press that did not buy, a row that cannot be reached).
std::vector<Purchase> shopGreedily(ScreenPilot& pilot, std::string* error);

// The help text's description of the order.
std::string shopOrderHelp();

}  // namespace fryvale::campaign
