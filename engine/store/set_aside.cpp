#include "engine/store/set_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr mode_t kCopyMode = 0644;
constexpr size_t kChunk = 1 << 16;

bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// A new file at to with the bytes of from, on disk before it returns.
bool copyExactly(const std::string& from, const std::string& to, std::string& error) {
  int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    error = std::strerror(errno);
    return false;
  }
  int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kCopyMode);
  if (out < 0) {
    error = std::strerror(errno);
    ::close(in);
    return false;
  }
  std::vector<char> buffer(kChunk);
  bool ok = true;
  for (;;) {
    ssize_t got = ::read(in, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < got;) {
      ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      ok = put > 0;
      done += put > 0 ? put : 0;
    }
    if (!ok) break;
  }
  ok = ok && ::fsync(out) == 0;
  if (!ok) error = std::strerror(errno);
  ::close(in);
  if (::close(out) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (!ok) std::remove(to.c_str());
  return ok;
}

// Files SQLite keeps beside a database. A log or journal left behind would be
// replayed into the fresh file, so they go along with the damaged one; the
// shared-memory index is only a cache and is removed.
void moveCompanions(const std::string& from, const std::string& to) {
  for (const char* suffix : {"-wal", "-journal"}) {
    std::string companion = from + suffix;
    std::string ignored;
    if (exists(companion)) {
      copyExactly(companion, to + suffix, ignored);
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
  if (!copyExactly(path, target, error)) return "";
  moveCompanions(path, target);
  if (::truncate(path.c_str(), 0) != 0) {
    error = std::strerror(errno);
    return "";
  }
  return target;
}

}  // namespace engine
