#pragma once
// Shared pieces of the save store tests: real temporary folders, the log
// as the store wrote it, and plain-SQLite access to the files.
#include <string>
#include <vector>

#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace store_test {

using test_support::LogCapture;
using test_support::TempDir;

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool fileExists(const std::string& path);

// Runs SQL on a file with plain SQLite (for foreign files and peeking).
void runSql(const std::string& path, const std::string& sql);
// First column of the first row, as text; "" when there is none. The
// statement may use one parameter, ?1, bound to param.
std::string queryText(const std::string& path, const std::string& sql, const std::string& param = "");

// A closed save holding both per-level families for the given levels.
void writeLevelSave(const std::string& path, int levels);

}  // namespace store_test
