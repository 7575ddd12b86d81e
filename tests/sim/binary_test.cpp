// fryvale-sim as a program: output on stdout, messages and exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/sim/json_reader.h"

namespace {

// A status of -1 marks a run with no normal exit, which keeps it apart from the 0, 1 and 2 the
// tests expect.
struct Result {
  int status = -1;
  std::string out, err;
};

class BinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's files. Tests in
    // one process get the same name again, which works because TearDown removes the directory.
    dir = std::filesystem::temp_directory_path() / ("fryvale-sim-binary-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The unnamed stream closes at the end of its statement, so the text is flushed to disk before
  // the path reaches the caller. Writing a name again replaces its text.
  std::string write(const std::string& name, const std::string& text) {
    std::string path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
  }
  static std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // stdinText, when given, is what the program reads on standard input.
  Result runSim(const std::string& args, const std::string& stdinText = "") {
    // The file is written even for an empty stdinText, so a program that reads standard input
    // meets the end of file at once instead of waiting on a terminal.
    std::string in = write("stdin", stdinText);
    // args goes into the shell command as it stands and is split there at spaces; a caller whose
    // path may hold spaces must quote it, as the save test does.
    std::string cmd = std::string("'") + FRYVALE_SIM_BINARY + "' " + args + " <'" + in + "' >'" +
                      (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    Result r;
    int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be unpacked before
    // it can be compared.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(dir / "out");
    r.err = slurp(dir / "err");
    return r;
  }
  std::filesystem::path dir;
};

TEST_F(BinaryTest, RunsAScenarioAndPrintsOneLinePerDump) {
  std::string scenario = write("ok.txt", "dump\nlaunch\nwait 1\ndump scaleX\ndump playButton\n");
  Result r = runSim("--size 2048x1536 " + scenario);
  // scaleX is a global, not a field of the main screen.
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "line 4: dump: no field scaleX on MainScreen\n");
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);

  scenario = write("ok2.txt", "launch\nwait 1\ndump playButton\n");
  // This run also covers the --size=value spelling beside the spaced --seed 3.
  r = runSim("--size=2048x1536 --seed 3 " + scenario);
  EXPECT_EQ(r.status, 0) << r.err;
  fryvale::testing::Json j;
  ASSERT_TRUE(fryvale::testing::parseJson(r.out, j)) << r.out;
  EXPECT_EQ(j["globals"]["scaleX"].number, 2);
  // At twice the 1024x768 window the button's x of 512 becomes 1024.
  EXPECT_EQ(j["fields"]["playButton"]["x"].number, 1024);
}

TEST_F(BinaryTest, ReadsStandardInputAndKeepsAGivenSave) {
  std::string save = (dir / "save.sqlite").string();
  Result r = runSim("--save '" + save + "' -", "launch\nstore int globleCoin 12\n");
  EXPECT_EQ(r.status, 0) << r.err;
  // No scenario is named here, so the script comes from standard input just as with "-". It stores
  // nothing itself: the 12 can only have come through the save file.
  r = runSim("--save '" + save + "'", "dump\n");
  EXPECT_EQ(r.status, 0) << r.err;
  fryvale::testing::Json j;
  ASSERT_TRUE(fryvale::testing::parseJson(r.out, j)) << r.out;
  EXPECT_EQ(j["store"]["globleCoin"].number, 12);
}

TEST_F(BinaryTest, MalformedLinesExitWithTwo) {
  Result r = runSim("-", "launch\n\ntap 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "line 3: tap: missing Y\n");
  r = runSim("", "tap 1 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "line 1: touch before launch\n");
}

TEST_F(BinaryTest, BadOptionsExitWithTwoAndTheReason) {
  struct Case {
    const char* args;
    const char* err;  // the first line of stderr
  };
  // The script fed to each case would print one dump if it ran, so an empty stdout shows that the
  // option was refused before the scenario started.
  for (Case c : {Case{"--size infx768 -", "fryvale-sim: --size wants WxH, two whole numbers 16..16384, not 'infx768'"},
                 Case{"--size 1024.5x768 -",
                      "fryvale-sim: --size wants WxH, two whole numbers 16..16384, not '1024.5x768'"},
                 Case{"--size 12 x.txt", "fryvale-sim: --size wants WxH, two whole numbers 16..16384, not '12'"},
                 Case{"--size 0x5", "fryvale-sim: --size: width 0 is out of range 16..16384"},
                 Case{"--size=1024x99999", "fryvale-sim: --size: height 99999 is out of range 16..16384"},
                 Case{"--seed -1", "fryvale-sim: --seed wants a 32-bit unsigned number, not '-1'"},
                 Case{"--wobble", "fryvale-sim: --wobble needs a value"},
                 Case{"--save", "fryvale-sim: --save needs a value"},
                 Case{"a.txt b.txt", "fryvale-sim: one scenario only"}}) {
    Result r = runSim(c.args, "launch\ndump\n");
    EXPECT_EQ(r.status, 2) << c.args;
    // Without a newline find gives npos, and substr then compares the whole of stderr.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.err) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
  }
}

TEST_F(BinaryTest, AnUnreadableScenarioExitsWithOne) {
  Result r = runSim("/no/such/scenario.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "fryvale-sim: cannot read the scenario /no/such/scenario.txt\n");
  EXPECT_TRUE(r.out.empty());
}

// Lines past a bound stop at once with their reason, after the dumps
// printed before them.
TEST_F(BinaryTest, LinesPastTheirBoundsExitWithTwoAtOnce) {
  for (const char* line : {"wait 1e17", "wait 1e300", "frames 2147483647", "tap 1e39 1"}) {
    Result r = runSim("-", std::string("launch\ndump\n") + line + "\ndump\n");
    EXPECT_EQ(r.status, 2) << line;
    // rfind with position 0 matches only at the start, so this is a prefix test: the line number
    // is fixed, the wording of the reason is left open.
    EXPECT_EQ(r.err.rfind("line 3: ", 0), 0u) << line << ": " << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << line;
  }
  Result r = runSim("-", "launch\nkey back\nopen MainScreen\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "line 3: the application has ended; only dump runs after the end\n");
}

// A promise the monkey sees broken stops the run with one, the promise
// first on standard error; the dumps before it are printed.
TEST_F(BinaryTest, ABrokenPromiseExitsWithOne) {
  Result r = runSim("-", "launch\nstore int globleRemainCupcake 12\ndump\nmonkey 2 8\ndump\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("line 4: monkey 8: key globleRemainCupcake is 12, outside 0..11", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
  // The same monkey seed without the bad value runs clean, so the failure above comes from the
  // stored 12.
  r = runSim("-", "launch\nmonkey 20 8\ndump\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

}  // namespace
