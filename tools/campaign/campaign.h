#pragma once
// A campaign: the real game started headless, played level after level on
// one save by the automatic player through the real screens (level select
// page and button, the level, the result popup's buttons), with shopping
// before every attempt, a row of figures per attempt and the save's invariants
// checked after each one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/autoplay/autoplayer.h"

namespace fryvale::campaign {

struct CampaignOptions {
  int firstLevel = 1;  // as numbered on screen, 1..1000
  int lastLevel = 1000;
  std::string savePath;  // "" = a fresh save, removed at the end
  uint32_t seed = 1;     // of the game's random source
  autoplay::PlayerOptions player;
  bool shop = true;
  int attempts = 3;                                  // tries of a level before the campaign gives up on it
  std::function<void(const std::string&)> progress;  // a line per attempt
};

struct LevelRow {
  int level = 0;  // as numbered on screen
  int attempt = 1;
  int score = 0, target = 0, stars = 0;
  int levelCoins = 0, tips = 0, served = 0, lost = 0;
  int balance = 0;                    // after the level
  std::vector<std::string> upgrades;  // bought just before it
};

struct CampaignResult {
  std::vector<LevelRow> rows;
  std::string error;  // the first broken invariant or stuck screen; "" when it ran to its end
  bool ok() const { return error.empty(); }
};

CampaignResult runCampaign(const CampaignOptions& options);

// One row of campaign.csv (without newline) and its header.
std::string csvHeader();
std::string csvRow(const LevelRow& row);

}  // namespace fryvale::campaign
