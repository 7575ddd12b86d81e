// The desktop's pause keys in a level: the pause key (P, and Escape there)
// presses the pause button and, with the popup open, the resume button; the
// back key keeps leaving without saving; Escape is the back key on every
// other screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/events.h"
#include "engine/headless/headless_audio.h"
#include "engine/save_store.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

constexpr const char* kPauseKey = "key 80\n";

// A paused engine alone does not prove that the panel is up, and a hidden panel has scale 0. The
// bare scaleX is the global standard scale, not PlayRun's method.
bool popupOpen(PlayArea& p) { return engine::Director::instance().isPaused() && p.pausePanel->scaleX() == scaleX; }

TEST(PauseKeys, PauseKeyPausesAndAgainResumes) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  run.run("wait 8\n");
  // Read before the press because the clock runs on until the popup opens. From a reading of N,
  // the second between press and popup leaves N - 1, the five paused seconds take nothing, and the
  // second after resuming leaves N - 2.
  const float timeLeft = p.timeLeft;
  run.runner().headlessAudio()->clearRequests();
  run.run(kPauseKey);
  EXPECT_FALSE(p.touchSwitch()) << "as a press of the pause button: touches stop at once";
  EXPECT_EQ(run.sounds(), std::vector<std::string>{"Button Tap.wav"});
  run.run("wait 1\n");
  ASSERT_TRUE(popupOpen(p)) << "the popup a second later";
  run.run("wait 5\n");
  EXPECT_EQ(p.timeLeft, timeLeft - 1) << "frozen while it shows";

  run.run(kPauseKey);
  EXPECT_FALSE(engine::Director::instance().isPaused());
  EXPECT_EQ(p.pausePanel->scaleX(), 0);
  EXPECT_TRUE(p.touchSwitch());
  EXPECT_TRUE(p.backKeySwitch());
  EXPECT_EQ(run.sounds(), std::vector<std::string>{"Button Tap.wav"});
  run.run("wait 1\n");
  EXPECT_EQ(p.timeLeft, timeLeft - 2) << "the clock runs again";
}

TEST(PauseKeys, NothingWhileTheKitchenTakesNoTouches) {
  struct Moment {
    const char* what;
    const char* before;
  };
  // The what text also steers the loop: an entry containing "press" gets a button press first and
  // skips the final wait. Level 0 runs out of time at 85 s and its result follows 2 s later, so 88
  // s lands on it.
  const Moment moments[] = {
      {"the level-start popup", "wait 2\n"},
      {"the second between a press and the popup", "wait 8\n" /* then a press */},
      {"the result", "wait 88\n"},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    PlayRun run;
    run.openLevel(0);
    PlayArea& p = run.play();
    run.run(m.before);
    if (std::string(m.what).find("press") != std::string::npos) p.pressPauseButton();
    // Drops the sounds so far, including the tap of the press above, so the next check hears the
    // key alone.
    run.sounds();
    run.run(kPauseKey);
    EXPECT_TRUE(run.sounds().empty());
    EXPECT_EQ(&run.play(), &p);
    // The press case is left out because its own popup pauses the engine a second after the press.
    // For the others, 1.5 s outlasts that delay, so a popup started by the key would show.
    if (std::string(m.what).find("press") == std::string::npos) {
      run.run("wait 1.5\n");
      EXPECT_FALSE(engine::Director::instance().isPaused());
    }
  }
}

TEST(PauseKeys, BackKeyStillLeavesAtOnceWithoutSaving) {
  PlayRun run;
  // The stored 2 differs from the opened level 5, so a save on leaving would show.
  run.openLevel(5, "store int currentLevel 2\n");
  run.run("wait 30\n");
  run.run("key back\n");
  EXPECT_STREQ(run.runner().screen()->screenName(), "LevelScene");
  EXPECT_EQ(engine::Director::instance().store().getInt("currentLevel"), 2);
}

// What Escape is on each screen the runner can open.
TEST(PauseKeys, EscapeIsThePauseKeyOnlyInALevel) {
  const struct {
    const char* open;
    int code;
  } screens[] = {{"open MainScreen\n", engine::kKeyBack},
                 {"open LevelScene\n", engine::kKeyBack},
                 {"open KitchenUpgrade\n", engine::kKeyBack},
                 {"open PlayArea 0\n", engine::kKeyPause}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.open);
    PlayRun run;
    run.run(std::string("launch\n") + s.open);
    EXPECT_EQ(engine::escapeKeyCode(), s.code);
  }
}

}  // namespace
}  // namespace fryvale::testing
