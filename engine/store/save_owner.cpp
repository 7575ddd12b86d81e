#include "engine/store/save_owner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

// SQLite locks the bytes from 0x40000000 to 0x400001ff of a database file;
// this one lies well clear of them and of any data (the lock needs none).
constexpr off_t kOwnerByte = 0x40010000;
// Renamed or replaced between opening and locking: tried again, a few times.
constexpr int kAttempts = 4;
constexpr mode_t kNewFileMode = 0644;

// Whether fd still is the file at path.
bool stillAt(int fd, const std::string& path) {
  struct stat held{}, named{};
  return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

SaveOwnership SaveOwnership::claim(const std::string& path) {
  SaveOwnership ownership;
#if defined(__EMSCRIPTEN__) || !defined(F_OFD_SETLK)
  // The browser keeps one owner per save itself; elsewhere without
  // per-file locks every instance owns its save, as before.
  (void)path;
  ownership.outcome_ = Outcome::Owner;
#else
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    ownership.release();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return ownership;
    ownership.fd_ = fd;
    struct flock lock{};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kOwnerByte;
    lock.l_len = 1;
    if (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
      if (errno == EAGAIN || errno == EACCES) {
        ownership.release();
        ownership.outcome_ = Outcome::HeldByAnother;
        return ownership;
      }
      // A file system without such locks: play as the only instance.
      ownership.outcome_ = Outcome::Owner;
      return ownership;
    }
    if (stillAt(fd, path)) {
      ownership.outcome_ = Outcome::Owner;
      return ownership;
    }
  }
  ownership.release();
#endif
  return ownership;
}

SaveOwnership::~SaveOwnership() { release(); }

SaveOwnership::SaveOwnership(SaveOwnership&& other) noexcept
    : outcome_(other.outcome_), fd_(std::exchange(other.fd_, -1)) {}

SaveOwnership& SaveOwnership::operator=(SaveOwnership&& other) noexcept {
  if (this != &other) {
    release();
    outcome_ = other.outcome_;
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void SaveOwnership::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  outcome_ = Outcome::Unavailable;
}

}  // namespace engine
