/*
 * Turns the command line of the desktop game into a DesktopOptions, or into one sentence saying
 * why it cannot. The loop first brings "--name value" and "--name=value" to the same pair, then
 * stores the value by name. Rules that span several options are checked after the loop, so the
 * order of the arguments does not matter to them.
 */
#include "tools/fryvale/desktop_options.h"

#include <string>

#include "tools/sim/window_size.h"

namespace fryvale {

// The size range is only quoted here; sim::parseWindowSize() does the checking, so the two have to
// be changed together.
const char* const kDesktopUsage =
    "usage: fryvale [--size WxH] [--save FILE] [--assets DIR] [--record FILE]\n"
    "       fryvale --screenshot FILE --scenario FILE [--size WxH] [--save FILE] [--assets DIR] [--hints] [--notices]\n"
    "  --size WxH         window size in points, 16..16384 each (default 1024x768)\n"
    "  --save FILE        save file (default: save.db in the per-user folder for Fryvale)\n"
    "  --assets DIR       folder of pictures, sounds and fonts (default: the built one)\n"
    "  --record FILE      write the session as a scenario that fryvale-sim replays to the same state\n"
    "  --screenshot FILE  run --scenario FILE without a window and write its last frame as PNG\n"
    "  --hints, --notices with --screenshot: the hint hand on every level, the verdict and shop notices\n"
    "                     (as fryvale-sim's options; a played game has them as a new player needs)\n";

// Fields whose option is absent keep what the caller put in `out`, and a repeated option
// overwrites the earlier value. On failure `out` may already be partly filled. `error` may be
// null.
bool parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    size_t eq = arg.find('=');
    // These two take no value, so "--hints=1" is not caught here and ends as an unknown option.
    if (arg == "--hints" || arg == "--notices") {
      (arg == "--hints" ? out.hints : out.notices) = true;
      continue;
    }
    if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      // Split at the first '=' only: "--save=a=b" names the file "a=b".
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    } else if (arg == "--size" || arg == "--save" || arg == "--assets" || arg == "--screenshot" ||
               arg == "--scenario" || arg == "--record") {
      if (i + 1 >= argc) return fail(arg + " needs a value");
      value = argv[++i];
    } else {
      return fail("unknown argument \"" + arg + "\"");
    }
    if (arg == "--size") {
      int width = 0, height = 0;
      std::string reason;
      if (!sim::parseWindowSize(value, width, height, reason)) return fail(reason);
      out.size = engine::Size(static_cast<float>(width), static_cast<float>(height));
    } else if (arg == "--save") {
      out.savePath = value;
    } else if (arg == "--assets") {
      out.assetDir = value;
    } else if (arg == "--screenshot") {
      out.screenshot = value;
    } else if (arg == "--scenario") {
      out.scenario = value;
    } else if (arg == "--record") {
      out.record = value;
    } else {
      return fail("unknown option \"" + arg + "\"");
    }
    // Catches "--save=" as well. The checks below rely on it, as they take an empty string to mean
    // that the option was not given.
    if (value.empty()) return fail(arg + " needs a value");
  }
  // True when exactly one of the two was given; both or neither pass.
  if (out.screenshot.empty() != out.scenario.empty()) {
    return fail("--screenshot and --scenario go together: --screenshot OUT.png --scenario FILE");
  }
  if ((out.hints || out.notices) && out.screenshot.empty()) {
    return fail("--hints and --notices go with --screenshot; a played game shows a new player's aids already");
  }
  if (!out.record.empty() && !out.screenshot.empty()) {
    return fail("--record records a played session; a screenshot of a scenario has nothing to record");
  }
  return true;
}

}  // namespace fryvale
