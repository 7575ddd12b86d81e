#include "tools/campaign/shop_order.h"

#include <charconv>

#include "engine/director.h"
#include "engine/save_store.h"
#include "game/app/save_keys.h"
#include "tools/campaign/screen_pilot.h"

namespace fryvale::campaign {
namespace {

constexpr int kRowsPerPage = 6;
// A selected row's buy button does not answer for 0.5 s; a tab press takes 0.2 s.
constexpr double kSettle = 0.6;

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
  return ec == std::errc() && end == text.data() + text.size() ? price : -1;
}

int balance() { return engine::Director::instance().store().getInt(keys::globleCoin); }

const std::vector<std::string> kShopFields = {"pageTab", "listButton", "listTitle", "buyButton", "priceText"};

}  // namespace

std::vector<Purchase> shopGreedily(ScreenPilot& pilot, std::string* error) {
  std::vector<Purchase> bought;
  for (;;) {
    autoplay::FieldSnapshot shop = pilot.look(kShopFields);
    int row = -1, price = -1;
    for (int r : kShopOrder) {
      price = shownPrice(textOf(shop, "priceText", r));
      if (price >= 0) {
        row = r;
        break;
      }
    }
    if (row < 0 || price > balance()) return bought;

    int page = row / kRowsPerPage;
    if (shop.node("pageTab", page).opacity == 255) {
      pilot.tap(shop.node("pageTab", page).pos);
      pilot.wait(kSettle);
      shop = pilot.look(kShopFields);
    }
    if (shop.node("listButton", row).opacity == 255) {
      pilot.tap(shop.node("listButton", row).pos);
      pilot.wait(kSettle);
      shop = pilot.look(kShopFields);
    }
    autoplay::NodeState buy = shop.node("buyButton", row);
    if (buy.opacity != 255) {
      if (error) *error = "shop: the buy button of row " + std::to_string(row) + " is not shown after selecting it";
      return bought;
    }
    int before = balance();
    pilot.tap(buy.pos);
    if (balance() != before - price) {
      if (error) {
        *error = "shop: buying " + textOf(shop, "listTitle", row) + " for " + std::to_string(price) + " changed the balance from " +
                 std::to_string(before) + " to " + std::to_string(balance());
      }
      return bought;
    }
    bought.push_back({row, textOf(shop, "listTitle", row), price});
    pilot.wait(kSettle);
  }
}

std::string shopOrderHelp() {
  return "Between levels it opens the shop from the level select and buys, through the shop's buttons, the\n"
         "next step of the first item in this list that is not at its highest level, as long as the balance\n"
         "allows; when that step costs more, it saves up for it:\n"
         "  HAMBURGER TABLETOP, BURGER FRY PAN, HOT DOG GRILL PAN, HOT DOG TABLETOP, COLA DISPENSER,\n"
         "  DEEP FRYER, FRENCH FRIES, FOOD WARMER, TOMATOES, LETTUCE LEAVES, KETCHUP, CUPCAKES, COLA,\n"
         "  BURGER PATTIES, HAMBURGER BUNS, HOT DOG BUNS, SAUSAGES, FRY MACHINE.\n";
}

}  // namespace fryvale::campaign
