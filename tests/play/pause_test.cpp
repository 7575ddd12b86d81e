// Pause and the back key: the popup freezes the level and resumes it; the
// back key leaves at once without saving.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/save_store.h"
#include "tests/play/counter_run.h"

namespace fryvale::testing {
namespace {

int stored(const char* key) { return engine::Director::instance().store().getInt(key); }

std::vector<engine::Node*> pausePopup(PlayArea& p) {
  return {p.pauseShade, p.pausePanel, p.resumeButton, p.restartButton, p.homeButton};
}

TEST(Pause, PressShowsThePopupASecondLaterAndFreezesTheLevel) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  run.run("wait 8\n");
  run.runner().headlessAudio()->clearRequests();
  p.pressPauseButton();
  EXPECT_FALSE(p.touchSwitch());
  EXPECT_EQ(run.runner().headlessAudio()->takeEffects(), std::vector<std::string>{"Button Tap.wav"});
  run.run("wait 0.2\n");
  EXPECT_FLOAT_EQ(p.pauseButton->scaleX(), 0.9f * scaleX);
  run.run("wait 0.79\n");
  EXPECT_FALSE(engine::Director::instance().isPaused());
  for (engine::Node* n : pausePopup(p)) EXPECT_EQ(n->scaleX(), 0);

  run.run("wait 0.01\n");
  EXPECT_TRUE(engine::Director::instance().isPaused());
  EXPECT_FALSE(p.backKeySwitch());
  for (engine::Node* n : pausePopup(p)) EXPECT_EQ(n->scaleX(), scaleX);
  EXPECT_EQ(p.pauseButton->scaleX(), scaleX);

  // Timers, actions and the clock stand still; the back key does nothing.
  const float timeLeft = p.timeLeft;
  const float patience = p.patienceBar[0]->percentage();
  const engine::Vec2 walking = p.customer[1]->position();
  run.run("wait 10\nkey back\n");
  EXPECT_EQ(p.timeLeft, timeLeft);
  EXPECT_EQ(p.patienceBar[0]->percentage(), patience);
  EXPECT_EQ(p.customer[1]->position(), walking);
  EXPECT_EQ(&run.play(), &p);

  // Resume: everything goes on, touches and the back key are back.
  run.runner().headlessAudio()->clearRequests();
  p.resumeButton->activate();
  EXPECT_FALSE(engine::Director::instance().isPaused());
  EXPECT_TRUE(p.touchSwitch());
  EXPECT_TRUE(p.backKeySwitch());
  for (engine::Node* n : pausePopup(p)) EXPECT_EQ(n->scaleX(), 0);
  EXPECT_EQ(run.runner().headlessAudio()->takeEffects(), std::vector<std::string>{"Button Tap.wav"});
  run.run("wait 1\n");
  EXPECT_EQ(p.timeLeft, timeLeft - 1);
  EXPECT_NE(p.customer[1]->position(), walking);
}

TEST(Pause, HomeLeavesForTheLevelSelectAndRemembersTheLevel) {
  PlayRun run;
  run.openLevel(3);
  PlayArea& p = run.play();
  run.run("wait 6\n");
  p.pressPauseButton();
  run.run("wait 1\n");
  ASSERT_TRUE(engine::Director::instance().isPaused());
  p.homeButton->activate();
  EXPECT_FALSE(engine::Director::instance().isPaused());
  EXPECT_FALSE(p.touchSwitch());
  for (engine::Node* n : pausePopup(p)) EXPECT_EQ(n->scaleX(), 0);
  EXPECT_EQ(stored("currentLevel"), 3);
  run.run("wait 1.1\n");
  EXPECT_STREQ(run.runner().screen()->screenName(), "LevelScene");
}

TEST(Pause, RestartFromThePopupResumesAndStartsAgain) {
  PlayRun run;
  run.openLevel(2);
  PlayArea* first = &run.play();
  run.run("wait 6\n");
  first->pressPauseButton();
  run.run("wait 1\n");
  first->restartButton->activate();
  EXPECT_FALSE(engine::Director::instance().isPaused());
  run.run("wait 1.1\n");
  EXPECT_NE(&run.play(), first);
  EXPECT_EQ(run.play().timeLeft, 90);
}

// Mended: pressed in the level's last second, the popup would open after the
// clock ran out, pause over the pending result and let touches back in on
// resume. It does not open; touches stay off; the result comes on time.
TEST(Pause, PressedInTheLastSecondTheLevelStillEnds) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  run.run("wait 83.5\n");
  ASSERT_EQ(p.timeLeft, 1);
  p.pressPauseButton();
  run.run("wait 1\n");
  EXPECT_EQ(p.timeLeft, 0);
  EXPECT_FALSE(engine::Director::instance().isPaused());
  for (engine::Node* n : pausePopup(p)) EXPECT_EQ(n->scaleX(), 0);
  EXPECT_FALSE(p.touchSwitch());
  run.run("wait 1.5\n");
  ASSERT_NE(p.resultPanel, nullptr);
  EXPECT_FALSE(p.touchSwitch());
  EXPECT_FALSE(p.backKeySwitch());
}


// Mended: coming back from the background would resume the engine under the
// pause popup, so the clock and the customers ran on while every touch and
// the back key were off. The level stays paused until the resume button;
// away from the popup, coming back still lets the level go on.
TEST(Pause, PopupStillHoldsTheLevelAfterTheBackground) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  run.run("wait 8\n");
  p.pressPauseButton();
  run.run("wait 1\n");
  ASSERT_TRUE(engine::Director::instance().isPaused());
  const float timeLeft = p.timeLeft;
  const float patience = p.patienceBar[0]->percentage();

  run.run("background\nwait 3\nforeground\nwait 5\n");
  EXPECT_TRUE(engine::Director::instance().isPaused());
  EXPECT_EQ(p.timeLeft, timeLeft);
  EXPECT_EQ(p.patienceBar[0]->percentage(), patience);
  for (engine::Node* n : pausePopup(p)) EXPECT_EQ(n->scaleX(), scaleX);

  p.resumeButton->activate();
  run.run("wait 1\n");
  EXPECT_EQ(p.timeLeft, timeLeft - 1);

  // Told twice that it went away, it still comes back running.
  run.run("background\nwait 3\nbackground\nforeground\n");
  EXPECT_FALSE(engine::Director::instance().isPaused());
  run.run("wait 1\n");
  EXPECT_EQ(p.timeLeft, timeLeft - 2);
}
TEST(BackKey, LeavesAtOnceWithoutSaving) {
  PlayRun run;
  run.openLevel(5, "store int currentLevel 2\nstore int globleCoin 40\n");
  PlayArea& p = run.play();
  run.run("wait 30\n");
  p.levelCoins = 50;
  run.runner().headlessAudio()->clearRequests();
  run.run("key 7\n");
  EXPECT_EQ(&run.play(), &p) << "only the back key leaves";
  run.run("key back\n");
  EXPECT_STREQ(run.runner().screen()->screenName(), "LevelScene");
  EXPECT_FALSE(engine::Director::instance().isTransitioning());
  EXPECT_TRUE(run.runner().headlessAudio()->takeEffects().empty());
  EXPECT_EQ(stored("currentLevel"), 2);
  EXPECT_EQ(stored("globleCoin"), 40);
  EXPECT_EQ(stored("globleLevelScore_5"), 0);
}

// Kept as it stands: between the last tick and the result the back key still
// leaves, and the level's result is not saved.
TEST(BackKey, BeforeTheResultLeavesWithoutTheResult) {
  PlayRun run;
  run.openLevel(0, "store int globleCoin 40\n");
  PlayArea& p = run.play();
  run.run("wait 84\n");
  ASSERT_EQ(p.timeLeft, 0);
  p.levelCoins = 120;
  run.run("key back\nwait 3\n");
  EXPECT_STREQ(run.runner().screen()->screenName(), "LevelScene");
  EXPECT_EQ(stored("globleCoin"), 40);
}

TEST(BackKey, DoesNothingOnTheResultPopup) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  p.LevelCompleted(0);
  run.run("key back\nframes 1\n");
  EXPECT_EQ(&run.play(), &p);
}

TEST(Sounds, TapAndClick) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  run.runner().headlessAudio()->clearRequests();
  p.tapSound();
  p.clickedSound();
  const auto& requests = run.runner().headlessAudio()->requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].file, "tap.mp3");
  EXPECT_EQ(requests[1].file, "Button Tap.wav");
  for (const auto& r : requests) {
    EXPECT_EQ(r.kind, "effect");
    EXPECT_FALSE(r.loop);
    EXPECT_EQ(r.pitch, 1);
    EXPECT_EQ(r.pan, 0);
    EXPECT_EQ(r.gain, 1);
  }
}

}  // namespace
}  // namespace fryvale::testing
