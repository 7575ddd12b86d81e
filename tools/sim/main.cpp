// fryvale-sim: runs the game headless from a scenario and prints dumps.
//   fryvale-sim [--size WxH] [--save FILE] [--seed N] [--assets DIR] [--hints] [--notices]
//               [--monkey-counts] [SCENARIO | -]
// Exit status: 0 ran to the end; 2 a line that cannot run ("line N: reason"
// on stderr) or bad options (the reason on stderr); 1 anything else, a
// promise a `monkey` saw broken included (the promise on stderr).
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/sim/runner.h"

namespace {

constexpr const char* kUsage =
    "usage: fryvale-sim [--size WxH] [--save FILE] [--seed N] [--assets DIR] [--hints] [--notices] [--monkey-counts]\n"
    "                   [SCENARIO | -]\n"
    "  --hints    the play area's hint hand is on, on every level (without it the hand never shows)\n"
    "  --notices  the result's verdict and the shop's answers (notice, owned count, price shake, error sound)\n"
    "             are shown; without it the screens are exactly the game's rules\n";

// One line on stderr for each `monkey` that stops: what it did, for long
// campaigns run by hand.
void printMonkeyCounts(uint32_t seed, const fryvale::sim::MonkeyCounts& c) {
  std::string screens;
  for (const auto& [name, arrivals] : c.screens) screens += " " + name + " " + std::to_string(arrivals);
  std::fprintf(stderr,
               "monkey %u: %lld frames, %lld gestures, %lld touches, %lld back keys, %lld backgrounds, %lld checks;"
               " screens arrived at:%s\n",
               seed, static_cast<long long>(c.frames), static_cast<long long>(c.gestures),
               static_cast<long long>(c.touches), static_cast<long long>(c.backKeys),
               static_cast<long long>(c.backgrounds), static_cast<long long>(c.checks), screens.c_str());
}

bool parseSeed(std::string_view text, uint32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Reads the options into o and the scenario path into scenario; false with a
// message on stderr when they make no sense.
bool parseArguments(int argc, char** argv, fryvale::sim::Options& o, std::string& scenario) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool isOption = arg.size() > 2 && arg.compare(0, 2, "--") == 0;
    if (arg == "--monkey-counts") {
      o.monkeyDone = printMonkeyCounts;
      continue;
    }
    if (arg == "--hints") {
      o.hints = true;
      continue;
    }
    if (arg == "--notices") {
      o.notices = true;
      continue;
    }
    if (isOption) {
      size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      } else if (arg != "--help") {
        if (i + 1 >= argc) {
          std::fprintf(stderr, "fryvale-sim: %s needs a value\n%s", arg.c_str(), kUsage);
          return false;
        }
        value = argv[++i];
      }
    }
    if (arg == "--help") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (arg == "--size") {
      int width = 0, height = 0;
      std::string reason;
      if (!fryvale::sim::parseWindowSize(value, width, height, reason)) {
        std::fprintf(stderr, "fryvale-sim: %s\n", reason.c_str());
        return false;
      }
      o.size = engine::Size(static_cast<float>(width), static_cast<float>(height));
    } else if (arg == "--save") {
      o.savePath = value;
    } else if (arg == "--seed") {
      if (!parseSeed(value, o.seed)) {
        std::fprintf(stderr, "fryvale-sim: --seed wants a 32-bit unsigned number, not '%s'\n", value.c_str());
        return false;
      }
    } else if (arg == "--assets") {
      o.assetDir = value;
    } else if (isOption) {
      std::fprintf(stderr, "fryvale-sim: unknown option %s\n%s", arg.c_str(), kUsage);
      return false;
    } else if (scenario.empty()) {
      scenario = arg;
    } else {
      std::fprintf(stderr, "fryvale-sim: one scenario only\n%s", kUsage);
      return false;
    }
  }
  return true;
}

// Lines are run as they are read, so a scenario piped in runs live.
int runScenario(fryvale::sim::Runner& runner, std::istream& in) {
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    std::string error = runner.runLine(line, ++lineNumber);
    if (!error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return runner.brokenInvariant() ? 1 : 2;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    fryvale::sim::Options options;
    std::string scenario;
    if (!parseArguments(argc, argv, options, scenario)) return 2;
    std::ifstream file;
    if (!scenario.empty() && scenario != "-") {
      file.open(scenario);
      if (!file) {
        std::fprintf(stderr, "fryvale-sim: cannot read the scenario %s\n", scenario.c_str());
        return 1;
      }
    }
    fryvale::sim::Runner runner(std::move(options));
    return runScenario(runner, file.is_open() ? static_cast<std::istream&>(file) : std::cin);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fryvale-sim: %s\n", e.what());
    return 1;
  }
}
