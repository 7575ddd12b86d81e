/*
 * Fills a save store in a fixed order: coins, a star and a score for each level, the further
 * defaults table, then the marker.
 */
#include "game/app/first_run.h"

#include "engine/save_store.h"
#include "game/app/save_keys.h"

namespace fryvale {

void writeFirstRunDefaults(engine::SaveStore& store) {
  store.setInt(keys::globleCoin, 0);
  store.flush();
  for (int i = 0; i < keys::kLevelCount; ++i) {
    store.setInt(keys::starKey(i), 0);
    store.flush();
    store.setInt(keys::levelScoreKey(i), 0);
    store.flush();
  }
  for (const keys::KeyDefault& d : keys::kFurtherDefaults) {
    // The table keeps bools as ints: 0 is stored as false, anything else as true.
    if (d.isBool) {
      store.setBool(d.key, d.value != 0);
    } else {
      store.setInt(d.key, d.value);
    }
    store.flush();
  }
  store.setBool(keys::isRunMoreThanOnce, true);
  store.flush();
}

}  // namespace fryvale
