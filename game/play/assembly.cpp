// The burger and hot-dog assembly slots: their paper bases, the locks over
// slots not yet bought, the plates, the burger and hot dog built on each with
// their toppings, and the bun trays they are filled from.
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {

namespace {

// Assemblies further back are drawn smaller.
float slotShrink(int k) { return 1.0f - 0.1f * static_cast<float>(k); }

}  // namespace

// The sprites are all created parked, bought or not, so the pointers are set in any case; the
// stored counts then decide which ones are placed. A count outside its range leaves that station's
// papers and locks parked.
void PlayArea::buildSlotBases() {
  for (int k = 0; k < 3; ++k) {
    burgerPaper[k] = layout::parkedSprite(engine::format("paper_burger_%d.png", k + 1));
    addChild(burgerPaper[k], 3);
    hotdogPaper[k] = layout::parkedSprite(engine::format("paper_hotdog_%d.png", k + 1));
    addChild(hotdogPaper[k], 3);
    // The first burger slot has no lock, so entry k covers slot k + 1, which is why its picture
    // number is k + 2.
    if (k < 2) {
      burgerLock[k] = layout::parkedSprite(engine::format("paper_burger_lock_%d.png", k + 2));
      addChild(burgerLock[k], 3);
    }
    hotdogLock[k] = layout::parkedSprite(engine::format("paper_hotdog_lock_%d.png", k + 1));
    addChild(hotdogLock[k], 3);
  }
  // Plates stay invisible even where they are placed.
  for (int k = 0; k < 3; ++k) {
    burgerPlate[k] = layout::parkedSprite(engine::format("plate_%d.png", k + 1));
    burgerPlate[k]->setOpacity(states::kPartAbsent);
    addChild(burgerPlate[k], 3);
    hotdogPlate[k] = layout::parkedSprite(engine::format("plate_%d.png", k + 1));
    hotdogPlate[k]->setOpacity(states::kPartAbsent);
    addChild(hotdogPlate[k], 3);
  }

  const int burgerSlots = layout::storedInt(keys::globleBurgerLock);
  // A count of 0 must not get in here: the lock loop would start at index -1.
  if (layout::countInRange(burgerSlots, 3)) {
    for (int k = 0; k < burgerSlots; ++k) {
      layout::place(burgerPlate[k], places::kBurgerPlate[k]);
      layout::place(burgerPaper[k], places::kBurgerPaper[k]);
    }
    // With 2 slots bought this starts at 1 and places only the lock over the third; with 1 it
    // places both, with 3 none.
    for (int k = burgerSlots - 1; k < 2; ++k) layout::place(burgerLock[k], places::kBurgerLock[k]);
  }

  // Zero is a valid count here: hot dogs not bought, every slot locked.
  const int hotdogSlots = layout::storedInt(keys::globleHotdogLock);
  if (hotdogSlots >= 0 && hotdogSlots <= 3) {
    for (int k = 0; k < hotdogSlots; ++k) {
      layout::place(hotdogPlate[k], places::kHotdogPlate[k]);
      layout::place(hotdogPaper[k], places::kHotdogPaper[k]);
    }
    // No shift here, since the first hot-dog slot can be locked too: with 1 slot bought, locks 1
    // and 2 are placed.
    for (int k = hotdogSlots; k < 3; ++k) layout::place(hotdogLock[k], places::kHotdogLock[k]);
  }
}

void PlayArea::buildBunTrays() {
  bunTray = engine::Sprite::create(engine::format("burger_on_tray_%d.png", layout::storedInt(keys::globleBurgerUpgrade)));
  layout::place(bunTray, places::kBunTray);
  layout::standardScale(bunTray);
  addChild(bunTray, 4);

  // Hot-dog buns come with the hot-dog grill.
  hotdogBunTray =
      layout::parkedSprite(engine::format("hotdog_on_tray_%d.png", layout::storedInt(keys::globleHotdogUpgrade)));
  addChild(hotdogBunTray, 4);
  // Grill level 0 leaves the tray parked, but the sprite exists.
  if (layout::storedInt(keys::globleHotdogBurn) != 0) layout::place(hotdogBunTray, places::kHotdogBunTray);
}

// A placed assembly stays invisible (opacity 0) until food is put on it.
void PlayArea::buildAssemblies() {
  const int bunSet = layout::storedInt(keys::globleBurgerUpgrade);
  const int beefSet = layout::storedInt(keys::globleBeef);
  const int cabbageSet = layout::storedInt(keys::globleCabage);
  const int tomatoSet = layout::storedInt(keys::globleTomatoo);
  const int hotdogSet = layout::storedInt(keys::globleHotdogUpgrade);
  const int sausageSet = layout::storedInt(keys::globleSausage);

  // Positions are relative to the parent bun, so the layers go along when the bun is placed. All
  // share z 0, which leaves the order of the calls below to stack them: beef, cabbage, tomato,
  // then the top.
  auto layer = [](engine::Sprite* parent, const std::string& picture, float x, float y) {
    auto* s = engine::Sprite::create(picture);
    s->setPosition(x, y);
    s->setOpacity(states::kPartAbsent);
    parent->addChild(s, 0);
    return s;
  };

  for (int k = 0; k < 3; ++k) {
    burgerBun[k] = engine::Sprite::create(engine::format("bread_bottom_%d.png", bunSet));
    layout::park(burgerBun[k]);
    // The bun's opacity is its slot's state, read back as such in the advisor's readAssembly;
    // changing it for looks alone would change what the slot seems to hold.
    burgerBun[k]->setOpacity(states::kSlotEmpty);
    // slotShrink gives 1.0, 0.9 and 0.8 for the three slots, and z goes 5, 4, 3, so a nearer
    // assembly is drawn over the ones behind it.
    layout::shrunkScale(burgerBun[k], slotShrink(k));
    addChild(burgerBun[k], 5 - k);
    burgerBeef[k] = layer(burgerBun[k], engine::format("beef_inner_%d.png", beefSet), 30.48f, 26.91f);
    burgerCabbage[k] = layer(burgerBun[k], engine::format("cobi_inner_%d.png", cabbageSet), 30.48f, 36);
    burgerTomato[k] = layer(burgerBun[k], engine::format("burger_inner_tomato_%d.png", tomatoSet), 30.48f, 36);
    burgerTop[k] = layer(burgerBun[k], engine::format("bread_top_%d.png", bunSet), 30.43f, 33);

    hotdogBun[k] = engine::Sprite::create(engine::format("hotdog_on_plate_%d.png", hotdogSet));
    layout::park(hotdogBun[k]);
    hotdogBun[k]->setOpacity(states::kSlotEmpty);
    layout::shrunkScale(hotdogBun[k], slotShrink(k));
    addChild(hotdogBun[k], 5 - k);
    hotdogSausage[k] = layer(hotdogBun[k], engine::format("sausage_on_plate_%d.png", sausageSet), 45.4f, 35.02f);
    hotdogKetchup[k] = layer(hotdogBun[k], "cachap_on_hotdog.png", 45.4f, 35.02f);
  }

  // Only now do buns leave their parked place, and only as many as were bought: with 2, the third
  // stays off screen with its layers.
  const int burgerSlots = layout::storedInt(keys::globleBurgerLock);
  if (layout::countInRange(burgerSlots, 3)) {
    for (int k = 0; k < burgerSlots; ++k) layout::place(burgerBun[k], places::kBurgerBun[k]);
  }
  const int hotdogSlots = layout::storedInt(keys::globleHotdogLock);
  if (layout::countInRange(hotdogSlots, 3)) {
    // With no hot-dog slot bought nothing is placed and all three buns stay parked.
    for (int k = 0; k < hotdogSlots; ++k) layout::place(hotdogBun[k], places::kHotdogBun[k]);
  }
}

}  // namespace fryvale
