// The scenario reader on arbitrary text: it never crashes, and what it
// accepts stays within the bounds it documents.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "tools/sim/scenario.h"

using fryvale::sim::CommandKind;

// Feeds the same bytes to the scenario parser and then to the window size parser, checking each
// answer by assertions, so it needs a build that keeps assert. The view carries its own length and
// no closing zero.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fryvale::sim::Scenario s = fryvale::sim::parseScenario(text);
  assert(s.ok() == s.error.empty());
  // A refused text must yield no commands at all, not those read before the bad line. rfind from
  // position 0 tests that the error begins with "line ".
  assert(s.ok() || (s.commands.empty() && s.error.rfind("line ", 0) == 0));
  for (const fryvale::sim::Command& c : s.commands) {
    assert(c.line >= 1);
    for (float v : {c.x1, c.y1, c.x2, c.y2}) assert(std::isfinite(v));
    if (c.kind == CommandKind::Wait) assert(c.seconds >= 0 && c.seconds <= fryvale::sim::kMaxWaitSeconds);
    if (c.kind == CommandKind::Frames) assert(c.intValue >= 0 && c.intValue <= fryvale::sim::kMaxFrames);
    if (c.kind == CommandKind::Drag) assert(c.steps >= 1 && c.steps <= 100000);
    if (c.kind == CommandKind::Open && c.hasLevel) assert(c.intValue >= 0 && c.intValue < 1000);
  }
  int w = 0, h = 0;
  std::string reason;
  // The sizes are checked only on success; a refusal must give a reason.
  if (fryvale::sim::parseWindowSize(text, w, h, reason)) {
    assert(w >= fryvale::sim::kMinWindowPoints && w <= fryvale::sim::kMaxWindowPoints);
    assert(h >= fryvale::sim::kMinWindowPoints && h <= fryvale::sim::kMaxWindowPoints);
  } else {
    assert(!reason.empty());
  }
  return 0;
}
