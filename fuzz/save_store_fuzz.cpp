// The save store opened on a file of arbitrary bytes: it never crashes,
// always gives a working store, and a value written and flushed reads back,
// there and after opening again.
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "fuzz/fuzz_input.h"

namespace {

// Every input starts from an empty folder: a file set aside by the last one
// must not be found by this one.
void emptyFolder(const std::string& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(entry.path(), ec);
}

// What the store promises of any file: every key once, in order. (A file
// may hold odd rows, an empty key say, that SQLite and the table accept.)
void checkEntries(engine::SaveStore& store) {
  std::vector<engine::SaveStore::Entry> entries = store.entries();
  for (size_t i = 1; i < entries.size(); ++i) assert(entries[i - 1].key < entries[i].key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  emptyFolder(fuzz::runFolder());
  const std::string& path = fuzz::inputFile(data, size);
  {
    auto store = engine::SaveStore::open(path, fryvale::kSaveIdentity);
    assert(store != nullptr);
    checkEntries(*store);
    store->setInt("globleCoin", 77);
    store->setBool("isRunMoreThanOnce", true);
    store->flush();
    assert(store->getInt("globleCoin") == 77 && store->getBool("isRunMoreThanOnce"));
    if (!store->persistent()) return 0;
  }
  auto again = engine::SaveStore::open(path, fryvale::kSaveIdentity);
  assert(again->persistent());
  assert(again->getInt("globleCoin") == 77 && again->getBool("isRunMoreThanOnce"));
  checkEntries(*again);
  return 0;
}
