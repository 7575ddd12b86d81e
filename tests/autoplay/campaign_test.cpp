// The campaign: three levels through the real screens, its report's rows,
// the star thresholds its plot draws.
#include "tools/campaign/campaign.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/campaign/campaign_plot.h"
#include "tools/campaign/shop_order.h"

namespace fryvale::campaign {
namespace {

// Levels first..last on a fresh save in a folder of the test's own.
class CampaignTest : public ::testing::Test {
 protected:
  CampaignOptions levels(int first, int last) {
    CampaignOptions o;
    o.firstLevel = first;
    o.lastLevel = last;
    o.savePath = dir.file("save.sqlite");
    return o;
  }
  test_support::TempDir dir;
};

TEST_F(CampaignTest, TheFirstThreeLevelsEachWithAStarAtTheDefaultReactionTime) {
  CampaignOptions o = levels(1, 3);
  ASSERT_EQ(o.player.reaction, 0.35);
  CampaignResult result = runCampaign(o);
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.rows.size(), 3u) << "every level passed at the first attempt";
  for (int i = 0; i < 3; ++i) {
    const LevelRow& row = result.rows[i];
    EXPECT_EQ(row.level, i + 1);
    EXPECT_EQ(row.target, 100 + 10 * i);
    EXPECT_GE(row.stars, 1) << "level " << row.level << " scored " << row.score;
    EXPECT_GT(row.score, row.target);
  }
  EXPECT_EQ(result.rows.back().balance, result.rows[0].score + result.rows[1].score + result.rows[2].score)
      << "nothing costs less than 750 coins in the shop, so nothing was bought";
}

// A player too weak for level 1: each failed attempt leaves by the result's
// home button and starts again from the level select, with the save's
// promises kept across the attempts, until the campaign gives up.
TEST_F(CampaignTest, AFailedLevelIsPlayedAgainFromTheLevelSelect) {
  CampaignOptions o = levels(1, 2);
  o.player.skill = 0.3;
  o.attempts = 2;
  CampaignResult result = runCampaign(o);
  EXPECT_EQ(result.error, "level 1 not passed in 2 attempts");
  ASSERT_EQ(result.rows.size(), 2u);
  EXPECT_EQ(result.rows[0].attempt, 1);
  EXPECT_EQ(result.rows[1].attempt, 2);
  for (const LevelRow& row : result.rows) {
    EXPECT_EQ(row.level, 1);
    EXPECT_EQ(row.stars, 0);
    EXPECT_LE(row.score, row.target);
  }
  EXPECT_EQ(result.rows[1].balance, result.rows[0].score + result.rows[1].score);
}

TEST_F(CampaignTest, AStoppedCampaignSaysWhere) {
  CampaignResult result = runCampaign(levels(5, 5));  // locked on a fresh save
  EXPECT_EQ(result.error, "level 5 is locked on the level select");
  EXPECT_TRUE(result.rows.empty());
}

TEST_F(CampaignTest, ReportRowsAndThresholds) {
  LevelRow row;
  row.level = 12;
  row.attempt = 1;
  row.score = 415;
  row.target = 210;
  row.stars = 3;
  row.levelCoins = 330;
  row.tips = 85;
  row.served = 17;
  row.lost = 2;
  row.balance = 1830;
  EXPECT_EQ(csvRow(row), "12,415,210,3,330,85,17,2,1830,");
  row.upgrades = {"HAMBURGER TABLETOP", "BURGER FRY PAN"};
  EXPECT_EQ(csvRow(row), "12,415,210,3,330,85,17,2,1830,\"HAMBURGER TABLETOP; BURGER FRY PAN\"");
  EXPECT_EQ(csvHeader(), "level,score,target,stars,levelCoins,tips,served,lost,balance,upgrades bought");

  // The worked thresholds: levels 1, 10 and 100 on screen.
  EXPECT_EQ(secondStarScore(1), 113);
  EXPECT_EQ(thirdStarScore(1), 145);
  EXPECT_EQ(secondStarScore(10), 239);
  EXPECT_EQ(thirdStarScore(10), 307);
  EXPECT_EQ(secondStarScore(100), 1499);
  EXPECT_EQ(thirdStarScore(100), 1927);

  std::string error;
  ASSERT_TRUE(writePlot({row}, dir.file("campaign.png"), &error)) << error;
  std::ifstream png(dir.file("campaign.png"), std::ios::binary);
  char magic[8] = {};
  png.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  EXPECT_FALSE(writePlot({row}, dir.file("no/such/folder/campaign.png"), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

// The help names the plan's purchases in its order, by the shop's titles.
TEST_F(CampaignTest, TheHelpListsTheShoppingPlan) {
  const char* const kTitles[] = {"COLA DISPENSER",     "COLA",           "BURGER FRY PAN",    "BURGER PATTIES",
                                 "HAMBURGER TABLETOP", "HAMBURGER BUNS", "HOT DOG GRILL PAN", "HOT DOG TABLETOP",
                                 "HOT DOG BUNS",       "SAUSAGES",       "FOOD WARMER",       "KETCHUP",
                                 "LETTUCE LEAVES",     "TOMATOES",       "DEEP FRYER",        "FRENCH FRIES",
                                 "CUPCAKES",           "FRY MACHINE"};
  std::string help = shopOrderHelp();
  size_t from = help.find(":\n") + 2, to = help.find(';', from);
  std::vector<std::string> listed;
  std::string name;
  for (char c : help.substr(from, to - from) + ",") {
    if (c == ',') {
      listed.push_back(name);
      name.clear();
    } else if (c != '\n' && !(c == ' ' && name.empty())) {
      name += c;
    }
  }
  std::vector<std::string> planned;
  for (int row : kShopPlan) planned.push_back(kTitles[row]);
  EXPECT_EQ(listed, planned);
}

}  // namespace
}  // namespace fryvale::campaign
