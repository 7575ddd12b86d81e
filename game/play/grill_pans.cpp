// Cooking on the pans: a tray tap puts a patty or a sausage on the first free
// pan, where it runs through its pictures, is cooked after 6.5 s (patty) or
// 5.2 s (sausage) and burns 12 s after it went on unless it was taken off.
// Taking it off cancels that pan's burn timer; putting a cooked item back
// gives it 2 s more, a burnt one smokes again at once.
//
// Patties and sausages differ only in names, pictures and timings, so both
// run through one set of steps over a PanKind.
#include <array>

#include "engine/contract.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/held_item.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/run_helpers.h"
#include "game/play/station_states.h"

namespace fryvale {

namespace {

constexpr float kBurnAfterPlacing = 12.0f;
constexpr float kBurnAfterPutBack = 2.0f;
constexpr float kCookPerStage = 1.3f;
constexpr int kBurntStage = 6;  // the burnt picture of both kinds

using BurnCallback = void (PlayArea::*)(float);

// The members and pictures of one kind of pan food.
struct PanKind {
  engine::Sprite** food;
  engine::Sprite** smoke;
  engine::Sprite** burnSmoke;
  engine::AnimationRef* cookAnim;
  engine::ActionRef<engine::Animate>* cookAction;
  engine::AnimationRef* smokeAnim;
  engine::ActionRef<engine::Animate>* smokeAction;
  engine::AnimationRef* burnSmokeAnim;
  engine::ActionRef<engine::Animate>* burnSmokeAction;
  const DesignPoint* panPoints;
  const char* panCountKey;
  const char* pictureSetKey;
  const char* stagePicture;
  int cookedStage;  // the last cooking picture
  const char* sizzle;
  const char* smokePicture;
  const char* burnSmokePicture;
  std::array<BurnCallback, 4> burnCallback;
};

PanKind patties(PlayArea& p) {
  return {p.beefOnPan,
          p.beefSmoke,
          p.beefBurnSmoke,
          p.beefCookAnim,
          p.beefCookAction,
          p.beefSmokeAnim,
          p.beefSmokeAction,
          p.beefBurnSmokeAnim,
          p.beefBurnSmokeAction,
          places::kPattyOnPan,
          keys::globleBurgerBurn,
          keys::globleBeef,
          "beef_%d_%d.png",
          5,
          "fried.mp3",
          "beef_smoke_ani_%d.png",
          "burn_beef_smoke_ani_%d.png",
          {&PlayArea::funBurnBeef1, &PlayArea::funBurnBeef2, &PlayArea::funBurnBeef3, &PlayArea::funBurnBeef4}};
}

PanKind sausages(PlayArea& p) {
  return {p.sausageOnPan,
          p.sausageSmoke,
          p.sausageBurnSmoke,
          p.sausageCookAnim,
          p.sausageCookAction,
          p.sausageSmokeAnim,
          p.sausageSmokeAction,
          p.sausageBurnSmokeAnim,
          p.sausageBurnSmokeAction,
          places::kSausageOnPan,
          keys::globleHotdogBurn,
          keys::globleSausage,
          "sausage_%d_%d.png",
          4,
          "sausage.mp3",
          "sausage_smoke_ani_%d.png",
          "burn_sausage_smoke_ani_%d.png",
          {&PlayArea::funBurnSausage1, &PlayArea::funBurnSausage2, &PlayArea::funBurnSausage3,
           &PlayArea::funBurnSausage4}};
}

bool panInRange(int i) { return engine::contractHolds(i >= 0 && i < 4, "pan index %d out of range; ignored", i); }

// Back on pan i with its runs stopped: drawn smaller the further back the
// pan, at its pan point.
void layOnPan(const PanKind& k, int i) {
  engine::Sprite* food = k.food[i];
  food->stopAllActions();
  food->setLocalZOrder(6);
  layout::shrunkScale(food, layout::unitShrink(i));
  layout::place(food, k.panPoints[i]);
}

void cook(PlayArea& p, const PanKind& k, int i) {
  if (!panInRange(i)) return;
  p.clickedSound();
  runs::playSound(k.sizzle);

  engine::Sprite* food = k.food[i];
  layout::shrunkScale(food, layout::unitShrink(i));
  food->setLocalZOrder(6);

  const int set = layout::storedInt(k.pictureSetKey);
  std::vector<std::string> stages;
  for (int stage = 1; stage <= k.cookedStage; ++stage) stages.push_back(engine::format(k.stagePicture, set, stage));
  k.cookAnim[i] = runs::frames(stages, kCookPerStage);
  k.cookAction[i] = runs::animate(k.cookAnim[i]);
  // Busy from the tap on, not from the next frame: a second tap handled in
  // the same frame goes to the next free pan.
  food->setOpacity(states::kCooking);
  food->runAction(engine::Sequence::create(engine::FadeIn::create(0), k.cookAction[i].get(),
                                           engine::FadeTo::create(0, states::kCooked)));

  // A smoke run of the food that was on this pan before may still be fading
  // out; it would end this one's smoke early.
  k.smoke[i]->stopAllActions();
  k.smokeAnim[i] = runs::frames(runs::numberedPictures(k.smokePicture, {1, 2, 3, 4, 5}), 0.15f);
  k.smokeAction[i] = runs::animate(k.smokeAnim[i]);
  k.smoke[i]->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::FadeIn::create(0.1f),
                                                 engine::Repeat::create(k.smokeAction[i].get(), 8),
                                                 engine::FadeOut::create(0.1f)));

  p.scheduleOnce(k.burnCallback[i], kBurnAfterPlacing);
}

// The first free pan of those in the kitchen takes the food; false when none
// is free.
bool cookOnFreePan(PlayArea& p, const PanKind& k) {
  const int pans = layout::unitsPlaced(k.panCountKey, 4);
  for (int i = 0; i < pans; ++i) {
    if (k.food[i]->opacity() == states::kPanEmpty) {
      cook(p, k, i);
      return true;
    }
  }
  return false;
}

void burn(PlayArea& p, const PanKind& k, int i) {
  if (!panInRange(i)) return;
  p.unschedule(k.burnCallback[i]);
  engine::Sprite* food = k.food[i];
  food->setOpacity(states::kBurnt);
  food->setPicture(engine::format(k.stagePicture, layout::storedInt(k.pictureSetKey), kBurntStage));

  k.burnSmokeAnim[i] = runs::frames(runs::numberedPictures(k.burnSmokePicture, {1, 2, 3, 4, 5}), 0.1f);
  // Food put back burnt smokes again: the loop already running goes first,
  // or the loops pile up and flicker.
  k.burnSmoke[i]->stopAllActions();
  k.burnSmokeAction[i] = runs::animate(k.burnSmokeAnim[i]);
  k.burnSmoke[i]->runAction(engine::Sequence::create(engine::FadeIn::create(0.1f),
                                                     engine::RepeatForever::create(k.burnSmokeAction[i].get())));
}

void takeOff(PlayArea& p, const PanKind& k, int i) {
  if (!panInRange(i)) return;
  engine::Sprite* food = k.food[i];
  engine::contractHolds(food->opacity() == states::kCooked || food->opacity() == states::kBurnt,
                        "only cooked or burnt food comes off a pan, not food in state %d", food->opacity());
  p.unschedule(k.burnCallback[i]);
  food->stopAllActions();
  held::raise(food);
  layout::standardScale(food);
  // Food burnt a moment ago still has its smoke fading in, which would bring
  // the smoke back onto the held food.
  for (engine::Sprite* s : {k.smoke[i], k.burnSmoke[i]}) {
    s->stopAllActions();
    s->setOpacity(0);
  }
}

void putBack(PlayArea& p, const PanKind& k, int i) {
  if (!panInRange(i)) return;
  layOnPan(k, i);
  if (k.food[i]->opacity() == states::kCooked) p.scheduleOnce(k.burnCallback[i], kBurnAfterPutBack);
  if (k.food[i]->opacity() == states::kBurnt) burn(p, k, i);
}

void empty(PlayArea& p, const PanKind& k, int i) {
  if (!panInRange(i)) return;
  p.unschedule(k.burnCallback[i]);
  layOnPan(k, i);
  k.food[i]->setOpacity(states::kPanEmpty);
  // Binned burnt food leaves no smoke behind on the empty pan.
  k.burnSmoke[i]->setOpacity(0);
}

}  // namespace

bool PlayArea::putPattyOnFreePan() { return cookOnFreePan(*this, patties(*this)); }
bool PlayArea::putSausageOnFreePan() { return cookOnFreePan(*this, sausages(*this)); }
void PlayArea::putPattyOnPan(int i) { cook(*this, patties(*this), i); }
void PlayArea::putSausageOnPan(int i) { cook(*this, sausages(*this), i); }

void PlayArea::burnPatty(int i) { burn(*this, patties(*this), i); }
void PlayArea::burnSausage(int i) { burn(*this, sausages(*this), i); }

void PlayArea::funBurnBeef1(float) { burnPatty(0); }
void PlayArea::funBurnBeef2(float) { burnPatty(1); }
void PlayArea::funBurnBeef3(float) { burnPatty(2); }
void PlayArea::funBurnBeef4(float) { burnPatty(3); }
void PlayArea::funBurnSausage1(float) { burnSausage(0); }
void PlayArea::funBurnSausage2(float) { burnSausage(1); }
void PlayArea::funBurnSausage3(float) { burnSausage(2); }
void PlayArea::funBurnSausage4(float) { burnSausage(3); }

void PlayArea::takePattyFromPan(int i) { takeOff(*this, patties(*this), i); }
void PlayArea::takeSausageFromPan(int i) { takeOff(*this, sausages(*this), i); }
void PlayArea::returnPattyToPan(int i) { putBack(*this, patties(*this), i); }
void PlayArea::returnSausageToPan(int i) { putBack(*this, sausages(*this), i); }
void PlayArea::emptyPattyPan(int i) { empty(*this, patties(*this), i); }
void PlayArea::emptySausagePan(int i) { empty(*this, sausages(*this), i); }

}  // namespace fryvale
