// The shop's touches: back, the machine switch, choosing a row, buying and
// paging; and the back key.
#include "engine/action.h"
#include "engine/director.h"
#include "engine/save_store.h"
#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/app/screen_door.h"
#include "game/upgrades/kitchen_upgrade.h"

namespace fryvale {

void KitchenUpgrade::keepTouchPoint(engine::Touch* touch) {
  touchPoint = touchInLayer(*this, *touch);
}

// The back button ends the touch, but the switch lets it pass on to the rows and tabs. Choosing a
// row gives false from tapRow, so the loop and the tabs still run after it; a press of BUY stops
// them.
bool KitchenUpgrade::onTouchBegan(engine::Touch* touch) {
  keepTouchPoint(touch);
  if (tapBackButton()) return true;
  tapMachineSwitch();
  for (int r = 0; r < kRows; ++r) {
    if (tapRow(r)) return true;
  }
  tapPageTabs();
  return true;
}

void KitchenUpgrade::onTouchMoved(engine::Touch* touch) { keepTouchPoint(touch); }

void KitchenUpgrade::onTouchEnded(engine::Touch* touch) { keepTouchPoint(touch); }

void KitchenUpgrade::onKeyReleased(int keyCode) {
  if (keyCode == engine::kKeyBack) leave();
}

bool KitchenUpgrade::tapBackButton() {
  if (!buttonHit(backButton, touchPoint)) return false;
  clickedSound();
  pressButton(backButton, scaleXY, scaleXY);
  leave();
  return true;
}

// With a globleKitchen other than 0 or 1 nothing happens and the shop stays. Nothing is flushed
// here: purchase and tapMachineSwitch commit their own writes.
void KitchenUpgrade::leave() {
  // A shop opened inside a level starts that level again, with what was bought.
  if (globleKitchen == 0) {
    showPlayArea(kCut);
  } else if (globleKitchen == 1) {
    showLevelSelect(kCut);
  }
}

void KitchenUpgrade::tapMachineSwitch() {
  auto& store = engine::Director::instance().store();
  if (!buttonHit(machineSwitch, touchPoint) || !store.getBool(keys::globleFlagFryMachine)) return;
  clickedSound();
  flipMachineSwitch();
  store.flush();
}

// Leaves the flush to the caller, because purchase also calls it and commits with one flush of its
// own. The stored flag decides the direction: true turns to false with the off picture.
void KitchenUpgrade::flipMachineSwitch() {
  auto& store = engine::Director::instance().store();
  if (store.getBool(keys::globleFlagTogal)) {
    machineSwitch->setPicture("machine_off_button.png");
    store.setBool(keys::globleFlagTogal, false);
  } else {
    machineSwitch->setPicture("machine_on_button.png");
    store.setBool(keys::globleFlagTogal, true);
  }
}

// True means BUY was pressed, even if purchase then found no step or too few coins.
bool KitchenUpgrade::tapRow(int r) {
  engine::Sprite* list = listButton[r];
  if (buttonHit(list, touchPoint) && list->opacity() == kSelectable &&
      list->numberOfRunningActions() == 0) {
    clickedSound();
    // While it runs, neither this button nor the row's buy button responds.
    list->runAction(engine::DelayTime::create(0.5f));
    deselectRow();
    // deselectRow leaves the list button's opacity alone, so the old row is made selectable here,
    // before selectRow overwrites selectedRow.
    listButton[selectedRow]->setOpacity(kSelectable);
    selectRow(r);
    placeMachineSwitch();
    return false;
  }
  if (buttonHit(buyButton[r], touchPoint) && buyButton[r]->opacity() == kShown &&
      list->numberOfRunningActions() == 0) {
    purchase(r);
    return true;
  }
  return false;
}

void KitchenUpgrade::tapPageTabs() {
  for (int t = 0; t < upgrades::kPages; ++t) {
    engine::Sprite* tab = pageTab[t];
    bool touched = buttonHit(tab, touchPoint) && tab->opacity() == kOtherTab &&
                   tab->numberOfRunningActions() == 0;
    if (touched) {
      clickedSound();
      tab->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.1f * fryvale::scaleX, 1.1f * fryvale::scaleY),
                                              engine::ScaleTo::create(0.1f, fryvale::scaleX, fryvale::scaleY),
                                              engine::DelayTime::create(0.5f)));
      showPage(t);
    }
    // Placed after showPage, whose new selectedRow decides where the switch goes.
    placeMachineSwitch();
    // Going on could hit the tab just left, which showPage has set to kOtherTab.
    if (touched) return;
  }
}

void KitchenUpgrade::showPage(int page) {
  for (engine::Sprite* tab : pageTab) tab->setOpacity(kOtherTab);
  pageTab[page]->setOpacity(kCurrentTab);
  deselectRow();
  int first = page * upgrades::kRowsPerPage;
  for (int r = 0; r < kRows; ++r) {
    // Page 1 starts at row 6 and shows rows 6 to 11; tapRow answers only list buttons at
    // kSelectable.
    int opacity = r >= first && r < first + upgrades::kRowsPerPage ? kSelectable : kHidden;
    listButton[r]->setOpacity(opacity);
    listTitle[r]->setOpacity(opacity);
  }
  // Must follow the loop, which would put kSelectable over this row's kSelected.
  selectRow(first);
  picture[first]->setOpacity(kShown);
}

void KitchenUpgrade::deselectRow() {
  int r = selectedRow;
  listButton[r]->setPicture("list_upgrade_button.png");
  buyButton[r]->setOpacity(0);
  coinIcon[r]->setOpacity(0);
  picture[r]->setOpacity(0);
  detailTitle[r]->setOpacity(0);
  priceText[r]->setOpacity(0);
}

// Needs deselectRow first, or the former row's details stay visible. It changes no position, so a
// BUY button that purchase moved to kParkingPoint stays there.
void KitchenUpgrade::selectRow(int r) {
  selectedRow = r;
  listButton[r]->setOpacity(kSelected);
  listButton[r]->setPicture("list_upgrade_button_select.png");
  buyButton[r]->setOpacity(kShown);
  coinIcon[r]->setOpacity(kShown);
  if (picture[r]->opacity() == 0) picture[r]->setOpacity(kShown);
  detailTitle[r]->setOpacity(kShown);
  priceText[r]->setOpacity(kShown);
  showOwned(r);
}

void KitchenUpgrade::placeMachineSwitch() {
  bool owned = engine::Director::instance().store().getBool(keys::globleFlagFryMachine);
  // These are BURGER FRY PAN, HOT DOG GRILL PAN and FRY MACHINE by their place in the catalogue,
  // so reordering the table means changing them too.
  bool showsSwitch = selectedRow == 2 || selectedRow == 6 || selectedRow == 17;
  machineSwitch->setPosition(owned && showsSwitch ? designPoint(834, 350) : kParkingPoint);
}

}  // namespace fryvale
