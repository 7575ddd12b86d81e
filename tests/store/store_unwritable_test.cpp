// Locations that take no writes fall back to a store in memory, with a log
// line saying plainly that progress is not saved; a disk that fills up
// during play costs no value written before it frees up again.
#include <gtest/gtest.h>
#include <grp.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "store_test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::SaveStore;

constexpr const char* kNotSaved = "progress will not be saved this session";
constexpr int kCannotDropRoot = 77;

std::string readOnlyFolder(const store_test::TempDir& dir) {
  fs::create_directory(dir.file("locked"));
  fs::permissions(dir.file("locked"), fs::perms(0555));
  return dir.file("locked/save.db");
}

std::string readOnlyFolderHoldingASave(const store_test::TempDir& dir) {
  fs::create_directory(dir.file("locked"));
  store_test::writeLevelSave(dir.file("locked/save.db"), 10);
  fs::permissions(dir.file("locked"), fs::perms(0555));
  return dir.file("locked/save.db");
}

std::string readOnlySaveFile(const store_test::TempDir& dir) {
  store_test::writeLevelSave(dir.file("save.db"), 10);
  fs::permissions(dir.file("save.db"), fs::perms(0444));
  return dir.file("save.db");
}

// The folder the child may write, the file not.
std::string readOnlySaveFileInAnOpenFolder(const store_test::TempDir& dir) {
  fs::create_directory(dir.file("open"));
  store_test::writeLevelSave(dir.file("open/save.db"), 10);
  fs::permissions(dir.file("open/save.db"), fs::perms(0444));
  fs::permissions(dir.file("open"), fs::perms(0777));
  return dir.file("open/save.db");
}

std::string folderThatIsAFile(const store_test::TempDir& dir) {
  store_test::writeFile(dir.file("plain"), "just a file");
  return dir.file("plain/save.db");
}

std::string missingFolder(const store_test::TempDir& dir) { return dir.file("missing/save.db"); }

std::string pathIsAFolder(const store_test::TempDir& dir) { return dir.path(); }

struct LocationCase {
  const char* name;
  std::string (*prepare)(const store_test::TempDir& dir);
  // What the fallback reads for a key of the save already there (0: none).
  int keptScore;
};

// Every file under root with its bytes, to see that nothing was touched.
std::map<std::string, std::string> snapshot(const std::string& root) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    files[it->path().string()] = it->is_regular_file() ? store_test::readFile(it->path().string()) : "<dir>";
  }
  return files;
}

std::vector<std::string> snapshotNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Root writes anywhere whatever the permissions say, so the store is opened
// in a child that first becomes an ordinary user. The child reports what it
// saw as text lines: persistent, path, whether a value read back, then the
// log lines.
struct ChildReport {
  int exitCode = -1;
  std::vector<std::string> lines;
};

ChildReport openInUnprivilegedChild(const std::string& path) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(kCannotDropRoot);
    }
    std::ostringstream out;
    {
      store_test::LogCapture log;
      auto store = SaveStore::open(path, fryvale::kSaveIdentity);
      store->setInt("globleCoin", 25);
      store->flush();
      out << "persistent=" << store->persistent() << "\npath=" << store->path()
          << "\nreadback=" << store->getInt("globleCoin") << "\nkept=" << store->getInt("globleLevelScore_9") << "\n";
      for (const std::string& line : log.lines()) out << line << "\n";
    }
    std::string text = out.str();
    ssize_t written = write(fds[1], text.data(), text.size());
    _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  close(fds[1]);
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ChildReport report;
  report.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) report.lines.push_back(line);
  return report;
}

class UnwritableLocation : public ::testing::TestWithParam<LocationCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableLocation,
                         ::testing::Values(LocationCase{"ReadOnlyFolder", readOnlyFolder, 0},
                                           LocationCase{"ReadOnlyFolderHoldingASave", readOnlyFolderHoldingASave, 109},
                                           LocationCase{"ReadOnlySaveFile", readOnlySaveFile, 109},
                                           LocationCase{"FolderThatIsAFile", folderThatIsAFile, 0},
                                           LocationCase{"MissingFolder", missingFolder, 0},
                                           LocationCase{"PathIsAFolder", pathIsAFolder, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(UnwritableLocation, FallsBackToMemoryAndSaysSo) {
  store_test::TempDir dir;
  // The ordinary user of the child must be able to reach the files.
  fs::permissions(dir.path(), fs::perms(0755));
  const std::string path = GetParam().prepare(dir);
  const auto before = snapshot(dir.path());

  ChildReport report = openInUnprivilegedChild(path);
  if (report.exitCode == kCannotDropRoot) GTEST_SKIP() << "running as root and cannot become an ordinary user";
  ASSERT_EQ(report.exitCode, 0);
  ASSERT_EQ(report.lines.size(), 5u) << ::testing::PrintToString(report.lines);
  EXPECT_EQ(report.lines[0], "persistent=0");
  EXPECT_EQ(report.lines[1], "path=");
  EXPECT_EQ(report.lines[2], "readback=25");
  // A save that can be read but not written still shows the player's progress.
  EXPECT_EQ(report.lines[3], "kept=" + std::to_string(GetParam().keptScore));
  EXPECT_NE(report.lines[4].find(path), std::string::npos) << report.lines[4];
  EXPECT_NE(report.lines[4].find(kNotSaved), std::string::npos) << report.lines[4];
  // A save that could not be written is still the player's: never moved or changed.
  EXPECT_TRUE(snapshot(dir.path()) == before) << "files were changed, now: " << ::testing::PrintToString(dir.names());
}

// A read-only save in a folder that may be written: the reason is said once,
// however many of the checks found it.
TEST(UnwritableSaveFile, SaysItIsReadOnlyOnce) {
  store_test::TempDir dir;
  fs::permissions(dir.path(), fs::perms(0755));
  ChildReport report = openInUnprivilegedChild(readOnlySaveFileInAnOpenFolder(dir));
  if (report.exitCode == kCannotDropRoot) GTEST_SKIP() << "running as root and cannot become an ordinary user";
  ASSERT_EQ(report.exitCode, 0);
  ASSERT_EQ(report.lines.size(), 5u) << ::testing::PrintToString(report.lines);
  const std::string& said = report.lines[4];
  const std::string reason = "the file is read-only";
  const size_t first = said.find(reason);
  ASSERT_NE(first, std::string::npos) << said;
  EXPECT_EQ(said.find(reason, first + 1), std::string::npos) << said;
  EXPECT_EQ(report.lines[3], "kept=109");
}

// A device or a pipe named as the save: played from memory with a clear
// message, and nothing made beside it (SQLite would put its journal there).
TEST(SaveThatIsNoFile, IsPlayedFromMemoryAndNothingIsMadeBesideIt) {
  store_test::TempDir dir;
  const std::string pipe = dir.file("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  struct Case {
    std::string path;
    std::string folder;
    const char* reason;
  };
  for (const Case& c : {Case{"/dev/null", "/dev", "it is a device, not a file"},
                        Case{pipe, dir.path(), "it is a pipe, not a file"}}) {
    SCOPED_TRACE(c.path);
    const auto before = snapshotNames(c.folder);
    store_test::LogCapture log;
    {
      auto store = SaveStore::open(c.path, fryvale::kSaveIdentity);
      EXPECT_FALSE(store->persistent());
      store->setInt("globleCoin", 25);
      store->flush();
      EXPECT_EQ(store->getInt("globleCoin"), 25);
    }
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find(kNotSaved), std::string::npos) << log.lines()[0];
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
      EXPECT_FALSE(store_test::fileExists(c.path + suffix)) << c.path + suffix;
      std::remove((c.path + suffix).c_str());
    }
    EXPECT_EQ(snapshotNames(c.folder), before);
  }
}

// Another program in the middle of writing the file: the game must not wait
// for it, nor take its file for a bad one.
TEST(StoreHeldByAnotherProgram, FallsBackToMemoryAndLeavesTheFileAlone) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  store_test::writeLevelSave(path, 10);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    store_test::LogCapture log;
    auto store = SaveStore::open(path, fryvale::kSaveIdentity);
    EXPECT_FALSE(store->persistent());
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_NE(log.lines()[0].find(kNotSaved), std::string::npos) << log.lines()[0];
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(dir.names(), (std::vector<std::string>{"save.db"}));
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->getInt("globleLevelScore_9"), 109);
}

// Lowers this process's file size limit so the next write to the save's log
// fails as on a full disk; restores it when it goes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, savedHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t savedHandler_ = SIG_DFL;
};

TEST(StoreFullDisk, FailedFlushesAreLoggedOnceAndTheValuesSavedLater) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  store->setInt("globleCoin", 100);
  store->flush();

  store_test::LogCapture log;
  {
    FileSizeLimit full(fs::file_size(path + "-wal"));
    store->setInt("globleStar_0", 3);
    store->flush();
    store->setInt("globleLevelScore_0", 250);
    store->flush();
    EXPECT_EQ(store->getInt("globleStar_0"), 3);
    EXPECT_EQ(store->getInt("globleLevelScore_0"), 250);
  }
  EXPECT_EQ(store_test::linesWith(log.lines(), "failed"), 1u) << ::testing::PrintToString(log.lines());
  EXPECT_EQ(store_test::queryText(path, "SELECT value FROM entries WHERE key = ?1", "globleStar_0"), "");

  store->setInt("globleCoin", 350);
  store->flush();
  EXPECT_EQ(store_test::linesWith(log.lines(), "works again"), 1u) << ::testing::PrintToString(log.lines());
  store.reset();

  auto reopened = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_EQ(reopened->getInt("globleCoin"), 350);
  EXPECT_EQ(reopened->getInt("globleStar_0"), 3);
  EXPECT_EQ(reopened->getInt("globleLevelScore_0"), 250);
}

}  // namespace
