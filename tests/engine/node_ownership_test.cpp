// Who frees a node and when: never-adopted nodes at the end of the step,
// removed nodes at the end of the step unless put back, and everything of a
// scene with the scene, even in the frame the nodes were made.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

class Ownership : public EngineTest {
 protected:
  Probe* probe(bool* destroyed) {
    Probe* p = Probe::create();
    p->destroyed = destroyed;
    return p;
  }
};

TEST_F(Ownership, NodesNeverAddedAreFreedAtTheEndOfTheStep) {
  bool gone = false;
  probe(&gone);
  EXPECT_FALSE(gone);
  step();
  EXPECT_TRUE(gone);
}

TEST_F(Ownership, RemovedNodesAreFreedAtTheEndOfTheStep) {
  bool gone = false;
  Probe* p = probe(&gone);
  scene->addChild(p);
  step();
  p->removeFromParent();
  EXPECT_FALSE(gone) << "still usable until the step ends";
  EXPECT_EQ(p->parent(), nullptr);
  step();
  EXPECT_TRUE(gone);
}

TEST_F(Ownership, ANodeMovedToAnotherParentLives) {
  engine::Node* left = engine::Node::create();
  engine::Node* right = engine::Node::create();
  scene->addChild(left);
  scene->addChild(right);
  bool gone = false;
  Probe* p = probe(&gone);
  left->addChild(p);
  step();
  p->removeFromParent();
  right->addChild(p);
  steps(2);
  EXPECT_FALSE(gone);
  EXPECT_EQ(p->parent(), right);
  EXPECT_TRUE(p->isRunning());
}

TEST_F(Ownership, ANodeMovedAndRemovedAgainInOneStepIsFreedOnce) {
  engine::Node* other = engine::Node::create();
  scene->addChild(other);
  bool gone = false;
  Probe* p = probe(&gone);
  scene->addChild(p);
  step();
  p->removeFromParent();
  other->addChild(p);
  p->removeFromParent();
  step();
  EXPECT_TRUE(gone);
}

TEST_F(Ownership, ANodeMovedIntoADyingSceneDiesWithIt) {
  bool gone = false;
  Probe* p = probe(&gone);
  scene->addChild(p);
  step();
  p->removeFromParent();
  engine::Node* holder = engine::Node::create();
  scene->addChild(holder);
  holder->addChild(p);
  d.replaceScene(engine::Scene::create());
  EXPECT_TRUE(gone);
  step();
}

TEST_F(Ownership, NodesAndActionsOfASceneReplacedInTheFrameTheyWereMade) {
  bool gone = false;
  Probe* p = probe(&gone);
  scene->addChild(p);
  p->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::CallFunc::create([] {})));
  p->schedule(&Probe::tick, 1.0f, engine::kRepeatForever, 0);
  d.replaceScene(engine::Scene::create());
  EXPECT_TRUE(gone);
  steps(2);
}

// An action that notes its own destruction.
class GoneAction : public engine::Action {
 public:
  static GoneAction* create(bool* gone) { return static_cast<GoneAction*>(pool(new GoneAction(gone))); }
  ~GoneAction() override { *gone_ = true; }
  double duration() const override { return 1; }
  const char* typeName() const override { return "GoneAction"; }
  void update(float) override {}

 private:
  explicit GoneAction(bool* gone) : gone_(gone) {}
  bool* gone_;
};

// Loose actions, and the ones nested in a composite that never ran, are
// freed at the end of the step, once; the sanitizer build also sees no leak.
TEST_F(Ownership, ActionsMadeButNeverRunAreFreed) {
  bool looseGone = false;
  bool nestedGone = false;
  GoneAction::create(&looseGone);
  engine::Sequence::create(engine::DelayTime::create(1), GoneAction::create(&nestedGone));
  EXPECT_FALSE(looseGone);
  EXPECT_FALSE(nestedGone);
  step();
  EXPECT_TRUE(looseGone);
  EXPECT_TRUE(nestedGone);
}

TEST_F(Ownership, ReplacingAPendingSceneFreesTheOneSkipped) {
  bool skippedGone = false;
  engine::Node* carrier = engine::Node::create();
  scene->addChild(carrier);
  engine::Scene* last = nullptr;
  carrier->runAction(engine::CallFunc::create([&] {
    engine::Scene* skipped = engine::Scene::create();
    skipped->addChild(probe(&skippedGone));
    d.replaceScene(skipped, 1.0f);
    last = engine::Scene::create();
    d.replaceScene(last);
  }));
  step();
  EXPECT_TRUE(skippedGone);
  EXPECT_EQ(d.runningScene(), last);
}

}  // namespace
}  // namespace engine_test
