/*
 * Wraps a SaveStore so that setting a value or flushing first appends a line to a list the test
 * owns, then forwards to the wrapped store. The place of the flush lines in that list shows which
 * writes came before each one. Reads and state queries pass straight through and leave no line.
 */
#pragma once
// The real save store behind a log of every write ("key=value") and flush
// ("flush"), for tests of what is committed together.
#include <memory>
#include <string>
#include <vector>

#include "engine/save_store.h"

namespace test_support {

class RecordingStore final : public engine::SaveStore {
 public:
  RecordingStore(std::unique_ptr<engine::SaveStore> real, std::vector<std::string>& calls)
      : real_(std::move(real)), calls_(calls) {}
  bool getBool(const std::string& key) override { return real_->getBool(key); }
  int32_t getInt(const std::string& key) override { return real_->getInt(key); }
  void setBool(const std::string& key, bool value) override {
    // Bools are logged as words and ints as digits, so true gives "key=true" while 1 gives
    // "key=1".
    calls_.push_back(key + "=" + (value ? "true" : "false"));
    real_->setBool(key, value);
  }
  void setInt(const std::string& key, int32_t value) override {
    calls_.push_back(key + "=" + std::to_string(value));
    real_->setInt(key, value);
  }
  void flush() override {
    calls_.push_back("flush");
    real_->flush();
  }
  std::vector<Entry> entries() override { return real_->entries(); }
  bool persistent() const override { return real_->persistent(); }
  const std::string& path() const override { return real_->path(); }

 private:
  std::unique_ptr<engine::SaveStore> real_;
  // Only a reference: the list must outlive this store.
  std::vector<std::string>& calls_;
};

}  // namespace test_support
