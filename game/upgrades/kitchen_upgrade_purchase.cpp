// Buying the next step of a row. Every key of a purchase is written in its
// order and committed with one flush at the end, so a purchase is saved
// whole or not at all: never an upgrade without its price paid, nor the
// price without the upgrade.
#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/app/int_range.h"
#include "game/app/save_keys.h"
#include "game/upgrades/kitchen_upgrade.h"
#include "game/upgrades/purchase_chain.h"

namespace fryvale {

void KitchenUpgrade::purchase(int r) {
  auto& store = engine::Director::instance().store();
  clickedSound();
  buyButton[r]->runAction(
      engine::Sequence::create(buttonPress(fryvale::scaleX, fryvale::scaleY), engine::DelayTime::create(1)));

  const upgrades::CatalogueRow& row = upgrades::catalogueRow(r);
  std::optional<upgrades::PurchaseStep> step = upgrades::applicableStep(row, upgrades::readItem(row));
  if (!step) return;
  if (store.getInt(keys::globleCoin) < step->price) {
    answerUnpaidPurchase(r);
    return;
  }

  upgrades::writeStepKeys(row, *step);
  bool partnerRaised = !step->last && upgrades::raisePartner(row, *step);
  int balance = saturatingAdd(store.getInt(keys::globleCoin), -step->price);
  store.setInt(keys::globleCoin, balance);
  // Upgraded cupcakes come with a full stand; buying the first ones does not.
  if (row.restocksStand && !step->setsFlag) store.setInt(keys::globleRemainCupcake, 11);

  coinLabel->setString(engine::format("%d", balance));
  if (partnerRaised) showNextPurchase(row.partnerRow);
  if (!step->last) {
    showNextPurchase(r);
  } else {
    showNoMoreUpdate(r);
    buyButton[r]->setPosition(kParkingPoint);
    if (row.chain == upgrades::Chain::BoughtOnce) {
      // A new fry machine starts switched on.
      machineSwitch->setPosition(designPoint(834, 350));
      flipMachineSwitch();
    }
  }
  store.flush();
  showOwned(r);
}

}  // namespace fryvale
