#pragma once
// Scenario lines for saves that tests, benchmarks and screenshots share.
#include <string>

namespace fryvale::sim {

// `store` lines giving every upgrade key its highest level, every item
// bought and the fry machine switched on; put them after `launch`.
std::string fullyUpgradedStoreLines();

}  // namespace fryvale::sim
