#pragma once
// The game's promises about the save, checked after every level of a
// campaign: best stars stay within 0..3 and, like best scores, never fall;
// the balance moves by exactly the level's score (nothing for a score of 0
// or less) minus what was paid; no key leaves its range.
#include <string>

#include "tools/campaign/save_image.h"

namespace fryvale::campaign {

struct LevelOutcome {
  int level = 0;  // 0-based
  int score = 0;  // the level's final score as the result popup shows it
  int stars = 0;  // the result popup's stars
  int paid = 0;   // coins spent since `before` (shop and cupcake refills)
};

// "" when every promise holds, else the first broken one in words.
std::string checkInvariants(const SaveImage& before, const SaveImage& after, const LevelOutcome& outcome);

}  // namespace fryvale::campaign
