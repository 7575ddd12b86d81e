// Replacing the running scene at once and through a fade: when the new scene
// starts, when the old one dies, what the veil does, and that no input gets
// through while the fade runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/events.h"
#include "engine/menu.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// Swaps the fixture's scene for another and follows both through the director. Called between
// steps, replaceScene acts right away; called from a timer or action, it waits until the step is
// over. With a duration, the new scene becomes the running one when the fade starts, while the old
// one is kept, stopped, as the outgoing scene, and sceneToDraw goes from old to new half way.
// Probes note their steps and their destruction, and the last fade step frees the old scene.
class SceneChange : public EngineTest {
 protected:
  // A scene whose probe reports its destruction.
  engine::Scene* makeScene(Probe** probe, bool* destroyed) {
    engine::Scene* s = engine::Scene::create();
    Probe* p = Probe::create();
    p->destroyed = destroyed;
    s->addChild(p);
    if (probe) *probe = p;
    return s;
  }
};

TEST_F(SceneChange, AtOnceBetweenSteps) {
  bool oldGone = false;
  Probe* old = Probe::create();
  old->destroyed = &oldGone;
  scene->addChild(old);
  Probe* fresh = nullptr;
  engine::Scene* next = makeScene(&fresh, nullptr);
  d.replaceScene(next);
  step();
  EXPECT_EQ(d.runningScene(), next);
  EXPECT_FALSE(d.isTransitioning());
  EXPECT_TRUE(oldGone);
  EXPECT_TRUE(fresh->isRunning());
}

TEST_F(SceneChange, AskedForDuringAStepTakesEffectAtItsEnd) {
  bool oldGone = false;
  Probe* old = Probe::create();
  old->destroyed = &oldGone;
  scene->addChild(old);
  engine::Scene* next = nullptr;
  engine::Scene* seenRightAfter = nullptr;
  bool oldAliveForLaterTimer = false;
  old->onTick = [&](Probe&) {
    next = makeScene(nullptr, nullptr);
    d.replaceScene(next);
    seenRightAfter = d.runningScene();
  };
  int laterTimerStep = 0;
  old->onTickOther = [&](Probe&) {
    oldAliveForLaterTimer = !oldGone;
    laterTimerStep = currentStep();
  };
  old->scheduleOnce(&Probe::tick, 0.5f);
  // Same delay as tick, so both come due in step 30, the step whose end destroys their node.
  old->scheduleOnce(&Probe::tickOther, 0.5f);
  steps(30);
  EXPECT_EQ(seenRightAfter, scene) << "the change must wait for the end of the step";
  EXPECT_TRUE(oldAliveForLaterTimer) << "timers due in the same step still run on the old scene";
  EXPECT_EQ(laterTimerStep, 30);
  EXPECT_EQ(d.runningScene(), next);
  EXPECT_TRUE(oldGone);
}

TEST_F(SceneChange, ThroughAFadeTheNewSceneRunsFromTheStart) {
  bool oldGone = false;
  Probe* old = Probe::create();
  old->destroyed = &oldGone;
  scene->addChild(old);
  Probe* fresh = nullptr;
  engine::Scene* next = makeScene(&fresh, nullptr);
  fresh->setPosition(0, 0);
  fresh->runAction(engine::MoveBy::create(1, Vec2(60, 0)));
  fresh->schedule(&Probe::tick, 0.25f, engine::kRepeatForever, 0);

  d.replaceScene(next, 1.0f);
  std::vector<float> veil;
  std::vector<engine::Scene*> drawn;
  int taken = 0;
  // The cap turns a fade that never ends into a failed count below instead of a hanging test.
  while (taken < 200) {
    step();
    ++taken;
    // The step that ends the fade leaves before recording, so 60 steps give 59 samples, and sample
    // i belongs to step i + 1.
    if (!d.isTransitioning()) break;
    EXPECT_EQ(d.runningScene(), next);
    EXPECT_EQ(d.outgoingScene(), scene);
    EXPECT_FALSE(oldGone) << "step " << taken;
    veil.push_back(d.veilAlpha());
    drawn.push_back(d.sceneToDraw());
  }
  EXPECT_EQ(taken, 60) << "a 1 s fade lasts 60 steps";
  EXPECT_TRUE(oldGone);
  EXPECT_EQ(d.runningScene(), next);
  EXPECT_EQ(d.outgoingScene(), nullptr);
  EXPECT_EQ(d.veilAlpha(), 0.0f);
  EXPECT_EQ(d.sceneToDraw(), next);
  // The new scene advanced through the whole fade.
  EXPECT_EQ(fresh->positionX(), 60.0f);
  // 0.25 s is 15 steps, so a run at 15 means the timer counted from the fade's first step.
  EXPECT_EQ(fresh->ticks, (std::vector<int>{15, 30, 45, 60}));

  // The veil darkens over the old scene, then lifts over the new one.
  ASSERT_EQ(veil.size(), 59u);
  for (size_t i = 0; i + 1 < veil.size(); ++i) {
    // The top is at index 29 (step 30). Pairs starting at 28, 29 and 30 are not compared, which
    // leaves the turn a little play on either side.
    if (i + 1 < 29) {
      EXPECT_LT(veil[i], veil[i + 1]) << "rising at " << i;
    }
    if (i > 30) {
      EXPECT_GT(veil[i], veil[i + 1]) << "falling at " << i;
    }
  }
  EXPECT_NEAR(veil[29], 1.0f, 0.02f);  // half way (step 30)
  EXPECT_EQ(drawn.front(), scene);
  EXPECT_EQ(drawn[20], scene);
  EXPECT_EQ(drawn[40], next);
  EXPECT_EQ(drawn.back(), next);
}

TEST_F(SceneChange, ThroughAFadeTheOldSceneStopsAtTheStart) {
  Probe* old = Probe::create();
  scene->addChild(old);
  old->setPosition(0, 0);
  old->runAction(engine::MoveBy::create(2, Vec2(120, 0)));
  old->schedule(&Probe::tick, 0.25f, engine::kRepeatForever, 0);
  steps(30);
  ASSERT_EQ(old->ticks, (std::vector<int>{15, 30}));
  // 30 of the move's 120 steps are done here, so x is about 30 and would grow by one each step if
  // the action went on.
  float xAtFade = old->positionX();

  d.replaceScene(makeScene(nullptr, nullptr), 1.0f);
  // 29 of 60 steps stop just short of half way, where the drawn scene changes.
  steps(29);
  ASSERT_TRUE(d.isTransitioning());
  EXPECT_EQ(d.sceneToDraw(), scene) << "the old scene is still drawn";
  EXPECT_FALSE(old->isRunning());
  EXPECT_EQ(old->ticks, (std::vector<int>{15, 30})) << "no timer of the old scene fires under the veil";
  EXPECT_EQ(old->positionX(), xAtFade) << "its actions stand still";
}

TEST_F(SceneChange, NoInputReachesAnythingDuringAFade) {
  std::vector<std::string> heard;
  auto hear = [&](engine::Layer* layer, const std::string& who) {
    auto l = engine::TouchListener::make();
    l->onTouchBegan = [&heard, who](engine::Touch*) {
      heard.push_back(who + " began");
      return true;
    };
    l->onTouchEnded = [&heard, who](engine::Touch*) { heard.push_back(who + " ended"); };
    d.eventDispatcher().addListener(std::move(l), layer);
    auto k = engine::KeyListener::make();
    k->onKeyReleased = [&heard, who](int) { heard.push_back(who + " key"); };
    d.eventDispatcher().addListener(std::move(k), layer);
  };
  engine::Layer* oldLayer = makeOpenLayer();
  scene->addChild(oldLayer);
  hear(oldLayer, "old");
  d.touchBegan(9, Vec2(10, 10));  // a finger already down on the old scene
  // Drops the old layer's "old began" so that heard holds only what comes through during the fade.
  heard.clear();

  // The next screen, built and handed over at once as the game does.
  engine::Scene* next = engine::Scene::create();
  engine::Layer* newLayer = makeOpenLayer();
  next->addChild(newLayer);
  hear(newLayer, "new");
  int presses = 0;
  auto* item = engine::MenuItemImage::create("a.png", "a.png", [&](engine::Node*) { ++presses; }, "press");
  item->setPosition(500, 400);
  auto* menu = engine::Menu::create(item);
  menu->setPosition(0, 0);
  newLayer->addChild(menu, 10);
  d.replaceScene(next, 1.0f);
  steps(10);
  ASSERT_TRUE(d.isTransitioning());
  // The finger went down before the fade, yet its release must not reach the old layer either.
  d.touchEnded(9, Vec2(10, 10));
  d.touchBegan(1, Vec2(500, 400));
  d.touchEnded(1, Vec2(500, 400));
  d.keyReleased(engine::kKeyBack);
  d.queueTouchBegan(2, Vec2(10, 10));
  d.queueTouchEnded(2, Vec2(10, 10));
  d.queueKeyReleased(engine::kKeyBack);
  // Queued input is handed out by a step; these ten run while the fade goes on, and end 20 steps
  // into its 60.
  steps(10);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(presses, 0);

  // Past the end of the fade. Since heard below starts with the fresh touches, the queued ones
  // were dropped and not held back for later.
  steps(60);
  ASSERT_FALSE(d.isTransitioning());
  d.touchBegan(3, Vec2(500, 400));
  d.touchEnded(3, Vec2(500, 400));
  d.touchBegan(4, Vec2(10, 10));
  d.touchEnded(4, Vec2(10, 10));
  d.keyReleased(engine::kKeyBack);
  EXPECT_EQ(presses, 1);
  // Touch 3 pressed the menu item and is missing here: the menu, above the layer, kept it from the
  // layer's own listener.
  EXPECT_EQ(heard, (std::vector<std::string>{"new began", "new ended", "new key"}));
}

TEST_F(SceneChange, AFadeAskedForDuringAStepStartsAtItsEnd) {
  engine::Scene* next = nullptr;
  engine::Node* carrier = engine::Node::create();
  scene->addChild(carrier);
  carrier->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([&] {
                                                next = engine::Scene::create();
                                                d.replaceScene(next, 1.0f);
                                              })));
  // The delay of 0.5 s ends in step 30, so after 29 steps nothing has been asked for yet.
  steps(29);
  EXPECT_FALSE(d.isTransitioning());
  step();
  EXPECT_TRUE(d.isTransitioning());
  EXPECT_EQ(d.runningScene(), next);
  steps(60);
  EXPECT_FALSE(d.isTransitioning());
}

TEST_F(SceneChange, EndStopsTheApplication) {
  EXPECT_FALSE(d.hasEnded());
  d.end();
  step();
  EXPECT_TRUE(d.hasEnded());
}

}  // namespace
}  // namespace engine_test
