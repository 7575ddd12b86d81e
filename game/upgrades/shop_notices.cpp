// The shop's answers beyond its rules: a BUY the balance cannot pay says so
// (a notice, a shake of the price, a soft error sound) and the selected row
// says how much of its item is owned, so the next step's picture is not taken
// for what was bought. Nothing of it writes to the store.
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/player_aids.h"
#include "game/upgrades/kitchen_upgrade.h"

namespace fryvale {
namespace {

constexpr const char* kNoticeFont = "BRLNSB_0.TTF";
constexpr const char* kNotEnoughCoins = "NOT ENOUGH COINS";
constexpr const char* kErrorSound = "not_enough.wav";
constexpr float kNoticeSeconds = 1.5f;
constexpr float kNoticeSize = 28;
constexpr float kOwnedSize = 20;
// Under the BUY button, and between the item's title and its picture.
constexpr engine::Vec2 kNoticePlace{730, 208};
constexpr engine::Vec2 kOwnedPlace{730, 547};
constexpr int kNoticeZOrder = 10;
constexpr engine::Color4B kNoticeColour{230, 50, 40, 255};
constexpr engine::Color4B kOwnedColour{255, 214, 107, 255};
// Dark, to stand out on the detail panel's light and brown parts alike.
constexpr engine::Color4B kOutlineColour{74, 42, 24, 255};
// The price shakes sideways and comes back to its place.
constexpr float kShakeStep = 0.05f;
constexpr float kShakeWidth = 8;

engine::Label* noticeLabel(const char* text, float size, engine::Vec2 designPlace, engine::Color4B colour) {
  auto* l = engine::Label::create(text, kNoticeFont, size, engine::TextAlign::Center);
  l->setPosition(designPoint(designPlace.x, designPlace.y));
  l->setScale(fryvale::scaleX, fryvale::scaleY);
  l->setTextColor(colour);
  l->enableOutline(kOutlineColour, 2);
  return l;
}

int ownedSteps(const upgrades::CatalogueRow& row, upgrades::ItemState item) {
  switch (row.chain) {
    case upgrades::Chain::Owned:
    case upgrades::Chain::FromZero:
      return item.level;
    case upgrades::Chain::Flagged:
      return item.bought ? item.level : 0;
    case upgrades::Chain::BoughtOnce:
      return item.bought ? 1 : 0;
  }
  return 0;
}

int allSteps(const upgrades::CatalogueRow& row) { return row.chain == upgrades::Chain::BoughtOnce ? 1 : row.highest; }

}  // namespace

void KitchenUpgrade::buildNotices() {
  if (!playerAids().notices) return;
  shopNoticeLabel = noticeLabel(kNotEnoughCoins, kNoticeSize, kNoticePlace, kNoticeColour);
  shopNoticeLabel->setVisible(false);
  addChild(shopNoticeLabel, kNoticeZOrder);
  shopOwnedLabel = noticeLabel("", kOwnedSize, kOwnedPlace, kOwnedColour);
  addChild(shopOwnedLabel, kNoticeZOrder);
}

void KitchenUpgrade::showOwned(int r) {
  if (shopOwnedLabel == nullptr) return;
  const upgrades::CatalogueRow& row = upgrades::catalogueRow(r);
  shopOwnedLabel->setString(engine::format("OWNED %d OF %d", ownedSteps(row, upgrades::readItem(row)), allSteps(row)));
}

void KitchenUpgrade::answerUnpaidPurchase(int r) {
  if (shopNoticeLabel == nullptr) return;
  // At once, with the press; a second press starts the time again.
  shopNoticeLabel->stopAllActions();
  shopNoticeLabel->setVisible(true);
  shopNoticeLabel->runAction(engine::Sequence::create(engine::DelayTime::create(kNoticeSeconds), engine::Hide::create()));
  engine::Label* price = priceText[r];
  if (price->numberOfRunningActions() == 0) {
    const engine::Vec2 home = price->position();
    const engine::Vec2 side{kShakeWidth * fryvale::scaleX, 0};
    price->runAction(engine::Sequence::create(
        engine::MoveTo::create(kShakeStep, home + side), engine::MoveTo::create(kShakeStep, home + side * -1),
        engine::MoveTo::create(kShakeStep, home + side * 0.5f), engine::MoveTo::create(kShakeStep, home)));
  }
  engine::Director::instance().audio().playEffect(kErrorSound, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace fryvale
