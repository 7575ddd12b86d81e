#include "engine/store/read_only_copy.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/store/is_save_of.h"
#include "engine/store/save_layout.h"
#include "engine/store/stored_value.h"

namespace engine {
namespace {

bool readWith(const std::string& uri, const SaveIdentity& identity, std::vector<SaveStore::Entry>& out,
              bool newerToo) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // Only our own saves of a layout we know are read.
  bool ok = rc == SQLITE_OK && isSaveOf(db, identity, newerToo);
  std::vector<SaveStore::Entry> rows;
  if (ok) {
    sqlite3_stmt* st = nullptr;
    ok = sqlite3_prepare_v2(db, save_layout::kSelectAll, -1, &st, nullptr) == SQLITE_OK;
    while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
      const unsigned char* key = sqlite3_column_text(st, 0);
      std::string name;
      if (key != nullptr) name.assign(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
      rows.push_back({name, typeFromName(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))),
                      sqlite3_column_int(st, 2)});
    }
    ok = ok && rc == SQLITE_DONE;
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  if (ok) out = std::move(rows);
  return ok;
}

std::string uriFor(const std::string& path, bool immutable) {
  std::string uri = "file:";
  for (char c : std::filesystem::absolute(path).string()) {
    // Characters with a meaning in a URI are escaped; the rest pass as they are.
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      uri += hex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  uri += immutable ? "?mode=ro&immutable=1" : "?mode=ro";
  return uri;
}

}  // namespace

bool readSaveReadOnly(const std::string& path, const SaveIdentity& identity, std::vector<SaveStore::Entry>& out,
                      bool newerToo) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
  // A read-only folder may not let SQLite make its lock files; an immutable
  // open reads the file as it stands (the store checkpoints at every close).
  return readWith(uriFor(path, false), identity, out, newerToo) ||
         readWith(uriFor(path, true), identity, out, newerToo);
}

}  // namespace engine
