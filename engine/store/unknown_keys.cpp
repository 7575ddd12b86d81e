/*
 * Compares the keys of an opened store with the program's own list and logs each stranger, reading
 * the store without changing it.
 */
#include "engine/store/unknown_keys.h"

#include <unordered_set>

#include "engine/log.h"

namespace engine {
namespace {

// Damage can leave any bytes in a key; the log gets printable ASCII.
std::string printable(const std::string& key) {
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kLastPrintable = 0x7e;
  std::string out;
  for (char c : key) {
    auto byte = static_cast<unsigned char>(c);
    // Backslash and quote are escaped too, so key text can't pass for an escape or close the
    // quotes of the log line early: a"b becomes a\x22b.
    if (byte >= kFirstPrintable && byte <= kLastPrintable && c != '\\' && c != '"') {
      out += c;
    } else {
      out += format("\\x%02x", byte);
    }
  }
  return out;
}

}  // namespace

void reportUnknownKeys(SaveStore& store, const SaveIdentity& identity) {
  if (identity.knownKeys == nullptr) return;
  std::vector<std::string> listed = identity.knownKeys();
  std::unordered_set<std::string> known(listed.begin(), listed.end());
  for (const SaveStore::Entry& e : store.entries()) {
    if (known.count(e.key) == 0) log("save store: unknown key \"%s\" ignored", printable(e.key).c_str());
  }
}

}  // namespace engine
