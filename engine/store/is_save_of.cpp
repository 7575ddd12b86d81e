#include "engine/store/is_save_of.h"

#include <cstdint>
#include <optional>

#include "engine/store/save_layout.h"

namespace engine {
namespace {

std::optional<int64_t> pragmaValue(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  std::optional<int64_t> v;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    v = sqlite3_column_int64(st, 0);
  }
  // Runs on failure too: finalizing a null statement does nothing.
  sqlite3_finalize(st);
  return v;
}

}  // namespace

bool isSaveOf(sqlite3* db, const SaveIdentity& identity, bool newerToo) {
  // An empty optional never equals a number, so a mark that could not be read fails the
  // comparison.
  if (pragmaValue(db, "PRAGMA application_id") != identity.applicationId) return false;
  std::optional<int64_t> layout = pragmaValue(db, "PRAGMA user_version");
  return layout == save_layout::kLayoutVersion || (newerToo && layout && *layout > save_layout::kLayoutVersion);
}

}  // namespace engine
