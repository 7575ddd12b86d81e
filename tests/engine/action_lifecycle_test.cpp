// When actions start, count as running, stop and die: runAction changes
// nothing until the next step, stopped or orphaned actions never call back,
// and only nodes of the running scene advance.
#include <gtest/gtest.h>

#include <memory>

#include "engine/action.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// Nodes are driven through counted frames: a test starts actions on a node, takes steps, then
// reads position, scale, the running count or a flag that a callback sets. addNode supplies a
// plain child of the fixture's running scene, and Probe stands in where destruction or timer ticks
// must be seen. Expected numbers rest on the default frame of 1/60 s, so a move of 60 units in one
// second covers one unit a step. A raw node pointer is good only while the node lives, so the
// removal tests look at flags or kept references afterwards.
class ActionLife : public EngineTest {
 protected:
  engine::Node* addNode() {
    auto* n = engine::Node::create();
    scene->addChild(n);
    return n;
  }
};

TEST_F(ActionLife, RunActionChangesNothingUntilTheNextStep) {
  engine::Node* node = addNode();
  node->setPosition(1, 2);
  node->setScale(1);
  bool called = false;
  // Even a move of zero duration, with nothing to wait for, must leave the node at (1, 2) until
  // step() runs.
  node->runAction(engine::MoveTo::create(0, Vec2(50, 60)));
  node->runAction(engine::ScaleTo::create(0.5f, 3));
  node->runAction(engine::Hide::create());
  node->runAction(engine::CallFunc::create([&] { called = true; }));
  EXPECT_EQ(node->position(), Vec2(1, 2));
  EXPECT_EQ(node->scaleX(), 1.0f);
  EXPECT_TRUE(node->isVisible());
  EXPECT_FALSE(called);
  // The count follows runAction, not the first step: four actions are counted though none has
  // advanced.
  EXPECT_EQ(node->numberOfRunningActions(), 4);

  step();
  // Zero-duration actions complete in their first step.
  EXPECT_EQ(node->position(), Vec2(50, 60));
  EXPECT_FALSE(node->isVisible());
  EXPECT_TRUE(called);
  // The scale goes from 1 to 3 over 30 frames, so one frame brings it to about 1 + 2/30 = 1.07.
  // This is the one action still counted below.
  EXPECT_GT(node->scaleX(), 1.0f);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
}

TEST_F(ActionLife, FirstStepAdvancesByThatStepsTime) {
  engine::Node* node = addNode();
  node->setPosition(0, 0);
  node->runAction(engine::MoveBy::create(1, Vec2(60, 0)));
  step();
  // 60 units a second for 1/60 s gives 1. A first step that only started the action would leave 0.
  EXPECT_NEAR(node->positionX(), 1, 1e-4f);
}

TEST_F(ActionLife, RunningCountFollowsEveryStartedAction) {
  engine::Node* node = addNode();
  node->runAction(engine::DelayTime::create(0.5f));
  // A sequence counts as one running action, whatever it holds, so the total below is three and
  // not four.
  node->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([] {})));
  node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
  EXPECT_EQ(node->numberOfRunningActions(), 3);
  // 30 frames are 0.5 s: the lone delay ends while the sequence has half a second left.
  steps(30);
  EXPECT_EQ(node->numberOfRunningActions(), 2);
  // At 1 s the sequence ends in the same step as its delay, because the callback takes no time.
  // The endless rotation stays until it is stopped.
  steps(30);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  node->stopAllActions();
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionLife, StopAllEndsActionsWhereTheyStand) {
  engine::Node* node = addNode();
  node->setPosition(0, 0);
  bool called = false;
  node->runAction(engine::Sequence::create(engine::MoveBy::create(1, Vec2(60, 0)),
                                           engine::CallFunc::create([&] { called = true; })));
  steps(30);
  float x = node->positionX();
  node->stopAllActions();
  // Two seconds are more than the move needed, so a sequence that survived the stop would have
  // called back by now. The exact comparison with x also rules out a jump to the end or back to
  // the start.
  steps(120);
  EXPECT_EQ(node->positionX(), x);
  EXPECT_FALSE(called);
}

TEST_F(ActionLife, StopActionEndsOnlyThatOne) {
  engine::Node* node = addNode();
  node->setPosition(0, 0);
  // runAction returns the action it was given, which serves as the handle for stopAction. The
  // pointer is still good at frame 30 because the move lasts 60.
  engine::Action* move = node->runAction(engine::MoveBy::create(1, Vec2(60, 0)));
  node->runAction(engine::ScaleTo::create(1, 2));
  steps(30);
  node->stopAction(move);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  // The scale uses its remaining half second while the move stays at 60 x 0.5 = 30.
  stepUntilIdle(node);
  EXPECT_EQ(node->scaleX(), 2.0f);
  EXPECT_NEAR(node->positionX(), 30, 0.01f);
}

TEST_F(ActionLife, AnActionRefKeepsAnActionValidAfterItEnds) {
  engine::Node* node = addNode();
  // Without this reference the reads after the fade would touch an action the engine has already
  // let go. The fade takes six frames, so ten are enough to end it.
  engine::ActionRef<engine::Action> fade = engine::keep(node->runAction(engine::FadeOut::create(0.1f)));
  EXPECT_FALSE(fade->isDone());
  steps(10);
  EXPECT_TRUE(fade->isDone());
  EXPECT_FALSE(fade->isRunning());
  EXPECT_EQ(fade->target(), node);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionLife, EndedActionsAreLetGoUnlessKept) {
  // A weak pointer shows whether the engine still holds an action.
  engine::Node* node = addNode();
  // The reference made by keep is a temporary that ends with this statement, so the weak pointer
  // alone does not hold the action.
  std::weak_ptr<engine::Action> ran = engine::keep(node->runAction(engine::MoveBy::create(0.1f, Vec2(10, 0))));
  engine::ActionRef<engine::Animate> kept = engine::keep(engine::Animate::create(engine::Animation::create({"a.png"}, 0.1f)));
  std::weak_ptr<engine::Action> outer = engine::keep(node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), kept.get())));
  std::weak_ptr<engine::Action> neverRun = engine::keep(engine::DelayTime::create(1));
  std::weak_ptr<engine::Action> stopped = engine::keep(node->runAction(engine::DelayTime::create(5)));
  EXPECT_FALSE(ran.expired());
  step();
  EXPECT_TRUE(neverRun.expired()) << "an action never run goes at the end of the step";
  // lock() makes a strong reference that lasts until the end of this statement. The action
  // therefore outlives the stopAction call itself, and the check on the next line sees it gone.
  node->stopAction(stopped.lock().get());
  EXPECT_TRUE(stopped.expired()) << "a stopped action goes at once";
  stepUntilIdle(node);
  EXPECT_TRUE(ran.expired());
  EXPECT_TRUE(outer.expired());
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->isDone()) << "a kept child outlives the sequence that ran it";
  EXPECT_EQ(d.actionManager().size(), 0u);
}

TEST_F(ActionLife, AKeptActionOutlivesItsNode) {
  engine::Node* node = addNode();
  engine::ActionRef<engine::Action> move = engine::keep(node->runAction(engine::MoveBy::create(1, Vec2(10, 0))));
  step();
  node->removeFromParent();
  step();  // the node is gone
  EXPECT_FALSE(move->isRunning());
  // One frame of sixty had been taken when the node went, so the action has stopped without being
  // complete.
  EXPECT_FALSE(move->isDone());
}

TEST_F(ActionLife, ActionsDieWithTheirNode) {
  bool called = false;
  bool destroyed = false;
  Probe* probe = Probe::create();
  // The destructor writes through this pointer, so the flag must outlive the probe.
  probe->destroyed = &destroyed;
  scene->addChild(probe);
  probe->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                            engine::CallFunc::create([&] { called = true; })));
  step();
  probe->removeFromParent();
  // The delay needed six frames and had one, so 30 more would have reached the callback.
  steps(30);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(called);
}

TEST_F(ActionLife, StoppingAllFromACallbackIsSafe) {
  engine::Node* node = addNode();
  int calls = 0;
  node->runAction(engine::Sequence::create(engine::CallFunc::create([&] {
                                             ++calls;
                                             // This stops the sequence that is running the
                                             // callback as well as the move beside it. The second
                                             // callback, due at the same instant, must not follow,
                                             // so calls stays at 1.
                                             node->stopAllActions();
                                           }),
                                           engine::CallFunc::create([&] { ++calls; })));
  node->runAction(engine::MoveBy::create(1, Vec2(1, 0)));
  steps(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionLife, RemovingTheNodeFromItsOwnCallbackIsSafe) {
  bool destroyed = false;
  Probe* probe = Probe::create();
  probe->destroyed = &destroyed;
  scene->addChild(probe);
  // The move is still to come when the node is removed, so the sequence loses its target halfway
  // through.
  probe->runAction(engine::Sequence::create(engine::CallFunc::create([probe] { probe->removeFromParent(); }),
                                            engine::MoveBy::create(1, Vec2(1, 0))));
  steps(3);
  EXPECT_TRUE(destroyed);
}

TEST_F(ActionLife, HiddenNodesKeepMoving) {
  engine::Node* node = addNode();
  node->setVisible(false);
  node->setPosition(0, 0);
  node->runAction(engine::MoveTo::create(0.5f, Vec2(9, 9)));
  stepUntilIdle(node);
  EXPECT_EQ(node->position(), Vec2(9, 9));
}

TEST_F(ActionLife, NodesOutsideTheRunningSceneDoNotAdvance) {
  // A node held aside (not in any scene) with an action and a timer.
  Probe* probe = Probe::create();
  // Probe::create put the node in the director's pool, so it is adopted before the unique_ptr
  // takes over its lifetime.
  d.adoptNode(probe);
  std::unique_ptr<engine::Node> holder(probe);
  probe->setPosition(0, 0);
  probe->runAction(engine::MoveBy::create(1, Vec2(60, 0)));
  probe->schedule(&Probe::tick, 0.5f, engine::kRepeatForever, 0);
  EXPECT_FALSE(probe->isRunning());
  steps(120);
  EXPECT_EQ(probe->positionX(), 0.0f);
  EXPECT_TRUE(probe->ticks.empty());
  EXPECT_EQ(probe->numberOfRunningActions(), 1);

  // Once in the running scene they start from where they were.
  scene->addChild(holder.release());
  // release() gave up the unique_ptr's ownership as the node joined the tree, which leaves it with
  // a single owner.
  EXPECT_TRUE(probe->isRunning());
  steps(30);
  EXPECT_NEAR(probe->positionX(), 30, 0.01f);
  // The 120 steps outside the scene count for the fixture but not for the timer: 0.5 s is 30
  // steps, so the first tick falls in step 120 + 30 = 150.
  EXPECT_EQ(probe->ticks, std::vector<int>{150});
}

TEST_F(ActionLife, ANewSceneDoesNotAdvanceBeforeItRuns) {
  // A scene set up during a step: its timers and actions wait for it to run.
  Probe* next = nullptr;
  engine::Node* carrier = addNode();
  carrier->runAction(engine::CallFunc::create([&] {
    engine::Scene* s = engine::Scene::create();
    next = Probe::create();
    s->addChild(next);
    next->setPosition(0, 0);
    next->runAction(engine::MoveBy::create(1, Vec2(60, 0)));
    next->scheduleOnce(&Probe::tick, 0);
    d.replaceScene(s);
  }));
  step();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(d.runningScene(), next->parent());
  // The scene became the running one within the step that created it, yet its move must not
  // receive that step's time.
  EXPECT_EQ(next->positionX(), 0.0f);
  EXPECT_TRUE(next->ticks.empty());
  step();
  EXPECT_NEAR(next->positionX(), 1, 1e-4f);
  // A delay of zero fires in the first step the scene runs, which is the second one overall.
  EXPECT_EQ(next->ticks, std::vector<int>{2});
}

}  // namespace
}  // namespace engine_test
