// The cola dispenser with its glasses, and the deep fryer with its fries
// holder. How many outlets and holder slots stand in the kitchen follows the
// upgrade levels; all other units wait at the parking point. The dispenser
// fills its empty glasses (funSoda); the deep fryer's run comes with the
// touch handling that starts it.
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"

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
    glassLiquid[k]->setOpacity(0);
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
    chipsSlot[k]->setOpacity(0);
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
  engine::Director::instance().audio().playEffect("cokeSFX.mp3", false, 1.0f, 0.0f, 1.0f);

  const int outlets = layout::storedInt(keys::globleSodaMachine);
  if (!layout::countInRange(outlets, 3)) return;
  bool anyEmpty = false;
  for (int j = 0; j < outlets; ++j) anyEmpty = anyEmpty || glassLiquid[j]->opacity() == 0;
  if (!anyEmpty) return;
  for (int j = 0; j < outlets; ++j) {
    if (glassLiquid[j]->opacity() == 0) fillGlass(j);
  }
}

// The liquid is full after 5 s, but the glass can only be taken once the
// stream has stopped, 6.9 s after the fill began.
void PlayArea::fillGlass(int j) {
  cokeStream[j]->stopAllActions();
  std::vector<std::string> frames;
  for (int f = 1; f <= 8; ++f) frames.push_back(engine::format("coke_ani_%d.png", f));
  cokeStreamAnim[j] = engine::Animate::create(engine::Animation::create(frames, 0.2f));

  glassLiquid[j]->setOpacity(1);
  glassLiquid[j]->runAction(engine::FadeTo::create(5.0f, 255));

  cokeStreamAction[j] = cokeStream[j]->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.3f), engine::FadeIn::create(0.1f),
                               engine::Repeat::create(cokeStreamAnim[j], 4), engine::FadeOut::create(0.1f)));
}

}  // namespace fryvale
