#pragma once
// Shared pieces of the save store tests: real temporary folders, the log
// as the store wrote it, and plain-SQLite access to the files.
#include <string>
#include <vector>

namespace store_test {

// A fresh folder under the system's temporary folder, removed with all it
// holds.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Names of the files in the folder, sorted.
  std::vector<std::string> names() const;

 private:
  std::string path_;
};

// Collects every engine log line written during its lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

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
