#include "engine/store/set_aside.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Files SQLite keeps beside a database. A log or journal left behind would be
// replayed into the fresh file, so they go along with the damaged one; the
// shared-memory index is only a cache and is removed.
void moveCompanions(const std::string& from, const std::string& to) {
  for (const char* suffix : {"-wal", "-journal"}) {
    std::string companion = from + suffix;
    if (exists(companion) && std::rename(companion.c_str(), (to + suffix).c_str()) != 0) {
      std::remove(companion.c_str());
    }
  }
  std::remove((from + "-shm").c_str());
}

std::string asideName(const std::string& path, std::time_t when) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  return path + ".corrupt-" + stamp;
}

}  // namespace

std::string setAside(const std::string& path, std::string& error) {
  std::string base = asideName(path, std::time(nullptr));
  // Two bad files within a second must not overwrite each other.
  std::string target = base;
  for (int n = 2; exists(target); ++n) target = base + "-" + std::to_string(n);
  if (std::rename(path.c_str(), target.c_str()) != 0) {
    error = std::strerror(errno);
    return "";
  }
  moveCompanions(path, target);
  return target;
}

}  // namespace engine
