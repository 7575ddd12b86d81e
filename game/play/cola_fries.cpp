// The cola dispenser with its glasses, and the deep fryer with its fries
// holder. How many outlets and holder slots stand in the kitchen follows the
// upgrade levels; all other units wait at the parking point. The dispenser
// fills its empty glasses by itself (funSoda, at the start and 0.5 s after
// a serve); the deep fryer runs when its basket is tapped and fills the
// empty portions 6.3 s later (funChips, funChipsFill).
#include "engine/contract.h"
#include "engine/director.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/held_item.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/run_helpers.h"
#include "game/play/station_states.h"

namespace fryvale {

// --- set-up ----------------------------------------------------------------------

void PlayArea::buildColaStation() {
  const int outlets = layout::storedInt(keys::globleSodaMachine);
  const int glassSet = layout::storedInt(keys::globleSoda);

  cokeMachine = engine::Sprite::create(engine::format("coke_machine_%d.png", outlets));
  layout::standardScale(cokeMachine);
  addChild(cokeMachine, 3);
  if (layout::countInRange(outlets, 3)) layout::place(cokeMachine, places::kCokeMachine);

  for (int k = 0; k < 3; ++k) {
    cokeStream[k] = layout::parkedSprite(engine::format("coke_ani_%d.png", k + 1));
    cokeStream[k]->setOpacity(0);
    addChild(cokeStream[k], 4);
  }
  for (int k = 0; k < 3; ++k) {
    glassBack[k] = layout::parkedSprite(engine::format("coke_glass_%d_back.png", glassSet));
    addChild(glassBack[k], 3);
    glassLiquid[k] = layout::parkedSprite(engine::format("coke_glass_%d_liquid.png", glassSet));
    glassLiquid[k]->setOpacity(states::kGlassEmpty);
    addChild(glassLiquid[k], 3);
    glassFront[k] = layout::parkedSprite(engine::format("coke_glass_%d_up.png", glassSet));
    addChild(glassFront[k], 3);
    fullGlass[k] = layout::parkedSprite(engine::format("coke_glass_%d_use.png", glassSet));
    fullGlass[k]->setVisible(false);
    addChild(fullGlass[k], 3);
  }

  if (!layout::countInRange(outlets, 3)) return;
  for (int k = 0; k < outlets; ++k) {
    layout::place(cokeStream[k], places::kStream[outlets - 1][k]);
    // The four sprites of a glass share one place.
    for (auto* s : {glassBack[k], glassLiquid[k], glassFront[k], fullGlass[k]}) {
      layout::place(s, places::kGlass[outlets - 1][k]);
    }
  }
}

void PlayArea::buildFryerStation() {
  const int fryerSet = layout::storedInt(keys::globleChipsMachine);
  const int friesSet = layout::storedInt(keys::globleChipsUpgrade);
  const bool ownsFryer = layout::storedFlag(keys::globleFlagChips);

  chipsMachine = layout::parkedSprite(engine::format("chips_machine_%d_back.png", fryerSet));
  addChild(chipsMachine, 3);
  chipsBasket = layout::parkedSprite(engine::format("chips_machine_%d_ani_4.png", fryerSet));
  addChild(chipsBasket, 3);
  if (ownsFryer) {
    layout::place(chipsMachine, places::kFryer);
    layout::place(chipsBasket, places::kFryer);
  }

  for (int k = 0; k < 3; ++k) {
    chipsSlot[k] = layout::parkedSprite(engine::format("chips_%d_%d.png", friesSet, k + 1));
    chipsSlot[k]->setOpacity(states::kPortionEmpty);
    addChild(chipsSlot[k], 6 - k);
    chipsPack[k] = layout::parkedSprite(engine::format("chips_%d_use.png", friesSet));
    chipsPack[k]->setVisible(false);
    addChild(chipsPack[k], 0);
  }

  oilBubble = engine::Sprite::create("oil_bubble_ani_1.png");
  layout::place(oilBubble, places::kOilBubble);
  layout::standardScale(oilBubble);
  oilBubble->setOpacity(0);
  addChild(oilBubble, 0);

  const int slots = layout::storedInt(keys::globleChips);
  if (!layout::countInRange(slots, 3)) return;
  for (int k = 0; k < slots; ++k) layout::place(chipsSlot[k], places::kFriesSlot[k]);
}

// --- the dispenser's fill ----------------------------------------------------------

void PlayArea::funSoda(float) {
  // The pouring sound plays on every run, also when nothing is empty.
  runs::playSound("cokeSFX.mp3");

  const int outlets = layout::storedInt(keys::globleSodaMachine);
  if (!layout::countInRange(outlets, 3)) return;
  for (int j = 0; j < outlets; ++j) {
    if (glassLiquid[j]->opacity() == states::kGlassEmpty) fillGlass(j);
  }
}

// The liquid is full after 5 s, but the glass can only be taken once the
// stream has stopped, 6.9 s after the fill began.
void PlayArea::fillGlass(int j) {
  cokeStream[j]->stopAllActions();
  cokeStreamAnim[j] = runs::frames(runs::numberedPictures("coke_ani_%d.png", {1, 2, 3, 4, 5, 6, 7, 8}), 0.2f);

  glassLiquid[j]->setOpacity(states::kGlassFilling);
  glassLiquid[j]->runAction(engine::FadeTo::create(5.0f, states::kGlassFull));

  cokeStreamAction[j] = runs::animate(cokeStreamAnim[j]);
  cokeStream[j]->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeIn::create(0.1f),
                                                    engine::Repeat::create(cokeStreamAction[j].get(), 4),
                                                    engine::FadeOut::create(0.1f)));
}

// --- glasses, as the touch code takes, returns and serves them -------------------

bool PlayArea::glassReady(int j) const {
  if (!engine::contractHolds(held::within(j, 3), "outlet %d out of range", j)) return false;
  return glassLiquid[j]->opacity() == states::kGlassFull && glassFront[j]->isVisible() &&
         cokeStream[j]->numberOfRunningActions() == 0;
}

// The glass under the outlet gives way to the full glass under the finger.
void PlayArea::takeGlass(int j) {
  if (!engine::contractHolds(glassReady(j), "only a full glass whose stream has stopped is taken; outlet %d", j)) {
    return;
  }
  for (auto* s : {glassLiquid[j], glassFront[j], glassBack[j]}) s->setVisible(false);
  held::raise(fullGlass[j]);
  fullGlass[j]->setVisible(true);
  fullGlass[j]->setPosition(glassFront[j]->position());
}

void PlayArea::returnGlass(int j) {
  if (!engine::contractHolds(held::within(j, 3), "outlet %d out of range; ignored", j)) return;
  fullGlass[j]->setLocalZOrder(3);
  fullGlass[j]->setPosition(glassFront[j]->position());
  for (auto* s : {glassLiquid[j], glassFront[j], glassBack[j]}) s->setVisible(true);
  fullGlass[j]->setVisible(false);
}

// Glasses served within half a second of each other refill in one run.
void PlayArea::serveGlass(int j) {
  returnGlass(j);
  glassLiquid[j]->setOpacity(states::kGlassEmpty);
  scheduleOnce(&PlayArea::funSoda, 0.5f);
}

// --- the deep fryer -------------------------------------------------------------

bool PlayArea::startFryer() {
  if (chipsBasket->numberOfRunningActions() != 0) return false;
  clickedSound();
  funChips();
  return true;
}

// The basket runs 6.7 s and the oil bubbles in between; the portions are
// full a little before the basket comes up.
void PlayArea::funChips() {
  runs::playSound("fry.mp3");

  chipsAnim = runs::frames(runs::stagePictures("chips_machine_%d_ani_%d.png",
                                               layout::storedInt(keys::globleChipsMachine),
                                               {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 4, 4}),
                           0.4f);
  chipsAction = runs::animate(chipsAnim);
  chipsBasket->runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), chipsAction.get()));

  oilBubbleAnim = runs::frames(runs::numberedPictures("oil_bubble_ani_%d.png", {1, 2, 3, 4, 5}), 0.4f);
  oilBubbleAction = runs::animate(oilBubbleAnim);
  oilBubble->runAction(engine::Sequence::create(engine::DelayTime::create(1.1f), engine::FadeIn::create(0),
                                                engine::Repeat::create(oilBubbleAction.get(), 2),
                                                engine::FadeOut::create(0.1f)));

  scheduleOnce(&PlayArea::funChipsFill, 6.3f);
}

void PlayArea::funChipsFill(float) {
  const int portions = layout::storedInt(keys::globleChips);
  if (!layout::countInRange(portions, 3)) return;
  for (int j = 0; j < portions; ++j) {
    if (chipsSlot[j]->opacity() != states::kPortionEmpty) continue;
    chipsSlot[j]->runAction(engine::FadeTo::create(0.1f, states::kPortionFull));
    sparkle->setPosition(chipsSlot[j]->position());
    sparkle->resetSystem();
  }
}

// --- portions, as the touch code takes, returns and serves them ------------------

bool PlayArea::portionReady(int j) const {
  if (!engine::contractHolds(held::within(j, 3), "portion %d out of range", j)) return false;
  return chipsSlot[j]->opacity() == states::kPortionFull && chipsSlot[j]->isVisible() &&
         chipsSlot[j]->numberOfRunningActions() == 0 && !chipsPack[j]->isVisible();
}

void PlayArea::takePortion(int j) {
  if (!engine::contractHolds(portionReady(j), "only a full portion that stands still is taken; slot %d", j)) return;
  chipsSlot[j]->setVisible(false);
  held::raise(chipsPack[j]);
  chipsPack[j]->setVisible(true);
  chipsPack[j]->setPosition(chipsSlot[j]->position());
}

void PlayArea::returnPortion(int j) {
  if (!engine::contractHolds(held::within(j, 3), "portion %d out of range; ignored", j)) return;
  chipsPack[j]->setLocalZOrder(3);
  chipsPack[j]->setPosition(chipsSlot[j]->position());
  chipsPack[j]->setVisible(false);
  chipsSlot[j]->setVisible(true);
}

// Served portions stay empty until the fryer runs again.
void PlayArea::servePortion(int j) {
  returnPortion(j);
  chipsSlot[j]->setOpacity(states::kPortionEmpty);
}

}  // namespace fryvale
