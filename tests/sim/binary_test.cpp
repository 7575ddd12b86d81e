// fryvale-sim as a program: output on stdout, messages and exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/sim/json_reader.h"

namespace {

struct Result {
  int status = -1;
  std::string out, err;
};

class BinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("fryvale-sim-binary-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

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
    std::string in = write("stdin", stdinText);
    std::string cmd = std::string("'") + FRYVALE_SIM_BINARY + "' " + args + " <'" + in + "' >'" +
                      (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    Result r;
    int raw = std::system(cmd.c_str());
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
  r = runSim("--size=2048x1536 --seed 3 " + scenario);
  EXPECT_EQ(r.status, 0) << r.err;
  fryvale::testing::Json j;
  ASSERT_TRUE(fryvale::testing::parseJson(r.out, j)) << r.out;
  EXPECT_EQ(j["globals"]["scaleX"].number, 2);
  EXPECT_EQ(j["fields"]["playButton"]["x"].number, 1024);
}

TEST_F(BinaryTest, ReadsStandardInputAndKeepsAGivenSave) {
  std::string save = (dir / "save.sqlite").string();
  Result r = runSim("--save '" + save + "' -", "launch\nstore int globleCoin 12\n");
  EXPECT_EQ(r.status, 0) << r.err;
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

TEST_F(BinaryTest, BadInvocationsExitWithOne) {
  for (const char* args : {"--size 12 x.txt", "--size 0x5", "--seed -1", "--wobble", "--save", "/no/such/scenario.txt",
                           "a.txt b.txt"}) {
    Result r = runSim(args);
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_FALSE(r.err.empty()) << args;
    EXPECT_TRUE(r.out.empty()) << args;
  }
}

}  // namespace
