#pragma once
// The words of the result popup's verdict (result_verdict.cpp).
#include <string>

namespace fryvale {

// "TARGET 100 · TRY AGAIN" under or at the target, "TARGET 100 · PASSED" above it.
std::string resultVerdictText(int score, int target);

}  // namespace fryvale
