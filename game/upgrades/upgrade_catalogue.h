#pragma once
// The shop's eighteen items as one table of data. Price texts, picture
// numbers and the purchase chains are computed from it and from the stored
// levels, so no row has code of its own.
#include <string>

namespace fryvale::upgrades {

inline constexpr int kRows = 18;
inline constexpr int kRowsPerPage = 6;
inline constexpr int kPages = kRows / kRowsPerPage;

// How an item's levels run.
enum class Chain {
  Owned,       // owned from the start: level 1 up to the highest
  FromZero,    // 0 means not bought: level 0 up to the highest
  Flagged,     // bought first (a flag), then upgraded from level 1 to 3
  BoughtOnce,  // the fry machine: a flag, no levels
};

// Which picture number a row shows for its next purchase (L its level).
enum class PictureRule {
  Level,         // L, and L - 1 at the highest level
  LevelPlusOne,  // L + 1, and L at the highest level
  Flagged,       // L while not bought, L + 1 once bought, L at the highest level
  Fixed,         // always the same picture
};

// A key that follows a row's level (a picture set of the kitchen): written
// from the step that reaches level `fromLevel` on, as max(1, level + offset).
struct DerivedKey {
  const char* key = nullptr;
  int fromLevel = 0;
  int offset = 0;
};

struct CatalogueRow {
  const char* title;
  Chain chain;
  const char* levelKey;  // null for the fry machine
  const char* flagKey;   // null for items owned from the start or counted from zero
  int highest;           // the last level
  int priceUnit;         // coins per step of the price formula
  PictureRule pictureRule;
  const char* picturePattern;  // "%d" is the picture number
  DerivedKey derived;
  int partnerRow;       // hot dogs come as a pair: -1 for the others
  bool restocksStand;   // upgrading the cupcakes fills the stand again
};

const CatalogueRow& catalogueRow(int row);

// The stored state of a row's item.
struct ItemState {
  int level = 0;
  bool bought = false;  // the flag, for rows that have one
};
ItemState readItem(const CatalogueRow& row);

bool atHighestLevel(const CatalogueRow& row, ItemState item);
std::string priceText(const CatalogueRow& row, ItemState item);
std::string pictureName(const CatalogueRow& row, ItemState item);

inline constexpr const char* kNoMoreUpdate = "No More Update";

}  // namespace fryvale::upgrades
