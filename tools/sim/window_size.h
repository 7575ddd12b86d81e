#pragma once
// The window size of --size, one rule for the desktop game and fryvale-sim:
// whole numbers of points, kMinWindowPoints to kMaxWindowPoints each. Below
// the least a window shows nothing of the game; beyond the most there is no
// display, and a picture of the window would not fit in memory.
#include <string>
#include <string_view>

namespace fryvale::sim {

constexpr int kMinWindowPoints = 16;
constexpr int kMaxWindowPoints = 16384;

// Reads "WxH"; false with the reason, the range in it, when it is not two
// whole numbers in range.
bool parseWindowSize(std::string_view text, int& width, int& height, std::string& reason);

}  // namespace fryvale::sim
