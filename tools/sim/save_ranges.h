#pragma once
// What every save key may hold, written from the description of the save:
// its type and its range. One table for every tool that judges a save.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/save_store.h"

namespace fryvale::sim {

struct KeyRange {
  engine::SaveStore::Type type;
  int64_t lo, hi;  // booleans: 0..1
};

// The range of a key, the per-level families ("globleStar_%d",
// "globleLevelScore_%d" for levels 0..999 in plain decimal) included; false
// for a key the game does not save.
bool findKeyRange(std::string_view key, KeyRange& out);

// "" when the entry is a save key of the game holding a value of its type
// within its range, else what is wrong, in words.
std::string checkSavedValue(const engine::SaveStore::Entry& entry);

}  // namespace fryvale::sim
