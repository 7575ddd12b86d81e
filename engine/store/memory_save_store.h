#pragma once
// The store used when no file can be written: same rules, nothing kept.
#include <map>
#include <string>

#include "engine/save_store.h"
#include "engine/store/stored_value.h"

namespace engine {

class MemorySaveStore final : public SaveStore {
 public:
  bool getBool(const std::string& key) override;
  int32_t getInt(const std::string& key) override;
  void setBool(const std::string& key, bool value) override;
  void setInt(const std::string& key, int32_t value) override;
  void flush() override {}
  std::vector<Entry> entries() override;
  bool persistent() const override { return false; }
  const std::string& path() const override { return path_; }
  // Starts from these values (what a file we may not write to holds).
  void seed(const std::vector<Entry>& entries);

 private:
  std::map<std::string, StoredValue> values_;
  std::string path_;
};

}  // namespace engine
