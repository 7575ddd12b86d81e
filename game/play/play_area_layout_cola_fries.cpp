// The cola dispenser with its glasses, and the deep fryer with its fries
// holder. How many outlets and holder slots stand in the kitchen follows the
// upgrade levels; all other units wait at the parking point.
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"

namespace fryvale {

namespace {

using layout::DesignPoint;

// Outlet places by the number of outlets (1..3); the dispenser picture of
// each level puts its nozzles elsewhere.
constexpr DesignPoint kStreamPlace[3][3] = {
    {{106.03f, 321.01f}},
    {{110.57f, 318.58f}, {57.72f, 321.5f}},
    {{137.48f, 306.58f}, {86.58f, 310.47f}, {33.4f, 312.1f}},
};
// Rows and columns match kStreamPlace, so glass k stands under stream k. With two outlets, stream
// 0 is at y 318.58 and its glass at 287.61. Change both tables together.
constexpr DesignPoint kGlassPlace[3][3] = {
    {{103.11f, 285.02f}},
    {{110.25f, 287.61f}, {59.34f, 292.48f}},
    {{138.46f, 273.51f}, {84.55f, 275.62f}, {34.37f, 278.05f}},
};

constexpr DesignPoint kFriesSlotPlace[3] = {{251.95f, 285.99f}, {277.24f, 339.01f}, {299.29f, 388.46f}};

}  // namespace

// Builds sprites for three outlets whatever the stored level, then moves only the owned ones into
// the kitchen. The array entries therefore exist even for outlets the player lacks.
void PlayArea::buildColaStation() {
  const int outlets = layout::storedInt(keys::globleSodaMachine);
  const int glassSet = layout::storedInt(keys::globleSoda);

  cokeMachine = engine::Sprite::create(engine::format("coke_machine_%d.png", outlets));
  layout::standardScale(cokeMachine);
  addChild(cokeMachine, 3);
  if (layout::countInRange(outlets, 3)) layout::place(cokeMachine, 123.22f, 369.98f);

  for (int k = 0; k < 3; ++k) {
    cokeStream[k] = layout::parkedSprite(engine::format("coke_ani_%d.png", k + 1));
    cokeStream[k]->setOpacity(0);
    addChild(cokeStream[k], 4);
  }
  for (int k = 0; k < 3; ++k) {
    glassBack[k] = layout::parkedSprite(engine::format("coke_glass_%d_back.png", glassSet));
    addChild(glassBack[k], 3);
    glassLiquid[k] = layout::parkedSprite(engine::format("coke_glass_%d_liquid.png", glassSet));
    // Opacity 0 also marks a glass as empty: funSoda fills only those glasses, and fillGlass sets
    // 1 at once so that a second run skips a glass already filling.
    glassLiquid[k]->setOpacity(0);
    addChild(glassLiquid[k], 3);
    glassFront[k] = layout::parkedSprite(engine::format("coke_glass_%d_up.png", glassSet));
    addChild(glassFront[k], 3);
    fullGlass[k] = layout::parkedSprite(engine::format("coke_glass_%d_use.png", glassSet));
    fullGlass[k]->setVisible(false);
    addChild(fullGlass[k], 3);
  }

  // The count picks a table row below, so a value the tables don't cover must stop here; streams
  // and glasses then stay parked.
  if (!layout::countInRange(outlets, 3)) return;
  for (int k = 0; k < outlets; ++k) {
    // With two outlets, row 1 is used: units 0 and 1 are placed and unit 2 stays parked.
    layout::place(cokeStream[k], kStreamPlace[outlets - 1][k]);
    // The four sprites of a glass share one place.
    for (auto* s : {glassBack[k], glassLiquid[k], glassFront[k], fullGlass[k]}) {
      layout::place(s, kGlassPlace[outlets - 1][k]);
    }
  }
}

// Two saved values act independently here: the ownership flag places the fryer and its basket,
// while the globleChips count places the holder slots.
void PlayArea::buildFryerStation() {
  const int fryerSet = layout::storedInt(keys::globleChipsMachine);
  const int friesSet = layout::storedInt(keys::globleChipsUpgrade);
  const bool ownsFryer = layout::storedFlag(keys::globleFlagChips);

  chipsMachine = layout::parkedSprite(engine::format("chips_machine_%d_back.png", fryerSet));
  addChild(chipsMachine, 3);
  chipsBasket = layout::parkedSprite(engine::format("chips_machine_%d_ani_4.png", fryerSet));
  addChild(chipsBasket, 3);
  if (ownsFryer) {
    layout::place(chipsMachine, 213.04f, 120.3f);
    layout::place(chipsBasket, 213.04f, 120.3f);
  }

  for (int k = 0; k < 3; ++k) {
    chipsSlot[k] = layout::parkedSprite(engine::format("chips_%d_%d.png", friesSet, k + 1));
    chipsSlot[k]->setOpacity(0);
    // Slot 0 gets z 6, slot 1 z 5 and slot 2 z 4, so a slot nearer the front covers the one behind
    // it.
    addChild(chipsSlot[k], 6 - k);
    chipsPack[k] = layout::parkedSprite(engine::format("chips_%d_use.png", friesSet));
    chipsPack[k]->setVisible(false);
    addChild(chipsPack[k], 0);
  }

  // Unlike the fryer, the bubble is placed even when no fryer is owned; only its zero opacity
  // keeps it unseen.
  oilBubble = engine::Sprite::create("oil_bubble_ani_1.png");
  layout::place(oilBubble, 204.28f, 125);
  layout::standardScale(oilBubble);
  oilBubble->setOpacity(0);
  addChild(oilBubble, 0);

  const int slots = layout::storedInt(keys::globleChips);
  if (!layout::countInRange(slots, 3)) return;
  // Placing a slot doesn't show it, as its opacity is still 0.
  for (int k = 0; k < slots; ++k) layout::place(chipsSlot[k], kFriesSlotPlace[k]);
}

}  // namespace fryvale
