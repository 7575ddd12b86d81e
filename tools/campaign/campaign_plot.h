#pragma once
// campaign.png: the score of every level played against its target and the
// second- and third-star thresholds, and the coin balance on its own scale.
#include <string>
#include <vector>

#include "tools/campaign/campaign.h"

namespace fryvale::campaign {

// Smallest scores that light the second and third star of a level (1-based):
// the coin bar, filled at twice (10 × index + 80), must pass 70 % and 90 %.
int secondStarScore(int level);
int thirdStarScore(int level);

// Writes the plot; false with *error on failure.
bool writePlot(const std::vector<LevelRow>& rows, const std::string& path, std::string* error);

}  // namespace fryvale::campaign
