// The supplies beside the stations: the bin, the cupcake tray with its
// refill button, and the condiments.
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

// The steps between cupcakes are those of a 1920-point-wide window (scaleX
// 1.875), where the eleven fill their tray; at any other width they scale
// with the window, or the rows would run off the tray or bunch up on it.
constexpr float kBackRowStep = 114;
constexpr float kFrontRowStep = 108;
constexpr float kStepsScaleX = 1.875f;
float cupcakeStep(float step) { return step * fryvale::scaleX / kStepsScaleX; }

}  // namespace

void PlayArea::buildBin() {
  dustbin = engine::Sprite::create("dustbin.png");
  layout::place(dustbin, places::kDustbin);
  layout::standardScale(dustbin);
  addChild(dustbin, 3);

  binTarget = engine::Sprite::create("oil_bubble_ani_1.png");
  layout::place(binTarget, places::kBinTarget);
  binTarget->setScale(0.5f * scaleXY);
  binTarget->setOpacity(0);
  addChild(binTarget, 3);
}

void PlayArea::buildCupcakes() {
  const bool ownsCupcakes = layout::storedFlag(keys::globleFlagCupcake);
  const int left = layout::storedInt(keys::globleRemainCupcake);
  const int cupcakeSet = layout::storedInt(keys::globleCupcake);

  cupcakeTray = layout::parkedSprite("tray_cup_cake.png");
  addChild(cupcakeTray, 3);
  if (ownsCupcakes) layout::place(cupcakeTray, places::kCupcakeTray);

  refillButton = layout::parkedSprite("refill_button.png");
  addChild(refillButton, 3);
  refillPriceLabel = engine::Label::create("100", "Futura XBlk BT Extra Black", 18, engine::TextAlign::Center);
  refillPriceLabel->setTextColor(engine::Color4B{255, 255, 255, 255});
  refillPriceLabel->enableOutline(engine::Color4B{0, 150, 0, 255}, 2);
  refillPriceLabel->setPosition(110, 20);
  refillButton->addChild(refillPriceLabel, 0);

  // An empty tray gives its place to the refill button.
  if (left == 0 && ownsCupcakes) {
    cupcakeTray->setOpacity(states::kCupcakeGone);
    layout::place(refillButton, places::kCupcakeTray);
  }

  for (int i = 0; i < 11; ++i) {
    cupcake[i] = layout::parkedSprite(engine::format("cup_cake_%d.png", cupcakeSet));
    cupcake[i]->setOpacity(states::kCupcakeGone);
    addChild(cupcake[i], 3);
    if (ownsCupcakes) {
      if (i < 5) {
        cupcake[i]->setPosition(363 * fryvale::scaleX + cupcakeStep(kBackRowStep) * i, 85 * fryvale::scaleY);
      } else {
        cupcake[i]->setPosition(343 * fryvale::scaleX + cupcakeStep(kFrontRowStep) * (i - 5), 45 * fryvale::scaleY);
      }
    }
    // The cupcakes still there are always the first ones by index.
    if (i < left) cupcake[i]->setOpacity(states::kCupcakeOnStand);
  }
}

// Each condiment comes as the bowl in its place and the piece the finger
// carries, which waits parked and hidden.
void PlayArea::buildCondiments() {
  auto pair = [this](const char* placedFormat, const char* heldFormat, const char* setKey, const char* flagKey,
                     DesignPoint where, engine::Sprite*& placed, engine::Sprite*& held) {
    const int set = layout::storedInt(setKey);
    placed = layout::parkedSprite(engine::format(placedFormat, set));
    addChild(placed, 3);
    if (layout::storedFlag(flagKey)) layout::place(placed, where);
    held = layout::parkedSprite(engine::format(heldFormat, set));
    held->setVisible(false);
    addChild(held, 3);
  };

  pair("tomato_sos_bottle_%d.png", "tomato_sos_bottle_%d_use.png", keys::globleSos, keys::globleFlagSos,
       places::kKetchupBottle, ketchupBottle, ketchupHeld);
  pair("cobi_plate_%d.png", "cobi_plate_%d_use.png", keys::globleCabage, keys::globleFlagCabage, places::kCabbagePlate,
       cabbagePlate, cabbageHeld);
  pair("tomato_plate_%d.png", "tomato_plate_%d_use.png", keys::globleTomatoo, keys::globleFlagTomatoo,
       places::kTomatoPlate, tomatoPlate, tomatoHeld);
}

}  // namespace fryvale
