#include "engine/action_manager.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {

void ActionManager::add(Node* target, std::shared_ptr<Action> action) {
  action->startWithTarget(target);
  action->setRunning(true);
  ++target->actionEntries_;
  entries_.push_back(Entry{target, std::move(action)});
}

// The entry keeps its action until compact(): a callback inside the action's
// own update may stop it, and the action must outlive that update.
void ActionManager::retire(Entry& e) {
  e.dead = true;
  needsCompact_ = true;
  e.action->setRunning(false);
  --e.target->actionEntries_;
}

void ActionManager::remove(Node* target, Action* action) {
  for (Entry& e : entries_) {
    if (!e.dead && e.target == target && e.action.get() == action) {
      e.action->stop();
      retire(e);
      break;
    }
  }
  if (!updating_) compact();
}

void ActionManager::removeAll(Node* target) {
  if (target->actionEntries_ == 0) return;
  for (Entry& e : entries_) {
    if (!e.dead && e.target == target) {
      e.action->stop();
      retire(e);
    }
  }
  if (!updating_) compact();
}

void ActionManager::forget(Node* target) {
  for (Entry& e : entries_) {
    if (e.target == target && !e.dead) {
      e.dead = true;
      needsCompact_ = true;
      e.action->setRunning(false);
    }
  }
  target->actionEntries_ = 0;
  if (!updating_) compact();
}

int ActionManager::runningCount(const Node* target) const { return target->actionEntries_; }

bool ActionManager::isRunning(const Action* action) const { return action->isRunning(); }

void ActionManager::update(double dt) {
  updating_ = true;
  // Actions started during this update get their first step next frame.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].dead || !entries_[i].target->isRunning()) continue;
    Action* a = entries_[i].action.get();
    a->advance(dt);
    // The entry may have been stopped by a callback inside advance.
    if (!entries_[i].dead && a->isDone()) retire(entries_[i]);
  }
  updating_ = false;
  compact();
}

void ActionManager::compact() {
  // Most frames end no action: the list is then left as it is.
  if (!needsCompact_) return;
  needsCompact_ = false;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                 entries_.end());
}

void ActionManager::clear() {
  // Only called once every node is gone; targets are not touched.
  entries_.clear();
  needsCompact_ = false;
}

}  // namespace engine
