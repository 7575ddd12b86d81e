/*
 * Builds the upgrade shop and keeps its rows in step with the save. All rows are created at once,
 * their details stacked in the same spot at opacity 0, so that choosing a row only has to reveal
 * them. Titles come from the catalogue, while prices and pictures also depend on the item state
 * read from the store. A buy button at the parking point marks an item with nothing left to buy;
 * init relies on this, so the rows must be built before that check and before the first selection.
 */
#include "game/upgrades/kitchen_upgrade.h"

#include "engine/director.h"
#include "engine/inspector.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/clicked_sound.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/app/screen_making.h"

namespace fryvale {
namespace {

const engine::Color4B kWhite{255, 255, 255, 255};

// Takes design coordinates and stretches the picture by the window's two scales. The caller still
// has to add the sprite to the layer.
engine::Sprite* shopSprite(const std::string& pictureName, float x, float y) {
  auto* s = engine::Sprite::create(pictureName);
  s->setPosition(designPoint(x, y));
  s->setScale(fryvale::scaleX, fryvale::scaleY);
  return s;
}

// Labels start at opacity 0, so a new one stays unseen until its row or page is shown.
engine::Label* rowLabel(const std::string& text, float fontSize, float x, float y) {
  auto* l = engine::Label::create(text, "BRLNSB_0.TTF", fontSize, engine::TextAlign::Center);
  l->setPosition(designPoint(x, y));
  l->setScale(fryvale::scaleX, fryvale::scaleY);
  l->setTextColor(kWhite);
  l->enableOutline(kWhite, 1.4f);
  l->setOpacity(0);
  return l;
}

}  // namespace

engine::Scene* KitchenUpgrade::scene() { return sceneWithScreen<KitchenUpgrade>(); }

// The constructor is private, so the object is made here and not inside the helper.
KitchenUpgrade* KitchenUpgrade::create() { return createScreen(new KitchenUpgrade()); }

bool KitchenUpgrade::init() {
  if (!engine::Layer::init()) return false;
  listenToInput();
  buildFixedElements();
  for (int r = 0; r < kRows; ++r) {
    // There are fewer tabs than rows, so only the first passes make one. The three tabs stand at y
    // 554, 414 and 274.
    if (r < upgrades::kPages) {
      pageTab[r] = shopSprite("kitchen_grid.png", 75, 554.0f - 140.0f * static_cast<float>(r));
      pageTab[r]->setOpacity(kOtherTab);
      addChild(pageTab[r], 0);
    }
    buildRow(r);
  }
  // This reads the mark buildRow left: a buy button exactly at kParkingPoint means the highest
  // level is reached.
  for (int r = 0; r < kRows; ++r) {
    if (buyButton[r]->position() == kParkingPoint) showNoMoreUpdate(r);
  }
  pageTab[0]->setOpacity(kCurrentTab);
  buildNotices();
  selectRow(0);
  // The first page's list buttons are already opaque from buildRow, but its titles were created
  // hidden and are revealed here.
  for (int r = 0; r < upgrades::kRowsPerPage; ++r) listTitle[r]->setOpacity(kShown);
  return true;
}

void KitchenUpgrade::listenToInput() {
  setBackKeySwitch(true);
  keyListener = listenForKeys(this, &KitchenUpgrade::onKeyReleased);
  touchListener = listenForTouches(this, &KitchenUpgrade::onTouchBegan, &KitchenUpgrade::onTouchMoved,
                                   &KitchenUpgrade::onTouchEnded);
  setTouchSwitch(true);
}

void KitchenUpgrade::buildFixedElements() {
  popupBackground = shopSprite("bg_popup.png", 512, 384);
  addChild(popupBackground, 0);
  popupFrame = shopSprite("kitchen_upgrade_pop.png", 512, 414);
  addChild(popupFrame, 0);
  backButton = shopSprite("level_screen_back_button.png", 50, 710);
  // One factor for both axes replaces the two set by shopSprite, so the button keeps its
  // proportions in any window shape.
  backButton->setScale(scaleXY);
  addChild(backButton, 0);
  coinPanel = shopSprite("coin_back.png", 910, 710);
  addChild(coinPanel, 0);

  // The amount is read from the store before the label is made, so the label opens with the saved
  // coins.
  COINS = engine::Director::instance().store().getInt(keys::globleCoin);
  coinLabel = engine::Label::create(engine::format("%d", COINS), "BRLNSB_0.TTF", 30, engine::TextAlign::Center);
  coinLabel->setPosition(designPoint(935, 705));
  coinLabel->setScale(fryvale::scaleX, fryvale::scaleY);
  coinLabel->setTextColor(kWhite);
  coinLabel->enableOutline(kWhite, 1.3f);
  addChild(coinLabel, 10);

  itemBox = shopSprite("item_box.png", 642, 435);
  addChild(itemBox, 0);
  line = shopSprite("blue_line.png", 76, 412);
  line->setColor(engine::Color3B{255, 0, 0});
  addChild(line, 0);

  bool switchedOn = engine::Director::instance().store().getBool(keys::globleFlagTogal);
  machineSwitch = engine::Sprite::create(switchedOn ? "machine_on_button.png" : "machine_off_button.png");
  // The switch starts parked, whichever picture the flag chose; placing it is left to
  // placeMachineSwitch.
  machineSwitch->setPosition(kParkingPoint);
  machineSwitch->setScale(fryvale::scaleX, fryvale::scaleY);
  addChild(machineSwitch, 0);
}

void KitchenUpgrade::buildRow(int r) {
  const upgrades::CatalogueRow& row = upgrades::catalogueRow(r);
  upgrades::ItemState item = upgrades::readItem(row);
  // The remainder gives the row's place on its own page. With six rows to a page, row 8 gets place
  // 2 and its button y 447, the same as row 2, so rows of different pages overlap and opacity
  // decides which is seen.
  float place = static_cast<float>(r % upgrades::kRowsPerPage);

  listButton[r] = shopSprite("list_upgrade_button.png", 318, 587.0f - 70.0f * place);
  listButton[r]->setOpacity(r < upgrades::kRowsPerPage ? kSelectable : kHidden);
  addChild(listButton[r], 0);
  // The longest title is set a little smaller to fit its button.
  listTitle[r] = rowLabel(row.title, r == 4 ? 28.0f : 30.0f, 300, 585.0f - 70.0f * place);
  addChild(listTitle[r], 0);
  buyButton[r] = shopSprite("upgrade_button.png", 726.66f, 266.05f);
  buyButton[r]->setOpacity(0);
  addChild(buyButton[r], 0);
  detailTitle[r] = rowLabel(row.title, 30, 730, 575);
  addChild(detailTitle[r], 0);
  coinIcon[r] = shopSprite("coin_2.png", 780, 435);
  coinIcon[r]->setOpacity(0);
  addChild(coinIcon[r], 0);
  priceText[r] = rowLabel(upgrades::priceText(row, item), 30, 860, 435);
  addChild(priceText[r], 0);
  picture[r] = shopSprite(upgrades::pictureName(row, item), 642, 435);
  picture[r]->setOpacity(0);
  addChild(picture[r], 0);
  // Parking takes the button off its place whatever its opacity, and init later reads the position
  // as the sign of a finished item.
  if (upgrades::atHighestLevel(row, item)) buyButton[r]->setPosition(kParkingPoint);
}

void KitchenUpgrade::showNoMoreUpdate(int r) {
  priceText[r]->setString(upgrades::kNoMoreUpdate);
  // The message replaces a short price, so it gets a box 100 wide to wrap in and a new position to
  // suit.
  priceText[r]->setDimensions(engine::Size(100, 200));
  priceText[r]->setPosition(designPoint(840, 380));
  // Opacity records which row is selected, so the icon is removed by position instead.
  coinIcon[r]->setPosition(kParkingPoint);
}

// The state is read from the store again, so a purchase must be written there before this is
// called, or the old price and picture stay.
void KitchenUpgrade::showNextPurchase(int r) {
  const upgrades::CatalogueRow& row = upgrades::catalogueRow(r);
  upgrades::ItemState item = upgrades::readItem(row);
  priceText[r]->setString(upgrades::priceText(row, item));
  picture[r]->setPicture(upgrades::pictureName(row, item));
}

void KitchenUpgrade::clickedSound() { playClickedSound(); }

// The names are plain strings, so renaming a member does not change what is reported.
void KitchenUpgrade::inspectFields(engine::Inspector& out) const {
  out.field("popupBackground", popupBackground);
  out.field("popupFrame", popupFrame);
  out.field("backButton", backButton);
  out.field("coinPanel", coinPanel);
  out.field("coinLabel", coinLabel);
  out.field("itemBox", itemBox);
  out.field("line", line);
  out.field("machineSwitch", machineSwitch);
  out.field("pageTab", pageTab);
  out.field("listButton", listButton);
  out.field("listTitle", listTitle);
  out.field("buyButton", buyButton);
  out.field("detailTitle", detailTitle);
  out.field("coinIcon", coinIcon);
  out.field("priceText", priceText);
  out.field("picture", picture);
  out.field("selectedRow", selectedRow);
  if (shopNoticeLabel != nullptr) out.field("shopNoticeLabel", shopNoticeLabel);
  if (shopOwnedLabel != nullptr) out.field("shopOwnedLabel", shopOwnedLabel);
}

}  // namespace fryvale
