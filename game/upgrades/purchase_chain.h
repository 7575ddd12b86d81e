#pragma once
// The purchase chain of a catalogue row: which step applies to the stored
// state, what it costs, and the keys it writes. Nothing here flushes: a
// purchase commits all of its writes together.
#include <optional>

#include "game/upgrades/upgrade_catalogue.h"

namespace fryvale::upgrades {

struct PurchaseStep {
  int price = 0;
  bool last = false;    // the row is at its highest level afterwards
  bool setsFlag = false;  // the step buys the item (its flag), not a level
  int newLevel = 0;     // the level the step writes, when it writes one
};

// The one step whose condition holds for the stored state, if any: stored
// levels outside their ranges match no step.
std::optional<PurchaseStep> applicableStep(const CatalogueRow& row, ItemState item);

// Writes the step's item key, then the key that follows its level.
void writeStepKeys(const CatalogueRow& row, const PurchaseStep& step);

// The first purchase of a row with a partner raises the partner from 0 to 1
// as its own first step would, without its price. True when it did.
bool raisePartner(const CatalogueRow& row, const PurchaseStep& step);

}  // namespace fryvale::upgrades
