#pragma once
// Running actions, owned by the engine while they run. An ended action is let
// go (at once, or after the update that ended it); one that game code keeps
// is held by its ActionRef.
#include <memory>
#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  void add(Node* target, std::shared_ptr<Action> action);
  void remove(Node* target, Action* action);
  void removeAll(Node* target);
  // Drops the entries of a node being destroyed (its actions die with it).
  void forget(Node* target);
  int runningCount(const Node* target) const;
  bool isRunning(const Action* action) const;

  // Advances every action of running nodes by dt.
  void update(double dt);
  void clear();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    Node* target;
    std::shared_ptr<Action> action;
    bool dead = false;
  };
  void retire(Entry& e);
  void compact();
  std::vector<Entry> entries_;
  bool updating_ = false;
  bool needsCompact_ = false;  // an entry is dead
};

}  // namespace engine
