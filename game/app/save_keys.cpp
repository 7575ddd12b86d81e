/*
 * Builds the per-level key names and the full key list, which kSaveIdentity hands to the store.
 */
#include "game/app/save_keys.h"

#include "engine/log.h"

namespace fryvale::keys {

std::string starKey(int level) { return engine::format(globleStarFormat, level); }
std::string levelScoreKey(int level) { return engine::format(globleLevelScoreFormat, level); }

std::vector<std::string> allKeys() {
  // The list comes to 2 + 2 * 1000 + 33 = 2035 keys.
  std::vector<std::string> all = {isRunMoreThanOnce, globleCoin};
  for (int i = 0; i < kLevelCount; ++i) {
    all.push_back(starKey(i));
    all.push_back(levelScoreKey(i));
  }
  for (const KeyDefault& d : kFurtherDefaults) all.emplace_back(d.key);
  return all;
}

}  // namespace fryvale::keys
