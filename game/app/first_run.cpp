/*
 * Fills a save store with starting values without touching what it already holds. The writer notes
 * the stored keys once, then skips those on each write; the marker is set last, past that check.
 */
#include "game/app/first_run.h"

#include <string>
#include <unordered_set>

#include "engine/save_store.h"
#include "game/app/save_keys.h"

namespace fryvale {
namespace {

class DefaultWriter {
 public:
  explicit DefaultWriter(engine::SaveStore& store) : store_(store) {
    for (const engine::SaveStore::Entry& e : store.entries()) held_.insert(e.key);
  }

  void integer(const std::string& key, int value) {
    // held_ is the state before the first write and is not updated, which is enough as long as
    // each key is written once per run.
    if (held_.count(key) != 0) return;
    store_.setInt(key, value);
    store_.flush();
  }

  void boolean(const std::string& key, bool value) {
    if (held_.count(key) != 0) return;
    store_.setBool(key, value);
    store_.flush();
  }

 private:
  engine::SaveStore& store_;
  std::unordered_set<std::string> held_;
};

}  // namespace

void writeFirstRunDefaults(engine::SaveStore& store) {
  DefaultWriter write(store);
  write.integer(keys::globleCoin, 0);
  for (int i = 0; i < keys::kLevelCount; ++i) {
    write.integer(keys::starKey(i), 0);
    write.integer(keys::levelScoreKey(i), 0);
  }
  // The table stores booleans as ints, so 0 is written as false and anything else as true.
  for (const keys::KeyDefault& d : keys::kFurtherDefaults) {
    if (d.isBool) {
      write.boolean(d.key, d.value != 0);
    } else {
      write.integer(d.key, d.value);
    }
  }
  // Always written: a rebuilt save may still hold a marker reading false.
  store.setBool(keys::isRunMoreThanOnce, true);
  store.flush();
}

}  // namespace fryvale
