#pragma once
// The scenario language of fryvale-sim: one command a line, '#' starts a
// comment, blank lines are skipped. This reader only checks the form of a
// line (command, argument count, numbers, names); whether a line can run
// now (a touch before launch, a screen missing from the build) is the
// runner's to say.
//
// Bounds of a line (past them the line is refused, never cut short):
// - `wait S`, `autoplay S` and `monkey S`: 0 <= S <= kMaxWaitSeconds (ten simulated days); `frames N`:
//   0 <= N <= kMaxFrames, the same span in frames. A run stays countable in
//   the dump's exact numbers however many such lines it has.
// - X and Y: finite numbers that a float holds (|v| up to FLT_MAX, about
//   3.4028234e38).
// - `monkey` SEED: 32-bit unsigned (default 1); `drag` steps 1..100000; touch ids 0..2147483647; `store int` values and
//   the integer globals are 32-bit signed; LEVEL and whichLevel 0..999.
// - `--size WxH`: see window_size.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sim/window_size.h"

namespace fryvale::sim {

enum class CommandKind {
  StoreInt,    // store int KEY N          name, intValue
  StoreBool,   // store bool KEY true|false name, boolValue
  Global,      // global NAME VALUE        name, intValue or boolValue (MUSIC)
  Rand,        // rand N …                 randValues
  Launch,      // launch
  Open,        // open SCREEN [LEVEL]      name, hasLevel, intValue
  Wait,        // wait S                   seconds
  Frames,      // frames N                 intValue
  Down,        // down X Y [ID]            x1, y1, touchId
  Move,        // move X Y [ID]
  Up,          // up X Y [ID]
  Tap,         // tap X Y                  x1, y1
  Drag,        // drag X1 Y1 X2 Y2 [N]     x1, y1, x2, y2, steps
  Key,         // key back | key N         intValue (the key code)
  Background,  // background
  Foreground,  // foreground
  Autoplay,    // autoplay S               seconds
  Monkey,      // monkey S [SEED]          seconds, monkeySeed
  Dump,        // dump [NAME …]            names
};

struct Command {
  CommandKind kind = CommandKind::Launch;
  int line = 0;  // 1-based line of the scenario
  std::string name;
  std::vector<std::string> names;
  std::vector<uint32_t> randValues;
  int32_t intValue = 0;
  bool boolValue = false;
  bool hasLevel = false;
  double seconds = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // design coordinates
  int touchId = 0;
  int steps = 10;
  uint32_t monkeySeed = 1;
};

constexpr double kMaxWaitSeconds = 10.0 * 24 * 60 * 60;
constexpr int64_t kMaxFrames = 10LL * 24 * 60 * 60 * 60;

// "line N: reason", the form every runner message takes.
std::string lineError(int line, std::string_view reason);

struct ParsedLine {
  std::optional<Command> command;  // empty for blank and comment lines
  std::string error;               // "line N: reason" when malformed
  bool ok() const { return error.empty(); }
};
ParsedLine parseLine(std::string_view text, int lineNumber);

struct Scenario {
  std::vector<Command> commands;
  std::string error;  // the first malformed line, if any
  bool ok() const { return error.empty(); }
};
Scenario parseScenario(std::string_view text);

// The process globals a scenario may set.
bool isScenarioGlobal(std::string_view name);

}  // namespace fryvale::sim
