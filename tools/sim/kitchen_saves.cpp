/*
 * Builds scenario text from fixed key lists, one `store` command per line, which Runner::runLine
 * or runScript turns into writes to the save.
 */
#include "tools/sim/kitchen_saves.h"

namespace fryvale::sim {

std::string fullyUpgradedStoreLines() {
  std::string lines;
  for (const char* key : {"globleSodaMachine", "globleSoda", "globleChips", "globleChipsMachine", "globleChipsUpgrade",
                          "globleBurgerUpgrade", "globleBurgerLock", "globleHotdogUpgrade", "globleHotdogLock",
                          "globleCupcake", "globleBeef", "globleTomatoo", "globleCabage", "globleSausage",
                          "globleBurgerPan", "globleHotdogPan", "globleWarmer", "globleSos"}) {
    // A pass yields, for example, "store int globleSoda 3". The newline matters: runScript cuts
    // commands at it, so without it two keys would run together on one line.
    lines += std::string("store int ") + key + " 3\n";
  }
  for (const char* key : {"globleBurgerBurn", "globleHotdogBurn", "globleWarmerBurn"}) {
    lines += std::string("store int ") + key + " 4\n";
  }
  lines += "store int globleRemainCupcake 11\n";
  for (const char* key : {"globleFlagChips", "globleFlagCupcake", "globleFlagTomatoo", "globleFlagCabage",
                          "globleFlagSos", "globleFlagFryMachine", "globleFlagTogal"}) {
    lines += std::string("store bool ") + key + " true\n";
  }
  return lines;
}

}  // namespace fryvale::sim
