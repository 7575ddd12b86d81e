#include "engine/store/salvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>

#include "engine/store/header_repair.h"
#include "engine/store/is_save_of.h"
#include "engine/store/save_layout.h"
#include "engine/store/sqlite_handles.h"
#include "engine/utf8.h"

namespace engine {
namespace {

// SQLite's file header; anything shorter holds no page.
constexpr size_t kHeaderBytes = 100;
// A file larger than this is not a save of ours, whatever its header says.
constexpr size_t kLargestSave = 64u << 20;
// Reads tried around damaged parts before the rest is given up as lost.
constexpr int kScanBudget = 512;
// Stands above every valid key (0xFF never occurs in UTF-8).
const std::string kAboveAllKeys(64, '\xff');

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An in-memory database SQLite can read, of bytes whose header is already
// put right. The log beside the file is not read.
sqlite::Database openCopy(const std::string& bytes) {
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(raw);
    return nullptr;
  }
  sqlite::Database db(raw);
  auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (buffer == nullptr) return nullptr;
  std::copy(bytes.begin(), bytes.end(), buffer);
  auto size = static_cast<sqlite3_int64>(bytes.size());
  int rc = sqlite3_deserialize(raw, "main", buffer, size, size,
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
  return rc == SQLITE_OK ? std::move(db) : nullptr;
}

std::string columnBytes(sqlite3_stmt* st, int column) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(st, column));
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, column)));
}

bool validKey(const std::string& key) {
  if (key.empty() || !isWellFormedUtf8(key)) return false;
  return std::none_of(key.begin(), key.end(), [](char c) { return c == 0x7f || (c >= 0 && c < 0x20); });
}

// A row as the store would have written it, or nothing.
std::optional<SaveStore::Entry> validRow(sqlite3_stmt* st) {
  if (sqlite3_column_type(st, 0) != SQLITE_TEXT || sqlite3_column_type(st, 1) != SQLITE_TEXT ||
      sqlite3_column_type(st, 2) != SQLITE_INTEGER) {
    return std::nullopt;
  }
  std::string key = columnBytes(st, 0);
  std::string type = columnBytes(st, 1);
  int64_t value = sqlite3_column_int64(st, 2);
  if (!validKey(key)) return std::nullopt;
  if (type == save_layout::kTypeBool && (value == 0 || value == 1)) {
    return SaveStore::Entry{key, SaveStore::Type::Bool, static_cast<int32_t>(value)};
  }
  if (type == save_layout::kTypeInt && value >= INT32_MIN && value <= INT32_MAX) {
    return SaveStore::Entry{key, SaveStore::Type::Int, static_cast<int32_t>(value)};
  }
  return std::nullopt;
}

// A stretch of keys not read yet: above lo (or from lo, when inclusive) and
// below hi.
struct Gap {
  std::string lo;
  bool loInclusive;
  std::string hi;
};

// A key half way between a and b, taken as base-256 fractions; none when
// they are too close for one.
std::optional<std::string> between(const std::string& a, const std::string& b) {
  size_t n = std::max(a.size(), b.size()) + 1;
  std::string sum(n + 1, '\0');  // sum[0] is the carry
  unsigned carry = 0;
  for (size_t k = n; k-- > 0;) {
    unsigned x = k < a.size() ? static_cast<unsigned char>(a[k]) : 0u;
    unsigned y = k < b.size() ? static_cast<unsigned char>(b[k]) : 0u;
    unsigned s = x + y + carry;
    sum[k + 1] = static_cast<char>(s & 0xff);
    carry = s >> 8;
  }
  sum[0] = static_cast<char>(carry);
  std::string mid(n, '\0');
  unsigned rest = 0;
  for (size_t k = 0; k <= n; ++k) {
    unsigned v = (rest << 8) | static_cast<unsigned char>(sum[k]);
    if (k > 0) mid[k - 1] = static_cast<char>(v >> 1);
    rest = v & 1;
  }
  while (!mid.empty() && mid.back() == '\0') mid.pop_back();
  if (!(a < mid && mid < b)) return std::nullopt;
  return mid;
}

class Salvager {
 public:
  explicit Salvager(sqlite3* db) : db_(db) {}

  bool prepare() {
    // One bound each: a damaged key may compare past a far bound and end a
    // read early without an error, so the far end is checked here.
    return from_.prepare(db_, "SELECT key, type, value FROM entries WHERE key >= ?1 ORDER BY key") == SQLITE_OK &&
           above_.prepare(db_, "SELECT key, type, value FROM entries WHERE key > ?1 ORDER BY key") == SQLITE_OK &&
           down_.prepare(db_, "SELECT key, type, value FROM entries WHERE key < ?1 ORDER BY key DESC") == SQLITE_OK &&
           exact_.prepare(db_, "SELECT key, type, value FROM entries WHERE key = ?1") == SQLITE_OK &&
           allUp_.prepare(db_, "SELECT key, type, value FROM entries ORDER BY key") == SQLITE_OK &&
           allDown_.prepare(db_, "SELECT key, type, value FROM entries ORDER BY key DESC") == SQLITE_OK;
  }

  // Reads the table in key order; where a read fails, reads down from the
  // end of the stretch, then tries half way between, and so on, so that the
  // rows beyond a damaged page are read too.
  void run(const std::vector<std::string>& knownKeys, SalvagedSave& out) {
    // A plain read from either end first: without a bound to seek to, it
    // walks through a damaged page as far as SQLite can make rows of it.
    for (const sqlite::Statement* whole : {&allUp_, &allDown_}) readAll(*whole);
    std::deque<Gap> gaps = {{"", true, kAboveAllKeys}};
    int scans = 0;
    while (!gaps.empty()) {
      Gap gap = gaps.front();
      gaps.pop_front();
      if (scans + 2 > kScanBudget) {
        out.unreadableParts = true;
        continue;
      }
      scans += 2;
      std::optional<std::string> last;
      if (scan(gap.loInclusive ? from_ : above_, gap.lo, gap, true, last)) continue;
      out.unreadableParts = true;
      Gap rest = last ? Gap{*last, false, gap.hi} : gap;
      std::optional<std::string> lowest;
      if (scan(down_, rest.hi, rest, false, lowest)) continue;
      if (lowest) rest.hi = *lowest;
      std::optional<std::string> mid = between(rest.lo, rest.hi);
      if (!mid) continue;
      gaps.push_back({rest.lo, rest.loInclusive, *mid});
      gaps.push_back({*mid, true, rest.hi});
    }
    // A lookup stops at its row wherever it is, above a lost page too.
    for (const std::string& key : knownKeys) {
      if (seen_.count(key) == 0) lookUp(key);
    }
    out.found = static_cast<int>(seen_.size());
    for (auto& [key, entry] : kept_) out.kept.push_back(std::move(entry));
  }

 private:
  void readAll(const sqlite::Statement& statement) {
    sqlite::StatementUse use(statement);
    while (sqlite3_step(*use) == SQLITE_ROW) {
      if (sqlite3_column_type(*use, 0) != SQLITE_TEXT) continue;
      std::string key = columnBytes(*use, 0);
      seen_.insert(key);
      if (std::optional<SaveStore::Entry> row = validRow(*use)) kept_.emplace(key, std::move(*row));
    }
  }

  void lookUp(const std::string& key) {
    sqlite::StatementUse use(exact_);
    sqlite::bindText(*use, 1, key);
    if (sqlite3_step(*use) != SQLITE_ROW) return;
    seen_.insert(key);
    if (std::optional<SaveStore::Entry> row = validRow(*use)) kept_.emplace(key, std::move(*row));
  }

  // Reads from one end of the gap towards the other; true when it got there
  // (or to the end of the table). last is the last key it read in the gap.
  bool scan(const sqlite::Statement& statement, const std::string& from, const Gap& gap, bool upwards,
            std::optional<std::string>& last) {
    sqlite::StatementUse use(statement);
    sqlite::bindText(*use, 1, from);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
      std::string key = columnBytes(*use, 0);
      if (upwards ? key >= gap.hi : (key < gap.lo || (key == gap.lo && !gap.loInclusive))) return true;
      seen_.insert(key);
      if (std::optional<SaveStore::Entry> row = validRow(*use)) kept_.emplace(key, std::move(*row));
      last = std::move(key);
    }
    return rc == SQLITE_DONE;
  }

  sqlite3* db_;
  sqlite::Statement from_, above_, down_, exact_, allUp_, allDown_;
  std::set<std::string> seen_;
  std::map<std::string, SaveStore::Entry> kept_;
};

// The count the store keeps beside the rows; 0 when it cannot be read.
int tallied(sqlite3* db) {
  sqlite::Statement statement;
  if (statement.prepare(db, save_layout::kReadTally) != SQLITE_OK) return 0;
  sqlite::StatementUse use(statement);
  if (sqlite3_step(*use) != SQLITE_ROW) return 0;
  int64_t rows = sqlite3_column_int64(*use, 0);
  return rows > 0 && rows <= INT32_MAX ? static_cast<int>(rows) : 0;
}

// What one reading of the copy gives, read as pages of one size.
SalvagedSave salvageCopy(sqlite3* db, const std::vector<std::string>& knownKeys) {
  SalvagedSave out;
  out.ours = true;
  Salvager salvager(db);
  if (!salvager.prepare()) {
    out.unreadableParts = true;
    return out;
  }
  salvager.run(knownKeys, out);
  out.tallied = tallied(db);
  // Rows written by a build that kept no count are not in it.
  out.held = std::max(out.found, out.tallied);
  return out;
}

}  // namespace

SalvagedSave salvageSave(const std::string& path, const SaveIdentity& identity) {
  const std::string bytes = readAll(path);
  const std::vector<std::string> knownKeys = identity.knownKeys ? identity.knownKeys() : std::vector<std::string>();
  const std::unordered_set<std::string> known(knownKeys.begin(), knownKeys.end());
  // Pages read at a wrong size can still give rows of some sort; rows under
  // the program's own keys tell the right size (any rows, without a list).
  auto worth = [&known](const SalvagedSave& s) {
    if (known.empty()) return s.kept.size();
    return static_cast<size_t>(std::count_if(s.kept.begin(), s.kept.end(),
                                             [&known](const SaveStore::Entry& e) { return known.count(e.key) != 0; }));
  };
  SalvagedSave best;
  size_t bestWorth = 0;
  if (bytes.size() < kHeaderBytes || bytes.size() > kLargestSave) return best;
  for (size_t pageSize : pageSizesToTry(bytes)) {
    sqlite::Database db = openCopy(withRepairedHeader(bytes, pageSize, identity));
    if (!db || !isSaveOf(db.get(), identity)) continue;
    SalvagedSave attempt = salvageCopy(db.get(), knownKeys);
    bool complete = attempt.tallied > 0 && attempt.found >= attempt.tallied;
    size_t attemptWorth = worth(attempt);
    if (!best.ours || attemptWorth > bestWorth) {
      best = std::move(attempt);
      bestWorth = attemptWorth;
    }
    // Only every row the file counted shows the size is right without
    // trying the others.
    if (complete) break;
  }
  return best;
}

}  // namespace engine
