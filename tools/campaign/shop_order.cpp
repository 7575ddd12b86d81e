/*
 * Decides which shop row to buy next and buys it by tapping the shop's own buttons. Each round of
 * shopGreedily() takes a fresh snapshot, lets nextRow() compare the plan with what the save says
 * is bought, brings the row's page and the row itself up, and presses buy. The balance in the save
 * store then tells whether the purchase went through. A round either buys one step or ends the
 * shopping, so the loop stops when nothing is left, the next step is too dear or a press fails.
 */
#include "tools/campaign/shop_order.h"

#include <charconv>

#include "engine/director.h"
#include "engine/save_store.h"
#include "game/app/save_keys.h"
#include "game/upgrades/kitchen_upgrade.h"
#include "game/upgrades/upgrade_catalogue.h"
#include "tools/campaign/screen_pilot.h"

namespace fryvale::campaign {
namespace {

// A selected row's buy button does not answer for 0.5 s; a tab press takes 0.2 s.
constexpr double kSettle = 0.6;

// A missing field, index or text member gives "", which shownPrice() in turn reads as no price.
std::string textOf(const autoplay::FieldSnapshot& f, const char* name, size_t i) {
  const autoplay::FieldValue* v = f.find(name);
  const autoplay::FieldValue* item = v != nullptr ? v->at(i) : nullptr;
  const autoplay::FieldValue* text = item != nullptr ? item->member("text") : nullptr;
  return text != nullptr ? text->text : "";
}

// The price the row shows for its next step; -1 at its highest level.
int shownPrice(const std::string& text) {
  int price = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), price);
  // The whole text must be a number: "120" gives 120, while "120x" and an empty text give -1.
  return ec == std::errc() && end == text.data() + text.size() ? price : -1;
}

int balance() { return engine::Director::instance().store().getInt(keys::globleCoin); }

// How many steps of a row the save has bought: its level above the first
// one, or its flag and then its level.
int stepsBought(int row) {
  const upgrades::CatalogueRow& item = upgrades::catalogueRow(row);
  const upgrades::ItemState state = upgrades::readItem(item);
  if (item.flagKey != nullptr && !state.bought) return 0;
  if (item.levelKey == nullptr) return 1;
  const int first = item.chain == upgrades::Chain::FromZero ? 0 : 1;  // the level before any purchase
  // A row with a flag that starts from level 0 and stands at level 2 has 2 - 0 + 1 = 3 steps; one
  // without a flag, still at its first level 1, has 0.
  return state.level - first + (item.flagKey != nullptr ? 1 : 0);
}

// The plan, then every row four times over (no row has more steps).
std::vector<int> wholePlan() {
  std::vector<int> plan(std::begin(kShopPlan), std::end(kShopPlan));
  for (int row = 0; row < kShopRows; ++row) plan.insert(plan.end(), 4, row);
  return plan;
}

// The row whose step comes next, -1 when everything is bought.
int nextRow(const autoplay::FieldSnapshot& shop) {
  static const std::vector<int> plan = wholePlan();
  int seen[kShopRows] = {};
  for (int row : plan) {
    // The k-th mention of a row asks for its k-th step. With one step of row 2 bought, its first
    // mention is passed over and its second returns it, unless a row in between is due earlier.
    int step = ++seen[row];
    // The plan mentions rows more often than they have steps, so a row that shows no price is
    // passed over too.
    if (stepsBought(row) < step && shownPrice(textOf(shop, "priceText", row)) >= 0) return row;
  }
  return -1;
}

const std::vector<std::string> kShopFields = {"pageTab", "listButton", "listTitle", "buyButton", "priceText"};

}  // namespace

std::vector<Purchase> shopGreedily(ScreenPilot& pilot, std::string* error) {
  std::vector<Purchase> bought;
  for (;;) {
    autoplay::FieldSnapshot shop = pilot.look(kShopFields);
    int row = nextRow(shop);
    if (row < 0) return bought;
    int price = shownPrice(textOf(shop, "priceText", row));
    // Stops here instead of trying a cheaper row further down, which would spend the coins being
    // saved.
    if (price > balance()) return bought;

    int page = row / upgrades::kRowsPerPage;
    if (shop.node("pageTab", page).opacity == KitchenUpgrade::kOtherTab) {
      pilot.tap(shop.node("pageTab", page).pos);
      pilot.wait(kSettle);
      // The old snapshot still holds the state from before the tap, so the fields are read again;
      // the same goes for selecting the row below.
      shop = pilot.look(kShopFields);
    }
    if (shop.node("listButton", row).opacity == KitchenUpgrade::kSelectable) {
      pilot.tap(shop.node("listButton", row).pos);
      pilot.wait(kSettle);
      shop = pilot.look(kShopFields);
    }
    autoplay::NodeState buy = shop.node("buyButton", row);
    if (buy.opacity != KitchenUpgrade::kShown) {
      if (error) *error = "shop: the buy button of row " + std::to_string(row) + " is not shown after selecting it";
      return bought;
    }
    int before = balance();
    pilot.tap(buy.pos);
    // Exactly the shown price must be gone: 500 coins and a price of 120 have to leave 380. On a
    // mismatch the earlier purchases are still returned, next to the error.
    if (balance() != before - price) {
      if (error) {
        *error = "shop: buying " + textOf(shop, "listTitle", row) + " for " + std::to_string(price) +
                 " changed the balance from " + std::to_string(before) + " to " + std::to_string(balance());
      }
      return bought;
    }
    bought.push_back({row, textOf(shop, "listTitle", row), price});
    // Lets the shop settle before the next round looks at its buttons and prices.
    pilot.wait(kSettle);
  }
}

std::string shopOrderHelp() {
  return "Between levels it opens the shop from the level select and, through the shop's buttons, buys\n"
         "the purchases of this list in turn, as long as the balance allows; when the next one costs more,\n"
         "it saves up for it. An item named k times stands for its first k steps; a step already bought\n"
         "(the hot-dog pair gives each other's first one) is passed over:\n"
         "  BURGER FRY PAN, COLA DISPENSER, HOT DOG GRILL PAN, HAMBURGER TABLETOP, BURGER FRY PAN,\n"
         "  DEEP FRYER, HOT DOG TABLETOP, HOT DOG TABLETOP, HOT DOG GRILL PAN, COLA DISPENSER,\n"
         "  FOOD WARMER, FRENCH FRIES, BURGER FRY PAN, HAMBURGER TABLETOP, FRENCH FRIES,\n"
         "  HOT DOG GRILL PAN, HOT DOG TABLETOP, FOOD WARMER;\n"
         "then every remaining step, item by item in the shop's order (COLA DISPENSER ... FRY MACHINE).\n";
}

}  // namespace fryvale::campaign
