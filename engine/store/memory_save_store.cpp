/*
 * Keeps typed values in a sorted map; setters and seed overwrite by key, getters fall back to
 * false or 0 for a missing key, and entries copies everything out in key order.
 */
#include "engine/store/memory_save_store.h"

namespace engine {

bool MemorySaveStore::getBool(const std::string& key) {
  auto it = values_.find(key);
  return it != values_.end() && it->second.asBool();
}

int32_t MemorySaveStore::getInt(const std::string& key) {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second.asInt();
}

void MemorySaveStore::setBool(const std::string& key, bool value) {
  values_.insert_or_assign(key, StoredValue::ofBool(value));
}

void MemorySaveStore::setInt(const std::string& key, int32_t value) {
  values_.insert_or_assign(key, StoredValue::ofInt(value));
}

// Merges rather than replaces: keys not listed stay, and a key listed twice keeps its later value.
void MemorySaveStore::seed(const std::vector<Entry>& entries) {
  for (const Entry& e : entries) values_.insert_or_assign(e.key, StoredValue{e.type, e.value});
}

std::vector<SaveStore::Entry> MemorySaveStore::entries() {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, stored] : values_) out.push_back({key, stored.type, stored.value});
  return out;
}

}  // namespace engine
