/*
 * Compares the store with the highest stars and scores seen so far, which bests_ carries from the
 * constructor through every check(). Each check tests COINS first, then every entry, then the
 * bests, and reports only the first problem. It goes through all the steps even after a problem,
 * so bests_ stays current.
 */
#include "tools/sim/save_watch.h"

#include <string_view>

#include "game/app/globals.h"
#include "tools/sim/save_ranges.h"

namespace fryvale::sim {
namespace {

bool isBestKey(std::string_view key) {
  return key.rfind("globleStar_", 0) == 0 || key.rfind("globleLevelScore_", 0) == 0;
}

}  // namespace

SaveWatch::SaveWatch(engine::SaveStore& store) : store_(store) {
  for (const engine::SaveStore::Entry& e : store_.entries()) {
    if (isBestKey(e.key)) bests_[e.key] = e.value;
  }
}

std::string SaveWatch::check() {
  std::string broken;
  auto note = [&broken](std::string what) {
    if (broken.empty()) broken = std::move(what);
  };
  if (COINS < 0) note("the balance COINS is " + std::to_string(COINS) + ", below 0");
  std::unordered_map<std::string, int> now;
  for (const engine::SaveStore::Entry& e : store_.entries()) {
    note(checkSavedValue(e));
    if (isBestKey(e.key)) now[e.key] = e.value;
  }
  // A best that is no longer stored reads 0.
  for (const auto& [key, best] : bests_) {
    auto it = now.find(key);
    int value = it == now.end() ? 0 : it->second;
    if (value < best) note("best " + key + " fell from " + std::to_string(best) + " to " + std::to_string(value));
  }
  // Only raises a best: after 3 falls to 1, later checks still compare with 3.
  for (const auto& [key, value] : now) {
    int& best = bests_[key];
    if (value > best) best = value;
  }
  return broken;
}

}  // namespace fryvale::sim
