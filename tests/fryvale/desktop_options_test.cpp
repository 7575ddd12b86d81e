// The desktop program's command line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tools/fryvale/desktop_options.h"

namespace fryvale::testing {
namespace {

// Runs parseDesktopOptions over tables of command lines, where each row holds the arguments
// without the program name, whether they are accepted, and the options expected. Rows that fail
// need only give some error text, and their other fields are not compared. A second table checks
// the exact wording for bad sizes. The record field has a default, so rows that do not use it can
// leave it out.
struct ArgsCase {
  std::vector<const char*> args;
  bool ok;
  float width, height;
  std::string save, screenshot, scenario;
  std::string record = "";
};

// Test names in ctest say the case, not its bytes.
void PrintTo(const ArgsCase& c, std::ostream* os) { for (const char* a : c.args) *os << a << " "; }

class DesktopCommandLine : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(DesktopCommandLine, Parses) {
  const ArgsCase& c = GetParam();
  // The parser gets a program name first, as main() would, and the count passed to it includes
  // that name.
  std::vector<const char*> argv{"fryvale"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  DesktopOptions o;
  std::string error;
  ASSERT_EQ(parseDesktopOptions(static_cast<int>(argv.size()), argv.data(), o, &error), c.ok) << error;
  // Rejected rows end here, so the zeros and empty strings in them are only fillers.
  if (!c.ok) {
    EXPECT_FALSE(error.empty());
    return;
  }
  EXPECT_EQ(o.size, engine::Size(c.width, c.height));
  EXPECT_EQ(o.savePath, c.save);
  EXPECT_EQ(o.screenshot, c.screenshot);
  EXPECT_EQ(o.scenario, c.scenario);
  EXPECT_EQ(o.record, c.record);
}

// The rows cover both "--size 800x600" and "--size=800x600", and an empty line that gives 1024 by
// 768. --screenshot and --scenario are accepted together and refused alone. "--save=" with nothing
// after it is refused just like "--save" at the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopCommandLine,
    ::testing::Values(ArgsCase{{}, true, 1024, 768, "", "", ""},
                      ArgsCase{{"--size", "1920x1080"}, true, 1920, 1080, "", "", ""},
                      ArgsCase{{"--size=800x600", "--save", "/tmp/s.db"}, true, 800, 600, "/tmp/s.db", "", ""},
                      ArgsCase{{"--screenshot", "a.png", "--scenario", "b.txt"}, true, 1024, 768, "", "a.png",
                               "b.txt"},
                      ArgsCase{{"--screenshot", "a.png"}, false, 0, 0, "", "", ""},
                      ArgsCase{{"--scenario", "b.txt"}, false, 0, 0, "", "", ""},
                      ArgsCase{{"--size", "big"}, false, 0, 0, "", "", ""},
                      ArgsCase{{"--size", "0x768"}, false, 0, 0, "", "", ""},
                      ArgsCase{{"--size", "1024x768x2"}, false, 0, 0, "", "", ""},
                      ArgsCase{{"--save"}, false, 0, 0, "", "", ""},
                      ArgsCase{{"--save="}, false, 0, 0, "", "", ""},
                      ArgsCase{{"--fullscreen"}, false, 0, 0, "", "", ""},
                      ArgsCase{{"level.txt"}, false, 0, 0, "", "", ""},
                      ArgsCase{{"--record", "bug.txt", "--size", "800x600"}, true, 800, 600, "", "", "", "bug.txt"},
                      ArgsCase{{"--record"}, false, 0, 0, "", "", ""},
                      // A screenshot plays no session of its own to record.
                      ArgsCase{{"--record", "bug.txt", "--screenshot", "a.png", "--scenario", "b.txt"}, false, 0, 0,
                               "", "", ""}));

// The desktop game and fryvale-sim read --size by one rule and say its range.
struct SizeMessage {
  const char* size;
  const char* error;  // "" when accepted
};

class DesktopSizeMessage : public ::testing::TestWithParam<SizeMessage> {};

TEST_P(DesktopSizeMessage, SaysTheRange) {
  const char* argv[] = {"fryvale", "--size", GetParam().size};
  DesktopOptions o;
  std::string error;
  // An empty expected message stands for success: its first character is then the closing zero, so
  // the right side is true.
  EXPECT_EQ(parseDesktopOptions(3, argv, o, &error), *GetParam().error == '\0');
  // Also checks that an accepted size leaves the error text empty.
  EXPECT_EQ(error, GetParam().error);
}

// Both ends of the range are allowed: 16 and 16384 pass, while 1 and 16385 fail. When both sides
// are too large only the width is named, as with 99999x99999. Text that is not two numbers gets a
// message of its own, which quotes it.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DesktopSizeMessage,
    ::testing::Values(SizeMessage{"16x16", ""}, SizeMessage{"16384x16384", ""},
                      SizeMessage{"1x1", "--size: width 1 is out of range 16..16384"},
                      SizeMessage{"99999x99999", "--size: width 99999 is out of range 16..16384"},
                      SizeMessage{"1024x16385", "--size: height 16385 is out of range 16..16384"},
                      SizeMessage{"big", "--size wants WxH, two whole numbers 16..16384, not 'big'"}));

}  // namespace
}  // namespace fryvale::testing
