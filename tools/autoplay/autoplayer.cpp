/*
 * Plays the game by queueing the touch events of one gesture at a time and handing them to the
 * Director as their frames come due. Each beforeFrame() either counts down a wait, looks at the
 * kitchen for a new gesture, or delivers events of the one under way. A filled events_ is what
 * marks the player as busy, so it is emptied only when a gesture ends, is lifted or is replaced by
 * the next. Gesture frames count from the down, separately from frames_, which counts the whole
 * run.
 */
#include "tools/autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/contract.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/play_area.h"

namespace fryvale::autoplay {
namespace {

// A tap holds the finger down this long.
constexpr int kTapFrames = 4;
constexpr int kTouchId = 0;

engine::Layer* runningScreen() {
  auto& d = engine::Director::instance();
  if (d.hasEnded() || d.runningScene() == nullptr) return nullptr;
  return d.runningScene()->screen();
}

int framesOf(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds * 60))); }

}  // namespace

// options_ has to be declared before chance_, since members are initialised in declaration order
// and the seed is read from options_.
Autoplayer::Autoplayer(PlayerOptions options)
    : options_(std::move(options)), chance_(options_.seed) {
  // Skill is corrected before anything is derived from it: reactionTime() divides by it, and the
  // planning flag below compares it.
  if (!engine::contractHolds(options_.skill > 0 && options_.skill <= 1, "skill %g is not in (0, 1]; 1 is used",
                             options_.skill)) {
    options_.skill = 1;
  }
  if (!engine::contractHolds(options_.reaction >= 0, "a reaction time of %g s cannot be; 0 is used",
                             options_.reaction)) {
    options_.reaction = 0;
  }
  plan_.ahead = options_.skill >= 0.75;
}

// A reaction of 0.35 s at skill 0.5 becomes 0.7 s, or 42 frames.
double Autoplayer::reactionTime() const { return options_.reaction / options_.skill; }

void Autoplayer::play(double seconds, const std::function<void()>& advanceFrame) {
  long frames = std::lround(seconds * 60);
  for (long i = 0; i < frames; ++i) {
    beforeFrame();
    advanceFrame();
  }
  // The time may run out in the middle of a drag; no finger stays down after play() returns.
  lift();
}

void Autoplayer::beforeFrame() {
  ++frames_;
  if (!busy()) {
    if (waitFrames_ > 0) {
      --waitFrames_;
      return;
    }
    if (!look()) return;
  }
  // Reached in the same frame as a successful look(), so the down goes out at once.
  deliverDue();
}

bool Autoplayer::look() {
  const engine::Layer* screen = runningScreen();
  // No wait is set here, so the next frame looks again.
  if (screen == nullptr) return false;
  // Any other screen shows no kitchen, and there is nothing to do.
  advisor::KitchenView kitchen;
  if (std::strcmp(screen->screenName(), "PlayArea") == 0) kitchen = advisor::readKitchen(static_cast<const PlayArea&>(*screen));
  // A weaker player lets a moment pass now and then.
  bool hesitates = options_.skill < 1 && std::uniform_real_distribution<double>(0, 1)(chance_) > options_.skill;
  // A hesitating look never asks the advisor and then waits just like a look that found nothing to
  // do.
  std::optional<Gesture> g = hesitates ? std::nullopt : advisor::plan(kitchen, plan_);
  if (!g) {
    waitFrames_ = framesOf(reactionTime());
    return false;
  }
  start(*g);
  return true;
}

void Autoplayer::deliverDue() {
  while (next_ < events_.size() && events_[next_].frame <= gestureFrame_) deliver(events_[next_++]);
  ++gestureFrame_;
  if (next_ == events_.size()) {
    events_.clear();
    // Unlike framesOf(), this may be 0, and then the next frame looks again.
    waitFrames_ = static_cast<int>(std::lround(reactionTime() * 60));
  }
}

void Autoplayer::start(const Gesture& g) {
  ++stats_.gestures;
  if (options_.trace) {
    char t[32];
    // frames_ was already raised for this frame, so the first one is logged as t=0.00.
    std::snprintf(t, sizeof t, "t=%.2f ", static_cast<double>(frames_ - 1) / 60);
    options_.trace(t + g.what);
  }
  events_.clear();
  next_ = 0;
  gestureFrame_ = 0;
  events_.push_back({TouchEvent::Kind::Down, g.from, 0});
  if (g.kind == Gesture::Kind::Tap) {
    events_.push_back({TouchEvent::Kind::Up, g.from, kTapFrames});
    return;
  }
  // One move a frame at the player's speed, through every waypoint.
  double perFrame = options_.dragSpeed * options_.skill * kFrame * std::min(scaleX, scaleY);
  engine::Vec2 at = g.from;
  int frame = 0;
  for (engine::Vec2 to : g.path) {
    engine::Vec2 d = to - at;
    double length = std::hypot(d.x, d.y);
    // At scale 1 and skill 1 a frame covers 1800 / 60 = 30 units, so a leg of 100 takes 4 steps of
    // 25. A leg of no length still gets one step, which keeps the division below off zero.
    int steps = std::max(1, static_cast<int>(std::ceil(length / perFrame)));
    for (int k = 1; k <= steps; ++k) {
      float f = static_cast<float>(k) / static_cast<float>(steps);
      // The last step uses the waypoint itself, so rounding cannot leave the finger beside it.
      events_.push_back({TouchEvent::Kind::Move, k == steps ? to : at + d * f, ++frame});
    }
    at = to;
  }
  events_.push_back({TouchEvent::Kind::Up, at, frame + 1});
}

void Autoplayer::deliver(const TouchEvent& e) {
  auto& d = engine::Director::instance();
  // Remembered so that lift() can release the finger where it last was.
  fingerAt_ = e.at;
  switch (e.kind) {
    case TouchEvent::Kind::Down: {
      // The only touch that takes coins from the balance during a level is a
      // paid cupcake refill: the stand goes from empty to full.
      int coins = d.store().getInt(keys::globleCoin);
      // Both values are read before the touch, which may change them: 0 cakes and 250 coins
      // turning into 11 and 150 count as one paid refill.
      int remaining = d.store().getInt(keys::globleRemainCupcake);
      d.touchBegan(kTouchId, e.at);
      if (remaining == 0 && d.store().getInt(keys::globleRemainCupcake) == 11 &&
          d.store().getInt(keys::globleCoin) == coins - 100) {
        ++stats_.paidRefills;
      }
      break;
    }
    case TouchEvent::Kind::Move:
      d.touchMoved(kTouchId, e.at);
      break;
    case TouchEvent::Kind::Up:
      d.touchEnded(kTouchId, e.at);
      break;
  }
}

void Autoplayer::lift() {
  if (!busy()) return;
  // The down has always been delivered: a gesture starts with it.
  deliver({TouchEvent::Kind::Up, fingerAt_, 0});
  // waitFrames_ is 0 during a gesture, so after a lift the next beforeFrame() looks without a
  // pause.
  events_.clear();
  next_ = 0;
}

}  // namespace fryvale::autoplay
