/*
 * Chooses the save store by who holds the save lock: the owner gets the real store with a
 * write-back tied to its flushes, another tab a memory store seeded from a read-only look at the
 * same file.
 */
#include "engine/web/browser_save_store.h"

#include <vector>

#include "engine/log.h"
#include "engine/store/memory_save_store.h"
#include "engine/store/read_only_copy.h"
#include "engine/web/web_calls.h"

namespace engine::web {
namespace {

// Owns the inner store and passes calls straight through; a set value is handed to the page only
// at the next flush.
class WrittenBackStore final : public SaveStore {
 public:
  explicit WrittenBackStore(std::unique_ptr<SaveStore> inner) : inner_(std::move(inner)) {}
  bool getBool(const std::string& key) override { return inner_->getBool(key); }
  int32_t getInt(const std::string& key) override { return inner_->getInt(key); }
  void setBool(const std::string& key, bool value) override { inner_->setBool(key, value); }
  void setInt(const std::string& key, int32_t value) override { inner_->setInt(key, value); }
  void flush() override {
    // Must come before the write-back, which would otherwise miss the values still waiting in the
    // inner store.
    inner_->flush();
    fv_write_back_save();
  }
  std::vector<Entry> entries() override { return inner_->entries(); }
  bool persistent() const override { return inner_->persistent(); }
  const std::string& path() const override { return inner_->path(); }
  Standing standing() const override { return inner_->standing(); }

 private:
  std::unique_ptr<SaveStore> inner_;
};

}  // namespace

std::unique_ptr<SaveStore> openBrowserSave(bool owner, const SaveIdentity& identity) {
  std::string path = std::string(kSaveFolder) + "/save.db";
  if (owner) {
    auto store = SaveStore::open(path, identity);
    // Opening may have created the file or set a bad one aside.
    fv_write_back_save();
    return std::make_unique<WrittenBackStore>(std::move(store));
  }
  auto memory = std::make_unique<MemorySaveStore>();
  std::vector<SaveStore::Entry> saved;
  // If the read fails, nothing is seeded and play starts from an empty store.
  if (readSaveReadOnly(path, identity, saved)) memory->seed(saved);
  log("save store: the game is open in another tab, which keeps the save; playing on from its %zu saved values "
      "without saving",
      saved.size());
  // Returned without the wrapper, so a flush here asks for no write-back.
  return memory;
}

}  // namespace engine::web
