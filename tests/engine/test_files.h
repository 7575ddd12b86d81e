#pragma once
// Real files for the engine tests: temporary folders, PNG pictures of a given
// size, text files, and the engine log as it was written.
#include <string>
#include <vector>

namespace engine_test {

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Writes a valid grey PNG of the given pixel size.
void writePng(const std::string& path, int width, int height);
void writeText(const std::string& path, const std::string& text);

// Collects every engine log line written during its lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Lines that contain the text.
  int countContaining(const std::string& text) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace engine_test
