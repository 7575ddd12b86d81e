#include "game/play/hint_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "game/app/globals.h"
#include "game/play/advisor.h"
#include "game/play/play_area.h"

namespace fryvale {
namespace {

constexpr const char* kPicture = "hint_hand.png";
// The fingertip's place in the picture (anchor, origin bottom left).
constexpr engine::Vec2 kFingertip{0.34f, 0.95f};
// A drag glides at this many design units a second, rests at its end, and
// starts again; a tap presses once a loop.
constexpr float kGlideSpeed = 700;
constexpr float kRestAtStart = 0.25f;
constexpr float kRestAtEnd = 0.55f;
constexpr float kTapLoop = 1.0f;
constexpr float kTapPressFrom = 0.35f;
constexpr float kTapPressTo = 0.6f;
constexpr float kPressedScale = 0.82f;

float length(engine::Vec2 d) { return std::hypot(d.x, d.y); }

bool sameMove(const advisor::Gesture& a, const advisor::Gesture& b) {
  return a.kind == b.kind && a.from == b.from && a.path == b.path;
}

}  // namespace

HintHand::HintHand(const PlayArea& area, float idleSeconds) : area_(area), idleSeconds_(idleSeconds) {}

HintHand* HintHand::create(const PlayArea& area, float idleSeconds) {
  auto* hand = new HintHand(area, idleSeconds);
  hand->setPicture(kPicture);
  hand->setAnchorPoint(kFingertip);
  hand->setScale(fryvale::scaleX, fryvale::scaleY);
  hand->setVisible(false);
  hand->scheduleUpdate();
  return static_cast<HintHand*>(engine::Director::instance().poolNode(hand));
}

void HintHand::hide() {
  idle_ = 0;
  shown_.reset();
  setVisible(false);
}

void HintHand::update(float dt) {
  // Only while the player could act: not in the intro, a pause or the end.
  bool playable = area_.touchSwitch() && !engine::Director::instance().isPaused() && area_.timeLeft > 0;
  if (!playable) {
    hide();
    wasPlayable_ = false;
    return;
  }
  // The idle time counts from the moment touches came on.
  if (!wasPlayable_) {
    wasPlayable_ = true;
    return;
  }
  idle_ += dt;
  if (idle_ < idleSeconds_) return;
  loopTime_ += dt;
  bool loopDone = loopTime_ >= loopSeconds();
  if (!shown_ || loopDone) {
    // The kitchen moves on while the hand waits: each loop shows the advice of now.
    std::optional<advisor::Gesture> advice = advisor::plan(advisor::readKitchen(area_));
    if (!advice) {
      shown_.reset();
      setVisible(false);
      return;
    }
    if (!shown_ || !sameMove(*shown_, *advice) || loopDone) loopTime_ = 0;
    shown_ = std::move(advice);
  }
  setVisible(true);
  pose();
}

float HintHand::glideSeconds() const {
  if (!shown_ || shown_->kind == advisor::Gesture::Kind::Tap) return 0;
  float designUnits = 0;
  engine::Vec2 at = shown_->from;
  for (engine::Vec2 to : shown_->path) {
    designUnits += length(to - at) / std::min(fryvale::scaleX, fryvale::scaleY);
    at = to;
  }
  return designUnits / kGlideSpeed;
}

float HintHand::loopSeconds() const {
  if (!shown_) return 0;
  if (shown_->kind == advisor::Gesture::Kind::Tap) return kTapLoop;
  return kRestAtStart + glideSeconds() + kRestAtEnd;
}

void HintHand::pose() {
  const advisor::Gesture& g = *shown_;
  if (g.kind == advisor::Gesture::Kind::Tap) {
    setPosition(g.from);
    bool pressed = loopTime_ >= kTapPressFrom && loopTime_ < kTapPressTo;
    float f = pressed ? kPressedScale : 1.0f;
    setScale(fryvale::scaleX * f, fryvale::scaleY * f);
    return;
  }
  setScale(fryvale::scaleX, fryvale::scaleY);
  // Along the path at the glide's speed, waiting at both ends.
  float glide = glideSeconds();
  float t = std::clamp(loopTime_ - kRestAtStart, 0.0f, glide);
  float remaining = glide > 0 ? t / glide : 1;
  float total = 0;
  engine::Vec2 at = g.from;
  for (engine::Vec2 to : g.path) total += length(to - at), at = to;
  float along = remaining * total;
  at = g.from;
  for (engine::Vec2 to : g.path) {
    float leg = length(to - at);
    if (along <= leg && leg > 0) {
      setPosition(at + (to - at) * (along / leg));
      return;
    }
    along -= leg;
    at = to;
  }
  setPosition(g.path.back());
}

}  // namespace fryvale
