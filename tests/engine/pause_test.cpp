// Pausing the engine freezes every timer and action but not input.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/events.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// Drives the director with fixed steps and checks what moves on while it is paused. Steps taken in
// the pause still raise the step count that Probe notes in ticks, so the expected numbers include
// them. Timers and actions go on with the time they had left, and pause is a flag, not a count.
class Pause : public EngineTest {};

TEST_F(Pause, FreezesTimersAndActionsWhileTouchesGetThrough) {
  engine::Layer* layer = makeOpenLayer();
  scene->addChild(layer);
  Probe* p = Probe::create();
  layer->addChild(p);
  p->setPosition(0, 0);
  p->runAction(engine::MoveBy::create(1, Vec2(60, 0)));
  p->schedule(&Probe::tick, 1.0f, engine::kRepeatForever, 1.0f);
  int began = 0, ended = 0;
  auto listener = engine::TouchListener::make();
  listener->onTouchBegan = [&](engine::Touch*) { return ++began > 0; };
  listener->onTouchEnded = [&](engine::Touch*) { ++ended; };
  d.eventDispatcher().addListener(std::move(listener), layer);

  steps(30);
  d.pause();
  EXPECT_TRUE(d.isPaused());
  float x = p->positionX();
  steps(600);
  EXPECT_EQ(p->positionX(), x);
  EXPECT_TRUE(p->ticks.empty());
  EXPECT_EQ(p->numberOfRunningActions(), 1);

  d.touchBegan(1, Vec2(100, 100));
  d.touchEnded(1, Vec2(100, 100));
  d.queueTouchBegan(2, Vec2(100, 100));
  d.queueTouchEnded(2, Vec2(100, 100));
  step();
  EXPECT_EQ(began, 2);
  EXPECT_EQ(ended, 2);

  d.resume();
  EXPECT_FALSE(d.isPaused());
  steps(30);
  EXPECT_NEAR(p->positionX(), 60, 1e-3f);
  // 30 steps before the pause, 601 in it (600 and the one that delivers the queued touches), then
  // 30 more: the timer has run its own 60 steps at step 661.
  EXPECT_EQ(p->ticks, std::vector<int>{631 + 30});
}

TEST_F(Pause, ResumeWhenNotPausedDoesNothing) {
  Probe* p = Probe::create();
  scene->addChild(p);
  p->schedule(&Probe::tick, 1.0f, engine::kRepeatForever, 5.0f);
  steps(150);
  d.resume();
  d.resume();
  EXPECT_FALSE(d.isPaused());
  steps(150);
  EXPECT_EQ(p->ticks, std::vector<int>{300});
}

TEST_F(Pause, PauseTwiceThenResumeOnce) {
  Probe* p = Probe::create();
  scene->addChild(p);
  p->schedule(&Probe::tick, 1.0f, engine::kRepeatForever, 0);
  d.pause();
  d.pause();
  // 120 paused steps and 60 running ones put the first run at 180; a pause that had to be undone
  // twice would leave ticks empty.
  steps(120);
  d.resume();
  EXPECT_FALSE(d.isPaused());
  steps(60);
  EXPECT_EQ(p->ticks, std::vector<int>{180});
}

}  // namespace
}  // namespace engine_test
