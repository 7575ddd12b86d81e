#pragma once
// Watches the save across a run for what play must never break: the coin
// balance (stored, and the copy screens show) stays 0 or more, every stored
// key holds a value of its type within its range, and the best stars and
// best score of a level are only ever raised.
#include <string>
#include <unordered_map>

#include "engine/save_store.h"

namespace fryvale::sim {

class SaveWatch {
 public:
  // Takes the bests to hold the store to from now on.
  explicit SaveWatch(engine::SaveStore& store);

  // "" when every promise holds, else the first broken one in words. The
  // bests seen become the ones later checks hold the store to.
  std::string check();

 private:
  engine::SaveStore& store_;
  std::unordered_map<std::string, int> bests_;  // "globleStar_%d" and "globleLevelScore_%d"
};

}  // namespace fryvale::sim
