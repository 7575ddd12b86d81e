/*
 * Turns a row of constant data and the stored state of its item into the price text and picture
 * name the shop shows. A caller looks up the row, takes a snapshot with readItem and hands both to
 * the other functions, which work from these arguments alone. Only readItem touches the store, and
 * it only reads, so after a purchase the state has to be read again before new texts are made.
 */
#include "game/upgrades/upgrade_catalogue.h"

#include <cstdint>

#include "engine/contract.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/save_keys.h"

namespace fryvale::upgrades {
namespace {

using namespace fryvale::keys;

// The null key marks a row whose level no other key follows.
constexpr DerivedKey kNone{};
// The pans and the warmer share their picture sets: 1 up to level 2, then one per level.
constexpr DerivedKey panSet(const char* key, int fromLevel) { return DerivedKey{key, fromLevel, -1}; }

// A row's position is its number: the partner fields 6 and 7 point at each other by it, and pages
// are cut from it in sixes. A missing row would still compile, as an entry with a null title. For
// the burger pan's derived key, levels 2, 3 and 4 give 1, 2 and 3.
constexpr CatalogueRow kCatalogue[kRows] = {
    {"COLA DISPENSER", Chain::Owned, globleSodaMachine, nullptr, 3, 1000, PictureRule::Level,
     "upgrade_coke_machine_%d.png", kNone, -1, false},
    {"COLA", Chain::Owned, globleSoda, nullptr, 3, 750, PictureRule::Level, "upgrade_coke_glass_%d.png", kNone, -1, false},
    {"BURGER FRY PAN", Chain::Owned, globleBurgerBurn, nullptr, 4, 1000, PictureRule::Level,
     "upgrade_burger_pan_%d.png", panSet(globleBurgerPan, 2), -1, false},
    {"BURGER PATTIES", Chain::Owned, globleBeef, nullptr, 3, 750, PictureRule::Level, "upgrade_beef_tray_%d.png",
     kNone, -1, false},
    {"HAMBURGER TABLETOP", Chain::Owned, globleBurgerLock, nullptr, 3, 1000, PictureRule::Level,
     "upgrade_paper_burger_%d.png", kNone, -1, false},
    {"HAMBURGER BUNS", Chain::Owned, globleBurgerUpgrade, nullptr, 3, 1000, PictureRule::Level,
     "upgrade_burger_on_tray_%d.png", kNone, -1, false},
    {"HOT DOG GRILL PAN", Chain::FromZero, globleHotdogBurn, nullptr, 4, 1000, PictureRule::Level,
     "upgrade_hotdog_pan_%d.png", panSet(globleHotdogPan, 1), 7, false},
    {"HOT DOG TABLETOP", Chain::FromZero, globleHotdogLock, nullptr, 3, 1000, PictureRule::LevelPlusOne,
     "upgrade_paper_hotdog_%d.png", kNone, 6, false},
    {"HOT DOG BUNS", Chain::Owned, globleHotdogUpgrade, nullptr, 3, 1000, PictureRule::Level,
     "upgrade_hotdog_on_tray_%d.png", kNone, -1, false},
    {"SAUSAGES", Chain::Owned, globleSausage, nullptr, 3, 750, PictureRule::Level, "upgrade_sausage_tray_%d.png",
     kNone, -1, false},
    {"FOOD WARMER", Chain::FromZero, globleWarmerBurn, nullptr, 4, 1000, PictureRule::Level, "upgrade_warmer_%d.png",
     panSet(globleWarmer, 2), -1, false},
    {"KETCHUP", Chain::Flagged, globleSos, globleFlagSos, 3, 1000, PictureRule::Flagged,
     "upgrade_tomato_sos_bottle_%d.png", kNone, -1, false},
    {"LETTUCE LEAVES", Chain::Flagged, globleCabage, globleFlagCabage, 3, 1000, PictureRule::Flagged,
     "upgrade_cobi_on_plate_%d.png", kNone, -1, false},
    {"TOMATOES", Chain::Flagged, globleTomatoo, globleFlagTomatoo, 3, 1000, PictureRule::Flagged,
     "upgrade_tomato_on_plate_%d.png", kNone, -1, false},
    {"DEEP FRYER", Chain::Flagged, globleChipsMachine, globleFlagChips, 3, 1500, PictureRule::Flagged,
     "upgrade_chips_machine_%d.png", kNone, -1, false},
    // The fries portions' pictures are always the fries level itself.
    {"FRENCH FRIES", Chain::Owned, globleChips, nullptr, 3, 1000, PictureRule::Level, "upgrade_chips_%d.png",
     DerivedKey{globleChipsUpgrade, 2, 0}, -1, false},
    {"CUPCAKES", Chain::Flagged, globleCupcake, globleFlagCupcake, 3, 1000, PictureRule::Flagged,
     "upgrade_cup_cake_%d.png", kNone, -1, true},
    {"FRY MACHINE", Chain::BoughtOnce, nullptr, globleFlagFryMachine, 1, 5000, PictureRule::Fixed,
     "upgrade_fry_machine.png", kNone, -1, false},
};

// Numbers and prices are worked in 64 bits: a save may hold any level, and
// the formulas of an absurd one must not wrap round. No step buys it.
int64_t pictureNumber(const CatalogueRow& row, ItemState item) {
  // No purchase follows the highest level, so the last picture stays: COLA shows 1, 2, 2 for
  // levels 1 to 3, and HOT DOG TABLETOP shows 1, 2, 3, 3 for levels 0 to 3.
  bool highest = atHighestLevel(row, item);
  const int64_t level = item.level;
  switch (row.pictureRule) {
    case PictureRule::Level: return highest ? level - 1 : level;
    case PictureRule::LevelPlusOne: return highest ? level : level + 1;
    case PictureRule::Flagged: return highest || !item.bought ? level : level + 1;
    case PictureRule::Fixed: break;
  }
  // pictureName returns before calling this for a Fixed row, so the 0 gets into no file name.
  return 0;
}

// The cast matches %lld on platforms where int64_t is a plain long.
std::string wholeNumber(int64_t n) { return engine::format("%lld", static_cast<long long>(n)); }

}  // namespace

const CatalogueRow& catalogueRow(int row) {
  // A partnerRow of -1 would also end up at the first row, so check it before looking up a
  // partner.
  if (!engine::contractHolds(row >= 0 && row < kRows, "catalogue row %d out of range; the first row stands in", row)) {
    return kCatalogue[0];
  }
  return kCatalogue[row];
}

// A null key leaves its default, so bought stays false for rows without a flag, even for items
// owned from the start. The level is passed on as stored, without a range check.
ItemState readItem(const CatalogueRow& row) {
  auto& store = engine::Director::instance().store();
  ItemState item;
  if (row.levelKey != nullptr) item.level = store.getInt(row.levelKey);
  if (row.flagKey != nullptr) item.bought = store.getBool(row.flagKey);
  return item;
}

bool atHighestLevel(const CatalogueRow& row, ItemState item) {
  // The fry machine has no level key, so its level stays 0 and would never equal its highest of 1.
  if (row.chain == Chain::BoughtOnce) return item.bought;
  return item.level == row.highest;
}

// COLA costs 750 at level 1 and 1500 at level 2; HOT DOG GRILL PAN costs 1000 at level 0; KETCHUP
// at level 1 costs 1000 before it is bought and 2000 after. The highest level is not treated
// apart. purchase charges the step's own price, so the two must agree.
std::string priceText(const CatalogueRow& row, ItemState item) {
  const int64_t unit = row.priceUnit, level = item.level;
  switch (row.chain) {
    case Chain::Owned: return wholeNumber(unit * level);
    case Chain::FromZero: return wholeNumber(unit * (level + 1));
    case Chain::Flagged: return wholeNumber(unit * (item.bought ? level + 1 : level));
    case Chain::BoughtOnce: break;
  }
  return wholeNumber(unit);
}

std::string pictureName(const CatalogueRow& row, ItemState item) {
  if (row.pictureRule == PictureRule::Fixed) return row.picturePattern;
  std::string pattern = row.picturePattern;
  const size_t at = pattern.find("%d");
  if (at == std::string::npos) return pattern;
  // The 2 is the length of "%d". A changed rule or pattern yields other file names, and the asset
  // completeness test lists those by hand.
  return pattern.replace(at, 2, wholeNumber(pictureNumber(row, item)));
}

}  // namespace fryvale::upgrades
