/*
 * Turns a catalogue row and its stored state into the next purchase, then writes that purchase to
 * the save store. The step from applicableStep is the input of both writeStepKeys and
 * raisePartner. Choosing a step works only on the values passed in; the two writers are what touch
 * the store.
 */
#include "game/upgrades/purchase_chain.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/save_store.h"

namespace fryvale::upgrades {

std::optional<PurchaseStep> applicableStep(const CatalogueRow& row, ItemState item) {
  PurchaseStep step;
  switch (row.chain) {
    case Chain::Owned:
      if (item.level < 1 || item.level >= row.highest) return std::nullopt;
      step.price = row.priceUnit * item.level;
      step.newLevel = item.level + 1;
      break;
    case Chain::FromZero:
      if (item.level < 0 || item.level >= row.highest) return std::nullopt;
      step.price = row.priceUnit * (item.level + 1);
      step.newLevel = item.level + 1;
      break;
    case Chain::Flagged:
      if (!item.bought) {
        step.price = row.priceUnit;
        step.setsFlag = true;
        return step;
      }
      if (item.level < 1 || item.level >= row.highest) return std::nullopt;
      step.price = row.priceUnit * (item.level + 1);
      step.newLevel = item.level + 1;
      break;
    case Chain::BoughtOnce:
      if (item.bought) return std::nullopt;
      step.price = row.priceUnit;
      step.setsFlag = true;
      step.last = true;
      return step;
  }
  // Flag steps have returned by now, so newLevel is set: level 2 of 3 gives newLevel 3, and last
  // becomes true.
  step.last = step.newLevel == row.highest;
  return step;
}

void writeStepKeys(const CatalogueRow& row, const PurchaseStep& step) {
  auto& store = engine::Director::instance().store();
  if (step.setsFlag) {
    store.setBool(row.flagKey, true);
    return;
  }
  store.setInt(row.levelKey, step.newLevel);
  if (row.derived.key != nullptr && step.newLevel >= row.derived.fromLevel) {
    // Level 1 with offset -1 would give 0; max keeps the stored set at 1.
    store.setInt(row.derived.key, std::max(1, step.newLevel + row.derived.offset));
  }
}

bool raisePartner(const CatalogueRow& row, const PurchaseStep& step) {
  if (row.partnerRow < 0 || step.newLevel != 1) return false;
  const CatalogueRow& partner = catalogueRow(row.partnerRow);
  // A partner already bought keeps its level instead of falling back to 1.
  if (readItem(partner).level != 0) return false;
  writeStepKeys(partner, PurchaseStep{0, false, false, 1});
  return true;
}

}  // namespace fryvale::upgrades
