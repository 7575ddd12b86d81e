// The result popup's verdict against the level's target (100 + 10 per level
// after the first): under it or at it "TRY AGAIN", above it a word of success,
// as the first star and the next level have it. It pops with the score.
#include <gtest/gtest.h>

#include <string>

#include "game/app/player_aids.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

struct VerdictCase {
  int level;  // 0-based
  int score;
  std::string text;
  engine::Color4B colour;
};

const engine::Color4B kRed{210, 52, 34, 255};
const engine::Color4B kGreen{46, 140, 40, 255};

// The score of the level, set 5 s before its clock runs out (it starts 5 s
// in and runs 80 s plus 5 s a level after the first).
PlayArea& endLevelWith(PlayRun& run, int level, int score) {
  run.openLevel(level);
  PlayArea& p = run.play();
  run.run("wait " + std::to_string(80 + 5 * level) + "\n");
  p.levelCoins = score;
  p.tipCoins = 0;
  p.levelScore = score;
  run.run("wait 10\n");
  return p;
}

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, SaysWhereTheScoreStandsAgainstTheTarget) {
  const VerdictCase& c = GetParam();
  PlayRun run;
  playerAids().notices = true;
  PlayArea& p = endLevelWith(run, c.level, c.score);
  ASSERT_NE(p.resultVerdictLabel, nullptr);
  EXPECT_EQ(p.resultVerdictLabel->text(), c.text);
  EXPECT_EQ(p.resultVerdictLabel->textColor(), c.colour);
  EXPECT_EQ(p.resultVerdictLabel->scaleX(), scaleX);
  // One panel for both outcomes.
  EXPECT_EQ(p.resultPanel->pictureName(), "level_complete_pop.png");
}

INSTANTIATE_TEST_SUITE_P(
    Scores, Verdict,
    ::testing::Values(VerdictCase{0, 96, "TARGET 100 \u00b7 TRY AGAIN", kRed},
                      VerdictCase{0, 100, "TARGET 100 \u00b7 TRY AGAIN", kRed},
                      VerdictCase{0, 101, "TARGET 100 \u00b7 PASSED", kGreen},
                      VerdictCase{0, 0, "TARGET 100 \u00b7 TRY AGAIN", kRed},
                      VerdictCase{9, 190, "TARGET 190 \u00b7 TRY AGAIN", kRed},
                      VerdictCase{9, 191, "TARGET 190 \u00b7 PASSED", kGreen}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) {
      return "Level" + std::to_string(info.param.level + 1) + "Score" + std::to_string(info.param.score);
    });

TEST(Verdict, PopsWithTheScore) {
  PlayRun run;
  playerAids().notices = true;
  run.openLevel(0);
  PlayArea& p = run.play();
  // The clock runs out at 85 s, the popup comes 2 s later, the score pops 3.6 s after that.
  run.run("wait 87.1\n");
  ASSERT_NE(p.resultVerdictLabel, nullptr);
  EXPECT_EQ(p.resultVerdictLabel->scaleX(), 0);
  EXPECT_EQ(p.resultScoreLabel->scaleX(), 0);
  run.run("wait 3.55\n");
  EXPECT_EQ(p.resultVerdictLabel->scaleX(), p.resultScoreLabel->scaleX());
  EXPECT_NE(p.resultVerdictLabel->scaleX(), 0);
}

TEST(Verdict, NoneWithoutTheNotices) {
  PlayRun run;
  PlayArea& p = endLevelWith(run, 0, 120);
  EXPECT_EQ(p.resultVerdictLabel, nullptr);
  EXPECT_EQ(run.runner().dump().find("resultVerdictLabel"), std::string::npos) << "the dump is the rules' alone";
}

}  // namespace
}  // namespace fryvale::testing
