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

#include "engine/save_store.h"
#include "game/app/save_identity.h"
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

// The mean brightness of the bottom rows of a picture file, 0..255.
double bottomBrightness(const std::string& png, int rows) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (loaded == nullptr) return -1;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return -1;
  double sum = 0;
  for (int y = rgba->h - rows; y < rgba->h; ++y) {
    const auto* line = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) sum += (line[4 * x] + line[4 * x + 1] + line[4 * x + 2]) / 3.0;
  }
  double mean = sum / (static_cast<double>(rows) * rgba->w);
  SDL_FreeSurface(rgba);
  return mean;
}

// A game that plays without saving says so on screen: a dark band with a
// line of text along the bottom, over the road of the title screen.
TEST_F(FryvaleCommand, OnASaveAnotherGameOwnsTheFrameSaysItPlaysWithoutSaving) {
  std::string scenario = write("title.txt", "launch\nwait 0.5\n");
  const std::string save = folder.path() + "/save.db";
  const std::string free = folder.path() + "/free.png", held = folder.path() + "/held.png";
  Outcome own = runFryvale("--screenshot " + free + " --scenario " + scenario + " --save " + save);
  ASSERT_EQ(own.status, 0) << own.output;
  EXPECT_EQ(own.output.find("in use by another"), std::string::npos) << own.output;

  auto owner = engine::SaveStore::open(save, kSaveIdentity);
  ASSERT_TRUE(owner->persistent());
  Outcome second = runFryvale("--screenshot " + held + " --scenario " + scenario + " --save " + save);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("is in use by another running Fryvale"), std::string::npos) << second.output;
  constexpr int kBand = 20;
  double plain = bottomBrightness(free, kBand), noticed = bottomBrightness(held, kBand);
  EXPECT_GT(plain, 100) << "the title screen's road and grass";
  EXPECT_LT(noticed, plain * 0.75) << "no band along the bottom";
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
