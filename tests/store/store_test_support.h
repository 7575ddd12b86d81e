#pragma once
// Shared pieces of the save store tests: real temporary folders, the log
// as the store wrote it, and plain-SQLite access to the files.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tools/sim/runner.h"

namespace store_test {

using test_support::LogCapture;
using test_support::TempDir;

// The game's saves without the game's list of keys, for tests that write
// keys of their own (the store would log each as unknown).
inline constexpr engine::SaveIdentity kOwnKeys{fryvale::kSaveIdentity.applicationId, fryvale::kSaveIdentity.name};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

// Runs SQL on a file with plain SQLite (for foreign files and peeking).
void runSql(const std::string& path, const std::string& sql);
// First column of the first row, as text; "" when there is none. The
// statement may use one parameter, ?1, bound to param.
std::string queryText(const std::string& path, const std::string& sql, const std::string& param = "");

// The values a damaged file still holds in readable rows: those plain SQLite
// reads, with the header's page count taken from the file's length, in key
// order from either end and looked up by the given keys. Only rows with a
// printable key held by no other row and a value its type allows count, and
// of the given keys only those their own lookup finds.
std::map<std::string, int32_t> readableRows(const std::string& path, const std::map<std::string, int32_t>& keys);

// The runner on the save at path, with the built assets, printing nothing.
fryvale::sim::Options gameOn(const std::string& path);
// Every key the store holds with its value.
std::map<std::string, int32_t> heldBy(engine::SaveStore& store);
// How many of the lines hold text.
size_t linesWith(const std::vector<std::string>& lines, const std::string& text);

// A closed save holding both per-level families for the given levels.
void writeLevelSave(const std::string& path, int levels);

}  // namespace store_test
