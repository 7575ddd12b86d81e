// The fryvale command itself: a screenshot of a scenario needs no display,
// a bad scenario line is reported with its number, without a display the
// game says so in one sentence instead of failing inside SDL, and --version
// and --help answer at once.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "offscreen_frame.h"
#include "shell_command.h"

namespace fryvale::testing {
namespace {

// Runs the built game with a clean display environment; output is stderr and stdout together.
Outcome runFryvale(const std::string& arguments) {
  return runShellCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                         std::string(FRYVALE_BINARY_DIR) + "/tools/fryvale " + arguments + " 2>&1");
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

struct RefusalCase {
  const char* name;
  const char* arguments;  // FOLDER stands for the test's folder
  const char* scenario;   // written to FOLDER/scenario.txt when given
  int status;
  std::vector<std::string> says;
  const char* neverSays;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class FryvaleRefuses : public FryvaleCommand, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FryvaleRefuses, WithItsStatusAndAClearMessage) {
  const RefusalCase& c = GetParam();
  if (c.scenario != nullptr) write("scenario.txt", c.scenario);
  std::string arguments = c.arguments;
  for (size_t at; (at = arguments.find("FOLDER")) != std::string::npos;) arguments.replace(at, 6, folder.path());
  Outcome o = runFryvale(arguments);
  EXPECT_EQ(o.status, c.status) << o.output;
  for (const std::string& text : c.says) EXPECT_NE(o.output.find(text), std::string::npos) << o.output;
  if (c.neverSays != nullptr) {
    EXPECT_EQ(o.output.find(c.neverSays), std::string::npos) << o.output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FryvaleRefuses,
    ::testing::Values(
        // A bad scenario line is reported with its number.
        RefusalCase{"BadScenarioLine", "--screenshot FOLDER/bad.png --scenario FOLDER/scenario.txt",
                    "launch\nwiat 2\n", 2, {"line 2"}, nullptr},
        RefusalCase{"NonsenseCommandLine", "--size huge", nullptr, 2, {"usage: fryvale"}, nullptr},
        // Without a display it says so and how to take a screenshot; no library's error leaks out.
        RefusalCase{"NoDisplay", "--save FOLDER/save.db", nullptr, 1, {"no display", "--screenshot"}, "error"},
        // A recording that cannot be written is said before any window opens.
        RefusalCase{"UnwritableRecording", "--record FOLDER/no/such/folder/session.txt", nullptr, 1,
                    {"cannot write the recording", "session.txt", "No such file"}, "no display"}),
    [](const auto& info) { return std::string(info.param.name); });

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


}  // namespace
}  // namespace fryvale::testing
