// The fry machine's cycles, frame by frame: the patty and the sausage down
// the chute, when each is ready, the next one after one is used, and that
// machine food never burns.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

std::string machineKitchen(int hotdogSlots) {
  return "store bool globleFlagFryMachine true\nstore bool globleFlagTogal true\nstore int globleBeef 3\n"
         "store int globleSausage 2\nstore int globleHotdogLock " +
         std::to_string(hotdogSlots) + "\nstore int globleHotdogBurn 2\n";
}

class FryMachine : public ::testing::Test {
 public:
  void SetUp() override { run.openLevel(0, machineKitchen(1)); }
  void frames(int n) { run.frames(n); }
  PlayArea& p() { return run.play(); }
  PlayRun run;
};

// 5.2 s down the chute (312 frames) while the pictures change every 1.3 s
// (78 frames): stage 1 twice, then 3, 4 and 5.
TEST_F(FryMachine, PattyCooksDownTheChuteAndIsReadyAtFivePointTwo) {
  frames(1);
  EXPECT_NEAR(p().machineBeef->scaleX(), (0.6f + 0.4f / 312) * scaleX, 1e-5);
  const struct {
    int frame;
    const char* picture;
  } stages[] = {{155, "beef_3_1.png"}, {156, "beef_3_3.png"}, {233, "beef_3_3.png"},
                {234, "beef_3_4.png"}, {311, "beef_3_4.png"}, {312, "beef_3_5.png"}};
  int at = 1;
  for (const auto& s : stages) {
    frames(s.frame - at);
    at = s.frame;
    EXPECT_EQ(p().machineBeef->pictureName(), s.picture) << "frame " << s.frame;
    EXPECT_EQ(p().machinePattyReady(), s.frame == 312) << "frame " << s.frame;
  }
  EXPECT_EQ(p().machineBeef->position(), p().machineBeefOut);
  EXPECT_EQ(p().machineBeef->scaleY(), scaleY);
}

TEST_F(FryMachine, SausageIsReadyAtTheOutPointAtFourFifths) {
  frames(311);
  EXPECT_FALSE(p().machineSausageReady());
  EXPECT_EQ(p().machineSausage->pictureName(), "sausage_2_4.png");
  frames(1);
  EXPECT_TRUE(p().machineSausageReady());
  EXPECT_EQ(p().machineSausage->position(), p().machineSausageOut);
  EXPECT_FLOAT_EQ(p().machineSausage->scaleX(), 0.8f * scaleX);
  EXPECT_EQ(p().machineSausage->pictureName(), "sausage_2_4.png");
  EXPECT_EQ(p().machineSausage->numberOfRunningActions(), 0);
}

// Its moving parts: 0.3 s, then two pictures of 0.4 s seven times: 5.9 s.
TEST_F(FryMachine, MachinePartsRunFivePointNineSeconds) {
  frames(18);
  EXPECT_EQ(p().fryMachineBeef->pictureName(), "machine_ani_beef_1.png");
  frames(24);
  EXPECT_EQ(p().fryMachineBeef->pictureName(), "machine_ani_beef_2.png");
  EXPECT_EQ(p().fryMachineSausage->pictureName(), "machine_ani_sausage_2.png");
  frames(353 - 42);
  EXPECT_EQ(p().fryMachineBeef->numberOfRunningActions(), 1);
  frames(1);
  EXPECT_EQ(p().fryMachineBeef->numberOfRunningActions(), 0);
  EXPECT_EQ(p().fryMachineSausage->numberOfRunningActions(), 0);
}

// A used item vanishes and the next one starts at once; one put back waits
// at the out point, still ready.
TEST_F(FryMachine, NextItemStartsAsSoonAsOneIsUsed) {
  frames(400);
  run.sounds();
  p().takeMachinePatty();
  EXPECT_EQ(p().machineBeef->localZOrder(), 100);
  p().machineBeef->setPosition(run.design(400, 300));
  p().returnMachinePatty();
  EXPECT_EQ(p().machineBeef->localZOrder(), 5);
  EXPECT_TRUE(p().machinePattyReady());

  p().takeMachinePatty();
  p().useMachinePatty();
  EXPECT_EQ(p().machineBeef->scaleX(), 0);
  EXPECT_EQ(p().machineBeef->localZOrder(), 5);
  EXPECT_EQ(run.sounds(), std::vector<std::string>{"fry.mp3"});
  frames(1);
  EXPECT_EQ(p().machineBeef->pictureName(), "beef_3_1.png");
  EXPECT_FALSE(p().machinePattyReady());
  frames(310);
  EXPECT_FALSE(p().machinePattyReady());
  frames(1);
  EXPECT_TRUE(p().machinePattyReady());
  // The sausage went on untouched.
  EXPECT_TRUE(p().machineSausageReady());
}

TEST_F(FryMachine, SausageShownFullWhileHeldAndBackAtFourFifths) {
  frames(320);
  run.sounds();
  p().takeMachineSausage();
  EXPECT_EQ(p().machineSausage->scaleX(), scaleX);
  EXPECT_EQ(p().machineSausage->localZOrder(), 100);
  p().returnMachineSausage();
  EXPECT_EQ(p().machineSausage->position(), p().machineSausageOut);
  EXPECT_FLOAT_EQ(p().machineSausage->scaleX(), 0.8f * scaleX);
  EXPECT_TRUE(p().machineSausageReady());
  p().takeMachineSausage();
  p().useMachineSausage();
  EXPECT_EQ(run.sounds(), std::vector<std::string>{"sausage.mp3"});
  frames(312);
  EXPECT_TRUE(p().machineSausageReady());
}

// However long it waits, machine food stays cooked and no burn timer runs.
TEST_F(FryMachine, MachineFoodNeverBurns) {
  frames(60 * 60);
  EXPECT_EQ(p().machineBeef->pictureName(), "beef_3_5.png");
  EXPECT_EQ(p().machineSausage->pictureName(), "sausage_2_4.png");
  EXPECT_TRUE(p().machinePattyReady());
  EXPECT_FALSE(p().isScheduled(&PlayArea::funBurnBeef1));
  EXPECT_FALSE(p().isScheduled(&PlayArea::funBurnSausage1));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p().beefOnPan[i]->opacity(), 0) << i;
}

TEST_F(FryMachine, PauseAndBackgroundFreezeTheChute) {
  frames(100);
  engine::Director::instance().pause();
  frames(600);
  EXPECT_EQ(p().machineBeef->pictureName(), "beef_3_1.png");
  engine::Director::instance().resume();
  frames(100);
  run.run("background\nwait 10\nforeground\n");
  frames(111);
  EXPECT_FALSE(p().machinePattyReady());
  frames(1);
  EXPECT_TRUE(p().machinePattyReady());
}

// Without hot-dog slots at set-up there is no sausage cycle at all.
TEST(FryMachineWithoutHotdogs, OnlyThePattyCycleRuns) {
  PlayRun run;
  run.openLevel(0, machineKitchen(0));
  PlayArea& p = run.play();
  run.run("frames 400\n");
  EXPECT_TRUE(p.machinePattyReady());
  EXPECT_TRUE(isParked(p.machineSausage));
  EXPECT_EQ(p.fryMachineSausage->pictureName(), "machine_ani_sausage_1.png");
  EXPECT_EQ(p.machineSausageAction, nullptr);
}

}  // namespace
}  // namespace fryvale::testing
