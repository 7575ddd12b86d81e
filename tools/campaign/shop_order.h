#pragma once
// The campaign's shopping between levels, through the shop's own buttons:
// it buys the next step of the first item in kShopOrder that is not at its
// highest level, as often as the balance allows; when that step costs more
// than the balance it stops and saves up for it.
#include <string>
#include <vector>

namespace fryvale::campaign {

class ScreenPilot;

// Shop rows, most wanted first: more burger slots and pans, hot dogs, more
// cola outlets, the deep fryer and its portions, the warmer, the toppings,
// cupcakes, then the better pictures, and the fry machine last.
inline constexpr int kShopOrder[] = {4, 2, 6, 7, 0, 14, 15, 10, 13, 12, 11, 16, 1, 3, 5, 8, 9, 17};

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
