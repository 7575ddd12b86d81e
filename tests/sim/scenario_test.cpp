// The scenario reader: what each line means, and why a malformed one is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/sim/scenario.h"

namespace fryvale::sim {
namespace {

// One row of a refusal table: a scenario line and the reason it must be refused with. Both
// instantiations below feed their rows to the same test body, so another malformed line needs a
// row and no new code.
struct Malformed {
  const char* line;
  const char* error;
};

class MalformedLineTest : public ::testing::TestWithParam<Malformed> {};

// The whole text is compared, not a fragment, so rewording a reason in the parser means rewording
// its rows here too.
TEST_P(MalformedLineTest, IsRefusedWithItsReason) {
  // A number other than 1 shows that the prefix comes from the argument and not from a count that
  // starts at one.
  ParsedLine p = parseLine(GetParam().line, 7);
  EXPECT_FALSE(p.ok());
  // Checked apart from ok(), because a blank line has no command either and yet is accepted. A
  // refused line must leave nothing half parsed that could be run.
  EXPECT_FALSE(p.command.has_value());
  EXPECT_EQ(p.error, std::string("line 7: ") + GetParam().error);
}

// A number can fail in several ways, each with its own wording: `nan`, `inf` and `1s` are not
// numbers, 1e39 is one but does not fit a float coordinate, and 1e17 exceeds the limit on seconds.
// The two time limits agree, 864000 s x 60 frames = 51840000 frames, so they have to change
// together. Whole-number arguments take no exponent, hence 1e3 is refused for `store int`. Cases
// are named by index because a gtest name cannot hold spaces or punctuation; a row added in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLineTest,
    ::testing::Values(
        Malformed{"jump 1 2", "unknown command 'jump'"},
        Malformed{"Launch", "unknown command 'Launch'"},
        Malformed{"launch now", "launch: unexpected 'now'"},
        Malformed{"wait", "wait: missing S"},
        Malformed{"wait soon", "wait: S 'soon' is not a number"},
        Malformed{"wait nan", "wait: S 'nan' is not a number"},
        Malformed{"wait 1s", "wait: S '1s' is not a number"},
        Malformed{"wait -1", "wait: S must not be negative"},
        Malformed{"frames 2.5", "frames: N '2.5' is not a whole number"},
        Malformed{"frames -3", "frames: N -3 is out of range 0..51840000"},
        // Ten simulated days at most, so a count never runs away or wraps.
        Malformed{"frames 2147483647", "frames: N 2147483647 is out of range 0..51840000"},
        Malformed{"frames 51840001", "frames: N 51840001 is out of range 0..51840000"},
        Malformed{"wait 1e17", "wait: S must be at most 864000 (ten simulated days)"},
        Malformed{"wait 1e300", "wait: S must be at most 864000 (ten simulated days)"},
        Malformed{"wait 864000.01", "wait: S must be at most 864000 (ten simulated days)"},
        Malformed{"wait inf", "wait: S 'inf' is not a number"},
        Malformed{"tap 1e39 5", "tap: X 1e39 is beyond the float range"},
        Malformed{"down 5 -1e300", "down: Y -1e300 is beyond the float range"},
        Malformed{"drag 0 0 3.5e38 1", "drag: X 3.5e38 is beyond the float range"},
        Malformed{"move 1 infinity", "move: Y 'infinity' is not a number"},
        Malformed{"tap 10", "tap: missing Y"},
        Malformed{"tap 10 20 30", "tap: unexpected '30'"},
        Malformed{"down x 2", "down: X 'x' is not a number"},
        Malformed{"up 1 2 first", "up: ID 'first' is not a whole number"},
        Malformed{"move 1 2 3 4", "move: unexpected '4'"},
        Malformed{"drag 0 0 10", "drag: missing Y"},
        Malformed{"drag 0 0 10 10 0", "drag: N 0 is out of range 1..100000"},
        Malformed{"store", "store: missing type (int or bool)"},
        Malformed{"store float x 1", "store: type must be int or bool, not 'float'"},
        Malformed{"store int", "store: missing KEY"},
        Malformed{"store int globleCoin", "store: missing N"},
        Malformed{"store int globleCoin 1e3", "store: N '1e3' is not a whole number"},
        Malformed{"store int globleCoin 3000000000", "store: N 3000000000 is out of range -2147483648..2147483647"},
        Malformed{"store bool globleFlagSos yes", "store: value must be true or false, not 'yes'"},
        Malformed{"global speed 3", "global: unknown global 'speed' (whichLevel, MUSIC, COINS or globleKitchen)"},
        Malformed{"global MUSIC 1", "global: MUSIC must be true or false, not '1'"},
        Malformed{"global whichLevel 1000", "global: whichLevel 1000 is out of range 0..999"},
        Malformed{"global COINS", "global: missing COINS"},
        Malformed{"open", "open: missing SCREEN"},
        Malformed{"open Shop", "open: unknown screen 'Shop' (MainScreen, LevelScene, PlayArea or KitchenUpgrade)"},
        Malformed{"open PlayArea -1", "open: LEVEL -1 is out of range 0..999"},
        Malformed{"open PlayArea 3 4", "open: unexpected '4'"},
        Malformed{"key", "key: missing key (back or a code)"},
        Malformed{"key escape", "key: unknown key 'escape' (back or a key code)"},
        Malformed{"key -6", "key: unknown key '-6' (back or a key code)"},
        Malformed{"rand", "rand: missing N"},
        Malformed{"rand 1 -2", "rand: N -2 is out of range 0..4294967295"},
        Malformed{"rand 4294967296", "rand: N 4294967296 is out of range 0..4294967295"},
        Malformed{"background please", "background: unexpected 'please'"},
        Malformed{"monkey", "monkey: missing S"},
        Malformed{"monkey -5", "monkey: S must not be negative"},
        Malformed{"monkey 1e300 3", "monkey: S must be at most 864000 (ten simulated days)"},
        Malformed{"monkey 60 -1", "monkey: SEED -1 is out of range 0..4294967295"},
        Malformed{"monkey 60 4294967296", "monkey: SEED 4294967296 is out of range 0..4294967295"},
        Malformed{"monkey 60 7 8", "monkey: unexpected '8'"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The reason echoes the line's words safe for a terminal: control bytes and
// bytes that are not UTF-8 escaped, long words cut with their length.
INSTANTIATE_TEST_SUITE_P(
    Echoes, MalformedLineTest,
    ::testing::Values(
        Malformed{"jump\x1b[31mred", "unknown command 'jump\\x1b[31mred'"},
        Malformed{"wait \x07\x7f", "wait: S '\\x07\\x7f' is not a number"},
        Malformed{"key \xc2\x9b" "2J", "key: unknown key '\\u009b2J' (back or a key code)"},
        Malformed{"store int k 12\xff", "store: N '12\\xff' is not a whole number"},
        Malformed{"tap 1 2 caf\xc3\xa9", "tap: unexpected 'caf\xc3\xa9'"},
        Malformed{"open \x1b]0;title\x07", "open: unknown screen '\\x1b]0;title\\x07' (MainScreen, LevelScene, PlayArea or KitchenUpgrade)"},
        // 64 bytes are shown whole, 65 by their first 32.
        Malformed{"launch 0123456789012345678901234567890123456789012345678901234567890123",
                  "launch: unexpected '0123456789012345678901234567890123456789012345678901234567890123'"},
        Malformed{"launch 01234567890123456789012345678901234567890123456789012345678901234",
                  "launch: unexpected '01234567890123456789012345678901... (65 bytes)'"},
        // Written as numbers but beyond a double: out of range, not "not a number".
        Malformed{"wait 1e-400", "wait: S 1e-400 is out of range"},
        Malformed{"wait 1e400", "wait: S 1e400 is out of range"},
        Malformed{"tap 1e-400 5", "tap: X 1e-400 is out of range"},
        Malformed{"drag 0 0 1 -1e999", "drag: Y -1e999 is out of range"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The length of a reason must not grow with the input: a word of ten mebibytes is echoed by its
// first 32 bytes and its size.
TEST(ScenarioLines, AHugeWordIsCutInTheReason) {
  // Parentheses, not braces: braces would be taken as a list of two characters instead of a count
  // and a fill character.
  const std::string word(10 * 1024 * 1024, 'x');
  ParsedLine p = parseLine("wait " + word, 3);
  // The size is that of the word alone, 10 x 1024 x 1024 = 10485760, without the five bytes of
  // "wait " before it.
  EXPECT_EQ(p.error, "line 3: wait: S '" + word.substr(0, 32) + "... (10485760 bytes)' is not a number");
}

// An accepted line with a check of its own, since different commands fill different fields of
// Command and one list of expected values would not suit them all.
struct Carried {
  // Becomes the end of the gtest name through the generator below the table, so it must be unique
  // there and made of letters, digits and underscores.
  const char* name;
  const char* line;
  // Each lambda has a type of its own; std::function gives them a common one, so that the rows can
  // share a struct.
  std::function<void(const Command&)> check;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Carried.
// Without it a failure would show the raw bytes of the struct instead of the line.
void PrintTo(const Carried& c, std::ostream* os) { *os << c.line; }

class CommandArgumentsTest : public ::testing::TestWithParam<Carried> {};

TEST_P(CommandArgumentsTest, AreCarriedByTheCommand) {
  ParsedLine p = parseLine(GetParam().line, 1);
  // A refusal ends the test here and shows the parser's reason; the check further down
  // dereferences the command, which an empty optional does not allow.
  ASSERT_TRUE(p.ok()) << p.error;
  ASSERT_TRUE(p.command.has_value());
  GetParam().check(*p.command);
}

// Several commands share intValue: it holds the number of `store int`, the COINS, the level of
// `open` and the key code, so its meaning depends on the kind. Arguments left out get defaults,
// touch ID 0 and monkey seed 1 among them. The last row shows that leading blanks, a trailing
// comment and a carriage return do not count as words.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandArgumentsTest,
    ::testing::Values(
        Carried{"StoreInt", "store int globleCoin -5",
                [](const Command& c) {
                  EXPECT_EQ(c.kind, CommandKind::StoreInt);
                  EXPECT_EQ(c.name, "globleCoin");
                  // Negative values are legal here: N spans the whole int32 range, and the table
                  // above refuses 3000000000 for lying beyond it.
                  EXPECT_EQ(c.intValue, -5);
                }},
        Carried{"StoreBool", "store bool globleFlagSos true",
                [](const Command& c) {
                  EXPECT_EQ(c.kind, CommandKind::StoreBool);
                  EXPECT_TRUE(c.boolValue);
                }},
        Carried{"GlobalMusic", "global MUSIC false",
                [](const Command& c) {
                  EXPECT_EQ(c.kind, CommandKind::Global);
                  EXPECT_FALSE(c.boolValue);
                }},
        Carried{"GlobalCoins", "global COINS -20", [](const Command& c) { EXPECT_EQ(c.intValue, -20); }},
        Carried{"Rand", "rand 0 4294967295 17",
                [](const Command& c) { EXPECT_EQ(c.randValues, (std::vector<uint32_t>{0, 4294967295u, 17})); }},
        Carried{"OpenWithLevel", "open PlayArea 7",
                [](const Command& c) {
                  EXPECT_EQ(c.name, "PlayArea");
                  // Level 0 is legal, so intValue alone could not tell `open PlayArea 0` from
                  // `open PlayArea`; this flag does.
                  EXPECT_TRUE(c.hasLevel);
                  EXPECT_EQ(c.intValue, 7);
                }},
        Carried{"OpenWithoutLevel", "open LevelScene", [](const Command& c) { EXPECT_FALSE(c.hasLevel); }},
        Carried{"Wait", "wait 0.25", [](const Command& c) { EXPECT_EQ(c.seconds, 0.25); }},
        Carried{"DownWithId", "down 10.5 20 3",
                [](const Command& c) {
                  EXPECT_EQ(c.kind, CommandKind::Down);
                  // Exact comparison works because 10.5 and 20 both have exact float forms.
                  EXPECT_EQ(c.x1, 10.5f);
                  EXPECT_EQ(c.y1, 20.0f);
                  EXPECT_EQ(c.touchId, 3);
                }},
        Carried{"UpWithoutId", "up 1 2", [](const Command& c) { EXPECT_EQ(c.touchId, 0); }},
        Carried{"DragInTenSteps", "drag 1 2 3 4",
                [](const Command& c) {
                  // Four numbers leave N out, which gives ten steps; a fifth sets them, within
                  // 1..100000.
                  EXPECT_EQ(c.steps, 10);
                  EXPECT_EQ(c.x2, 3.0f);
                  EXPECT_EQ(c.y2, 4.0f);
                }},
        Carried{"DragInGivenSteps", "drag 1 2 3 4 5", [](const Command& c) { EXPECT_EQ(c.steps, 5); }},
        Carried{"KeyBack", "key back", [](const Command& c) { EXPECT_EQ(c.intValue, 6); }},
        Carried{"KeyCode", "key 66", [](const Command& c) { EXPECT_EQ(c.intValue, 66); }},
        Carried{"DumpNames", "dump timeLeft customer",
                [](const Command& c) { EXPECT_EQ(c.names, (std::vector<std::string>{"timeLeft", "customer"})); }},
        Carried{"MonkeyWithSeed", "monkey 90.5 4294967295",
                [](const Command& c) {
                  EXPECT_EQ(c.kind, CommandKind::Monkey);
                  EXPECT_EQ(c.seconds, 90.5);
                  // The largest seed accepted, 2^32 - 1. It does not fit a signed 32-bit int, so
                  // the field has to be unsigned.
                  EXPECT_EQ(c.monkeySeed, 4294967295u);
                }},
        Carried{"MonkeyWithoutSeed", "monkey 864000", [](const Command& c) { EXPECT_EQ(c.monkeySeed, 1u); }},
        Carried{"SpacesAndComment", "\t tap 1 2   # the play button\r",
                [](const Command& c) { EXPECT_EQ(c.kind, CommandKind::Tap); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the refused rows: limits are inclusive, so 51840000 frames pass where
// 51840001 do not, and 864000 s pass where 864000.01 do not.
TEST(ScenarioLines, TheBoundsThemselvesAreAccepted) {
  // 3.4028234e38 lies just below the largest float, about 3.4028235e38, so it still fits a
  // coordinate with either sign.
  for (const char* text : {"wait 864000", "frames 51840000", "tap 3.4028234e38 -3.4028234e38", "wait 0"}) {
    ParsedLine p = parseLine(text, 1);
    EXPECT_TRUE(p.ok()) << text << ": " << p.error;
  }
  // Being accepted is not enough: the largest count must also arrive unchanged, neither clamped
  // nor wrapped.
  EXPECT_EQ(parseLine("frames 51840000", 1).command->intValue, 51840000);
}

// A window size as typed, with the complete reason expected; unlike a scenario line, it gets no
// line number in front.
struct SizeCase {
  const char* text;
  const char* reason;  // "" when accepted
};

class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeTest, IsTwoWholeNumbersInRange) {
  int w = -1, h = -1;
  std::string reason;
  bool ok = parseWindowSize(GetParam().text, w, h, reason);
  EXPECT_EQ(reason, GetParam().reason);
  // The expected verdict is derived from the reason, so a row cannot contradict itself: an empty
  // reason means accepted, while one that starts with "--size" means refused.
  EXPECT_EQ(ok, *GetParam().reason == '\0');
}

// The shape is judged before the range. `1e3x768` is not two whole numbers and gets the general
// reason, while `1024x-768` has the right shape and fails on its height. Width comes before
// height, so `1x1` names the width. A number too long for an int, such as 99999999999999999999,
// still counts as out of range and is echoed as typed.
INSTANTIATE_TEST_SUITE_P(
    Texts, WindowSizeTest,
    ::testing::Values(SizeCase{"1024x768", ""}, SizeCase{"16x16384", ""}, SizeCase{"16384x16", ""},
                      SizeCase{"infx768", "--size wants WxH, two whole numbers 16..16384, not 'infx768'"},
                      SizeCase{"nanxnan", "--size wants WxH, two whole numbers 16..16384, not 'nanxnan'"},
                      SizeCase{"1024.5x768", "--size wants WxH, two whole numbers 16..16384, not '1024.5x768'"},
                      SizeCase{"1e3x768", "--size wants WxH, two whole numbers 16..16384, not '1e3x768'"},
                      SizeCase{"1024", "--size wants WxH, two whole numbers 16..16384, not '1024'"},
                      SizeCase{"x768", "--size wants WxH, two whole numbers 16..16384, not 'x768'"},
                      SizeCase{"1024x768x2", "--size wants WxH, two whole numbers 16..16384, not '1024x768x2'"},
                      SizeCase{"0x768", "--size: width 0 is out of range 16..16384"},
                      SizeCase{"1x1", "--size: width 1 is out of range 16..16384"},
                      SizeCase{"768x15", "--size: height 15 is out of range 16..16384"},
                      SizeCase{"\x1b[2Jx768", "--size wants WxH, two whole numbers 16..16384, not '\\x1b[2Jx768'"},
                      SizeCase{"1024x-768", "--size: height -768 is out of range 16..16384"},
                      SizeCase{"16385x768", "--size: width 16385 is out of range 16..16384"},
                      SizeCase{"99999999999999999999x768",
                               "--size: width 99999999999999999999 is out of range 16..16384"}));

// The third outcome of parseLine besides a command and a refusal: ok, but with nothing to run.
// Callers must therefore test the command as well as ok().
TEST(ScenarioLines, BlankLinesAndCommentsAreSkipped) {
  // A lone "\r" is what an empty line of a CRLF file leaves once it is split at "\n".
  for (const char* text : {"", "   ", "# a note", "  # indented note", "\r"}) {
    ParsedLine p = parseLine(text, 1);
    EXPECT_TRUE(p.ok()) << text;
    EXPECT_FALSE(p.command.has_value()) << text;
  }
}

TEST(ScenarioText, NumbersLinesFromOneAndStopsAtTheFirstBadLine) {
  Scenario s = parseScenario("launch\n\n# wait a bit\nwait x\nbogus\n");
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.error, "line 4: wait: S 'x' is not a number");
  EXPECT_TRUE(s.commands.empty());

  s = parseScenario("launch\r\nwait 1\r\n\r\ndump\r\n");
  ASSERT_TRUE(s.ok()) << s.error;
  // Fatal on a mismatch, because the checks below index the list.
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[1].line, 2);
  EXPECT_EQ(s.commands[2].line, 4);
  EXPECT_EQ(s.commands[2].kind, CommandKind::Dump);
}

}  // namespace
}  // namespace fryvale::sim
