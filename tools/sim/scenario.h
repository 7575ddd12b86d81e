#pragma once
// The scenario language of fryvale-sim: one command a line, '#' starts a
// comment, blank lines are skipped. This reader only checks the form of a
// line (command, argument count, numbers, names); whether a line can run
// now (a touch before launch, a screen missing from the build) is the
// runner's to say.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
};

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
