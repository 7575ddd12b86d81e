// The player keeps within human speed, and a lower skill plays worse.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "tests/support/quiet_runner.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/autoplay/field_snapshot.h"
#include "tools/sim/runner.h"

namespace fryvale::autoplay {
namespace {

struct Played {
  std::vector<double> starts;  // of every gesture, seconds into the level
  int score = 0;
};

// Level 1 from its opening to its result, by a player with these options.
Played playFirstLevel(PlayerOptions options) {
  Played played;
  options.trace = [&](const std::string& line) {
    double t = 0;
    if (std::sscanf(line.c_str(), "t=%lf", &t) == 1) played.starts.push_back(t);
  };
  sim::Runner runner(test_support::quietOptions());
  EXPECT_EQ(runner.runScript("launch\nopen PlayArea 0\n"), "");
  Autoplayer player(std::move(options));
  player.play(92, [&runner] { runner.advanceFrames(1); });
  FieldSnapshot end({"levelScore"});
  end.take(*runner.screen());
  played.score = static_cast<int>(end.number("levelScore"));
  return played;
}

TEST(PlayerPaceTest, WaitsItsReactionTimeBetweenGestures) {
  for (double reaction : {0.35, 0.8}) {
    PlayerOptions options;
    options.reaction = reaction;
    Played played = playFirstLevel(options);
    ASSERT_GT(played.starts.size(), 20u) << reaction;
    for (size_t i = 1; i < played.starts.size(); ++i) {
      // A gesture takes at least a frame, then the reaction time passes.
      EXPECT_GE(played.starts[i] - played.starts[i - 1], reaction + 1.0 / 60 - 1e-9)
          << "gestures " << i - 1 << " and " << i << " at reaction " << reaction;
    }
  }
}

TEST(PlayerPaceTest, ALowerSkillScoresLess) {
  PlayerOptions best, weak;
  weak.skill = 0.4;
  Played strong = playFirstLevel(best), poor = playFirstLevel(weak);
  EXPECT_GT(strong.score, 100) << "the first star";
  EXPECT_LT(poor.score, strong.score);
  EXPECT_LT(poor.starts.size(), strong.starts.size());
}

}  // namespace
}  // namespace fryvale::autoplay
