#pragma once
// One running game at a time owns a save. The first to open it holds an
// operating-system lock on one byte of the file (a byte SQLite never locks)
// for as long as its store lives; the kernel drops the lock with the process,
// so a game that crashed never keeps the next launch out, and nothing is left
// behind to clean up.
#include <string>

namespace engine {

class SaveOwnership {
 public:
  enum class Outcome {
    Owner,          // this process owns the save now
    HeldByAnother,  // another running game owns it
    Unavailable,    // no lock could be tried (the file cannot be opened for writing)
  };

  // Opens path for writing (creating it when missing) and tries the lock.
  static SaveOwnership claim(const std::string& path);

  SaveOwnership() = default;
  ~SaveOwnership();
  SaveOwnership(SaveOwnership&& other) noexcept;
  SaveOwnership& operator=(SaveOwnership&& other) noexcept;
  SaveOwnership(const SaveOwnership&) = delete;
  SaveOwnership& operator=(const SaveOwnership&) = delete;

  Outcome outcome() const { return outcome_; }
  // The open file the lock is held through, -1 when none is held.
  int descriptor() const { return fd_; }

 private:
  void release();

  Outcome outcome_ = Outcome::Unavailable;
  int fd_ = -1;
};

}  // namespace engine
