#pragma once
// Timers keyed by (node, member function). A timer keeps the remainder when
// it fires, so it never drifts.
#include <cstddef>
#include <vector>

#include "engine/selector.h"

namespace engine {

class Node;

class Scheduler {
 public:
  // Scheduling a function that is already scheduled keeps its pending run;
  // only the interval changes, the count of runs left stays.
  void schedule(Node* target, Selector fn, float interval, unsigned repeat, float delay);
  void unschedule(Node* target, Selector fn);
  void unscheduleAll(Node* target);
  bool isScheduled(const Node* target, Selector fn) const;
  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);

  // Fires every due timer of running nodes.
  void update(double dt);
  void clear();
  size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    Node* target;
    Selector fn;     // null for per-frame update
    double interval;
    unsigned repeat;  // further runs after the first; kRepeatForever
    double delay;
    double elapsed = 0;
    bool delayDone = false;
    unsigned fired = 0;
    bool dead = false;
  };
  Timer* find(const Node* target, Selector fn);
  const Timer* find(const Node* target, Selector fn) const;
  void compact();

  std::vector<Timer> timers_;
  bool updating_ = false;
  bool needsCompact_ = false;
};

}  // namespace engine
