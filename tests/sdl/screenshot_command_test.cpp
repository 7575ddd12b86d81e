// The fryvale command itself: a screenshot of a scenario needs no display,
// a bad scenario line is reported with its number, without a display the
// game says so in one sentence instead of failing inside SDL, and --version
// and --help answer at once.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "offscreen_frame.h"

namespace fryvale::testing {
namespace {

struct Outcome {
  int status = -1;
  std::string output;
};

// Runs the built game with a clean display environment; output is stderr and stdout together.
Outcome runFryvale(const std::string& arguments) {
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                        std::string(FRYVALE_BINARY_DIR) + "/tools/fryvale " + arguments + " 2>&1";
  Outcome o;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return o;
  char buffer[4096];
  size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) o.output.append(buffer, n);
  int raw = pclose(pipe);
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return o;
}

class FryvaleCommand : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& text) {
    std::string path = folder.path() + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
  TempFolder folder;
};

TEST_F(FryvaleCommand, AScreenshotOfTheLevelSelectIsAPngOfTheWindowsSize) {
  std::string scenario = write("level.txt", "launch\nopen LevelScene\nwait 0.5\n");
  std::string png = folder.path() + "/level.png";
  Outcome o = runFryvale("--size 800x600 --screenshot " + png + " --scenario " + scenario);
  ASSERT_EQ(o.status, 0) << o.output;
  SDL_Surface* picture = IMG_Load(png.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 800);
  EXPECT_EQ(picture->h, 600);
  SDL_FreeSurface(picture);
}

TEST_F(FryvaleCommand, ABadScenarioLineIsReportedWithItsNumber) {
  std::string scenario = write("bad.txt", "launch\nwiat 2\n");
  Outcome o = runFryvale("--screenshot " + folder.path() + "/bad.png --scenario " + scenario);
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.output.find("line 2"), std::string::npos) << o.output;
}

TEST_F(FryvaleCommand, WithoutADisplayItSaysSoAndHowToTakeAScreenshot) {
  Outcome o = runFryvale("--save " + folder.path() + "/save.db");
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.output.find("no display"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("--screenshot"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find("error"), std::string::npos) << "a library's error leaked out: " << o.output;
}

TEST_F(FryvaleCommand, VersionAndHelpAnswerWithoutADisplayOrASave) {
  Outcome version = runFryvale("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "fryvale " FRYVALE_VERSION "\n");

  Outcome help = runFryvale("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* part : {"usage: fryvale", "--screenshot", "--version", "save.db"}) {
    EXPECT_NE(help.output.find(part), std::string::npos) << part << " missing from: " << help.output;
  }
  // Run from its build, the game reads the folder the build drew.
  EXPECT_NE(help.output.find("Pictures, sounds and fonts: " FRYVALE_ASSET_DIR "\n"), std::string::npos)
      << help.output;
}

TEST_F(FryvaleCommand, ANonsenseCommandLineShowsTheUsage) {
  Outcome o = runFryvale("--size huge");
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.output.find("usage: fryvale"), std::string::npos) << o.output;
}

}  // namespace
}  // namespace fryvale::testing
