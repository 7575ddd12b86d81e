#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {
namespace {
// Frame steps of 1/60 s do not add up exactly; a timer within this much of
// its time fires in that step rather than the next.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::Timer* Scheduler::find(const Node* target, Selector fn) {
  for (Timer& t : timers_) {
    if (!t.dead && t.target == target && t.fn == fn) return &t;
  }
  return nullptr;
}

const Scheduler::Timer* Scheduler::find(const Node* target, Selector fn) const {
  for (const Timer& t : timers_) {
    if (!t.dead && t.target == target && t.fn == fn) return &t;
  }
  return nullptr;
}

void Scheduler::schedule(Node* target, Selector fn, float interval, unsigned repeat, float delay) {
  if (target == nullptr || fn == nullptr) return;
  if (Timer* t = find(target, fn)) {
    // Already scheduled: the pending run and the runs left stay as they are.
    t->interval = std::max(0.0f, interval);
    return;
  }
  Timer t{target, fn, std::max(0.0f, interval), repeat, std::max(0.0f, delay)};
  t.delayDone = t.delay <= 0;
  timers_.push_back(t);
  ++target->timerEntries_;
}

void Scheduler::unschedule(Node* target, Selector fn) {
  if (Timer* t = find(target, fn)) {
    t->dead = true;
    --target->timerEntries_;
    needsCompact_ = true;
  }
  if (!updating_) compact();
}

void Scheduler::unscheduleAll(Node* target) {
  for (Timer& t : timers_) {
    if (!t.dead && t.target == target) {
      t.dead = true;
      needsCompact_ = true;
    }
  }
  target->timerEntries_ = 0;
  if (!updating_) compact();
}

bool Scheduler::isScheduled(const Node* target, Selector fn) const { return find(target, fn) != nullptr; }

void Scheduler::scheduleUpdate(Node* target) {
  if (find(target, nullptr) != nullptr) return;
  Timer t{target, nullptr, 0, kRepeatForever, 0};
  t.delayDone = true;
  timers_.push_back(t);
  ++target->timerEntries_;
}

void Scheduler::unscheduleUpdate(Node* target) {
  if (Timer* t = find(target, nullptr)) {
    t->dead = true;
    --target->timerEntries_;
    needsCompact_ = true;
  }
  if (!updating_) compact();
}

void Scheduler::update(double dt) {
  updating_ = true;
  // Timers added by callbacks wait for the next step.
  size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    if (timers_[i].dead || !timers_[i].target->isRunning()) continue;
    if (timers_[i].fn == nullptr) {
      timers_[i].target->update(static_cast<float>(dt));
      continue;
    }
    timers_[i].elapsed += dt;
    // A long step may owe several runs; the remainder carries over (no drift).
    for (int guard = 0; guard < 1000; ++guard) {
      Timer& t = timers_[i];
      if (t.dead) break;
      double due = t.delayDone ? t.interval : t.delay;
      if (t.elapsed + kTimeEpsilon < due) break;
      t.elapsed = std::max(0.0, t.elapsed - due);
      t.delayDone = true;
      ++t.fired;
      bool last = t.repeat != kRepeatForever && t.fired > t.repeat;
      Node* target = t.target;
      Selector fn = t.fn;
      if (last) {
        // Removed before the callback, so the callback may schedule it again.
        t.dead = true;
        --target->timerEntries_;
        needsCompact_ = true;
      }
      (target->*fn)(static_cast<float>(due));
      if (last || due <= 0) break;
    }
  }
  updating_ = false;
  compact();
}

void Scheduler::compact() {
  if (!needsCompact_) return;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }),
                timers_.end());
  needsCompact_ = false;
}

void Scheduler::clear() {
  // Only called once every node is gone; targets are not touched.
  timers_.clear();
  needsCompact_ = false;
}

}  // namespace engine
