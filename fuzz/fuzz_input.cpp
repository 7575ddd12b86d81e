/*
 * Keeps one temporary folder and one file path for the whole process, both made on first use.
 * inputFile gets its path through runFolder, so the folder exists before anything is written.
 */
#include "fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fuzz {
namespace {

struct Folder {
  std::string path;
  Folder() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "fryvale-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

const std::string& runFolder() {
  static const Folder folder;
  return folder.path;
}

const std::string& inputFile(const uint8_t* data, size_t size) {
  static const std::string path = runFolder() + "/input";
  // Opening with "wb" empties the file, so a short input keeps no tail of a longer one.
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

}  // namespace fuzz
