#pragma once
// The dump: the state of the running game as one JSON line.
#include <cstdint>
#include <string>
#include <vector>

namespace fryvale::sim {

// What the runner itself knows; the rest comes from the Director, the
// running screen, the process globals and the save store.
struct DumpInput {
  double t = 0;
  uint64_t frames = 0;
  std::vector<std::string> effects;  // since the previous dump
  std::vector<std::string> log;
  std::vector<std::string> host;
};

// With fieldNames, `fields` holds only those; the names the screen did not
// write are added to *missing.
std::string writeDump(const DumpInput& in, const std::vector<std::string>& fieldNames,
                      std::vector<std::string>* missing);

}  // namespace fryvale::sim
