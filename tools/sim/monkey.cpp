#include "tools/sim/monkey.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "tools/sim/held_items.h"
#include "tools/sim/save_watch.h"
#include "tools/sim/screen_nodes.h"

namespace fryvale::sim {
namespace {

constexpr int kBackKey = 6;
constexpr int kMaxFingers = 3;
constexpr int kFingerIds = 10;
constexpr size_t kRecentInputs = 16;
// About six new things a second: a finger mashing the screen, with the
// rests and lifts between letting timers and walks run.
constexpr uint32_t kStartOneIn = 10;

std::string describe(engine::Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.y);
  return text;
}

}  // namespace

Monkey::Monkey(uint32_t seed, MonkeyHands hands)
    : random_(seed), seed_(seed), hands_(std::move(hands)),
      save_(std::make_unique<SaveWatch>(engine::Director::instance().store())) {
  if (engine::Layer* s = runningScreen()) screen_ = {s, s->orderOfArrival()};
}

Monkey::~Monkey() = default;

float Monkey::uniform(float lo, float hi) {
  return lo + (hi - lo) * static_cast<float>(random_() >> 8) / static_cast<float>(1u << 24);
}

std::string Monkey::play(int64_t frames) {
  auto& d = engine::Director::instance();
  for (int64_t f = 0; f < frames && !d.hasEnded(); ++f) {
    if (backgroundFrames_ > 0) {
      if (--backgroundFrames_ == 0) {
        note("foreground");
        hands_.foreground();
      }
    } else {
      moveFingers();
      if (std::string broken = checkAfterInput(); !broken.empty()) return failure(broken);
      if (restFrames_ > 0) {
        --restFrames_;
      } else if (random_() % kStartOneIn == 0) {
        startSomething(runningScreen());
        if (std::string broken = checkAfterInput(); !broken.empty()) return failure(broken);
      }
    }
    hands_.step();
    ++counts_.frames;
    if (std::string broken = checkScreenChange(); !broken.empty()) return failure(broken);
  }
  // The run ends in the foreground with every finger lifted, as a player leaves it.
  if (backgroundFrames_ > 0) {
    backgroundFrames_ = 0;
    note("foreground");
    hands_.foreground();
  }
  liftAll();
  if (std::string broken = checkAll(); !broken.empty()) return failure(broken);
  return "";
}

void Monkey::startSomething(engine::Layer* screen) {
  ++counts_.gestures;
  int roll = below(100);
  if (roll < 30) {
    tap();
  } else if (roll < 55) {
    startFinger(1 + below(60), true);  // a slide over up to a second
  } else if (roll < 65) {
    quickDrag();
  } else if (roll < 75) {
    startFinger(30 + below(150), below(2) == 0);  // a long press, perhaps wandering
  } else if (roll < 87) {
    // Another finger while one is down, else two at once.
    if (fingers_.empty()) startFinger(1 + below(60), true);
    startFinger(1 + below(60), below(2) == 0);
  } else if (roll < 93) {
    // Rarely in the kitchen, so that levels run on to their end now and then.
    if (screen != nullptr && std::strcmp(screen->screenName(), "MainScreen") == 0) return;
    if (screen != nullptr && std::strcmp(screen->screenName(), "PlayArea") == 0 && below(20) != 0) return;
    note("key back");
    ++counts_.backKeys;
    engine::Director::instance().keyReleased(kBackKey);
  } else if (roll < 95) {
    goToBackground();
  } else {
    restFrames_ = 30 + below(9 * 30);  // let the game run untouched for a while
  }
}

void Monkey::tap() {
  int id = freeFingerId();
  if (id < 0) return;
  engine::Vec2 p = target();
  down(id, p);
  up(id, p);
}

void Monkey::quickDrag() {
  int id = freeFingerId();
  if (id < 0) return;
  engine::Vec2 from = target(), to = target();
  int steps = 1 + below(20);
  down(id, from);
  for (int k = 1; k <= steps; ++k) move(id, from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
  up(id, to);
}

void Monkey::startFinger(int framesToHold, bool moving) {
  int id = freeFingerId();
  if (id < 0 || static_cast<int>(fingers_.size()) >= kMaxFingers) return;
  engine::Vec2 from = target();
  down(id, from);
  fingers_.push_back({id, from, moving ? target() : from, framesToHold});
}

void Monkey::moveFingers() {
  for (size_t i = 0; i < fingers_.size();) {
    Finger& f = fingers_[i];
    f.at = f.at + (f.to - f.at) * (1.0f / static_cast<float>(f.framesLeft));
    if (--f.framesLeft > 0) {
      move(f.id, f.at);
      ++i;
      continue;
    }
    Finger lifted = f;
    fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(i));
    up(lifted.id, lifted.to);
  }
}

void Monkey::liftAll() {
  while (!fingers_.empty()) {
    Finger f = fingers_.back();
    fingers_.pop_back();
    up(f.id, f.at);
  }
}

// Half the time the fingers lift as the application leaves the screen, else
// they stay down and lift after it is back. It stays away up to five
// seconds, now and then a minute.
void Monkey::goToBackground() {
  if (below(2) == 0) liftAll();
  note("background");
  ++counts_.backgrounds;
  hands_.background();
  backgroundFrames_ = below(20) == 0 ? 60 * 60 : 1 + below(300);
}

int Monkey::freeFingerId() const {
  for (int id = 0; id < kFingerIds; ++id) {
    bool used = std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    if (!used) return id;
  }
  return -1;
}

// Mostly somewhere on a node that shows on the window; sometimes anywhere.
engine::Vec2 Monkey::target() {
  // Fresh each time: the input just given may have replaced the screen.
  engine::Layer* screen = runningScreen();
  engine::Size win = engine::Director::instance().winSize();
  engine::Rect window(0, 0, win.width, win.height);
  if (screen != nullptr && below(5) != 0) {
    ScreenNodes nodes(*screen);
    std::vector<engine::Rect> shown;
    for (const ScreenNode& n : nodes.nodes()) {
      if (!isShown(*n.node)) continue;
      engine::Rect r = windowRect(*n.node);
      if (r.intersectsRect(window)) shown.push_back(r);
    }
    if (!shown.empty()) {
      const engine::Rect& r = shown[static_cast<size_t>(below(static_cast<int>(shown.size())))];
      float x0 = std::max(r.minX(), 0.0f), x1 = std::min(r.maxX(), win.width);
      float y0 = std::max(r.minY(), 0.0f), y1 = std::min(r.maxY(), win.height);
      return {uniform(x0, x1), uniform(y0, y1)};
    }
  }
  return {uniform(0, win.width), uniform(0, win.height)};
}

void Monkey::down(int id, engine::Vec2 p) {
  note("down " + std::to_string(id) + " " + describe(p));
  ++counts_.touches;
  engine::Director::instance().touchBegan(id, p);
}

void Monkey::move(int id, engine::Vec2 p) { engine::Director::instance().touchMoved(id, p); }

void Monkey::up(int id, engine::Vec2 p) {
  note("up " + std::to_string(id) + " " + describe(p));
  engine::Director::instance().touchEnded(id, p);
  if (fingers_.empty()) lastFingerLifted_ = true;
}

void Monkey::note(std::string what) {
  char when[32];
  std::snprintf(when, sizeof when, "t=%.3f ", hands_.time());
  recent_.push_back(when + what);
  if (recent_.size() > kRecentInputs) recent_.pop_front();
}

// An input may have changed the screen (back key) or let go of the last item.
std::string Monkey::checkAfterInput() {
  if (std::string broken = checkScreenChange(); !broken.empty()) return broken;
  if (!lastFingerLifted_) return "";
  lastFingerLifted_ = false;
  engine::Layer* screen = runningScreen();
  return screen == nullptr ? "" : checkNothingLeftHeld(ScreenNodes(*screen));
}

std::string Monkey::checkScreenChange() {
  engine::Layer* s = runningScreen();
  ScreenIdentity now = s == nullptr ? ScreenIdentity{} : ScreenIdentity{s, s->orderOfArrival()};
  if (now == screen_) return "";
  screen_ = now;
  if (s != nullptr) ++counts_.screens[s->screenName()];
  return checkAll();
}

std::string Monkey::checkAll() {
  ++counts_.checks;
  if (std::string broken = save_->check(); !broken.empty()) return broken;
  engine::Layer* screen = runningScreen();
  if (!fingers_.empty() || screen == nullptr) return "";
  return checkNothingLeftHeld(ScreenNodes(*screen));
}

std::string Monkey::failure(const std::string& broken) const {
  engine::Layer* screen = runningScreen();
  char when[64];
  std::snprintf(when, sizeof when, " at t=%.3f", hands_.time());
  std::string text = "monkey " + std::to_string(seed_) + ": " + broken + " (on " +
                     (screen != nullptr ? screen->screenName() : "no screen") + when + "); its last inputs:";
  for (const std::string& r : recent_) text += "\n  " + r;
  return text;
}

}  // namespace fryvale::sim
