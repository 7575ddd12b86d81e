// Actions used in ways that are easy to get wrong: one of two moves stopped
// half way, a pointer put twice into composites, long sequences of float
// durations, composites nested in composites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/contract.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

class ActionEdges : public EngineTest {
 protected:
  engine::Node* addNode() {
    auto* n = engine::Node::create();
    scene->addChild(n);
    return n;
  }
  // Holds the list by reference, so the list must outlive the run of the action.
  engine::CallFunc* noteStep(std::vector<int>& into) {
    return engine::CallFunc::create([&into] { into.push_back(currentStep()); });
  }
};

TEST_F(ActionEdges, StoppingOneOfTwoMovesKeepsWhereItGot) {
  engine::Node* node = addNode();
  node->setPosition(0, 0);
  engine::Action* walk = node->runAction(engine::MoveBy::create(1, Vec2(100, 0)));
  node->runAction(engine::JumpBy::create(2, Vec2(0, 0), 10, 2));
  // Half of the one-second walk of 100 gives 50. The hop has no displacement of its own and lasts
  // two seconds, so it is still running when the walk stops.
  steps(30);
  node->stopAction(walk);
  float x = node->positionX();
  EXPECT_NEAR(x, 50, 0.01f);
  stepUntilIdle(node);
  // The hop lands where the walk was stopped, not back at the start.
  EXPECT_NEAR(node->positionX(), x, 1e-3f);
  // The end of the hop takes back all of its lift, without touching the x that the walk had
  // reached.
  EXPECT_EQ(node->positionY(), 0.0f);
}

TEST_F(ActionEdges, StoppingTheHopLetsTheWalkLandOnItsSeat) {
  engine::Node* node = addNode();
  node->setPosition(-50, 20);
  node->runAction(engine::MoveTo::create(2, Vec2(300.3f, 20)));
  engine::Action* hop = node->runAction(engine::JumpBy::create(2, Vec2(0, 0), 10, 5));
  // Five hops in two seconds take 24 steps each, so step 21 stops the first one in the air. The
  // walk has an absolute target and must still end on it, without keeping the lift that was left.
  steps(21);
  node->stopAction(hop);
  stepUntilIdle(node);
  EXPECT_EQ(node->position(), Vec2(300.3f, 20));
}

TEST_F(ActionEdges, APointerPutTwiceIntoACompositeIsABrokenContractThatNeverCrashes) {
  engine::Node* node = addNode();
  int calls = 0;
  // Each pair tries another way of sharing one pointer: among the children of a sequence, of a
  // spawn, and between a sequence and a repeat, an endless repeat or an ease inside it.
  expectBrokenContract(
      [&] {
        auto* wait = engine::DelayTime::create(0.1f);
        auto* call = engine::CallFunc::create([&] { ++calls; });
        node->runAction(engine::Sequence::create(wait, call, wait, call));
        auto* move = engine::MoveBy::create(0.1f, Vec2(1, 0));
        node->runAction(engine::Spawn::create(move, move));
        auto* scale = engine::ScaleTo::create(0.1f, 2);
        node->runAction(engine::Sequence::create(scale, engine::Repeat::create(scale, 2)));
        auto* fade = engine::FadeOut::create(0.1f);
        node->runAction(engine::Sequence::create(fade, engine::RepeatForever::create(fade)));
        auto* turn = engine::RotateBy::create(0.1f, 10);
        node->runAction(engine::Sequence::create(turn, engine::EaseBounceInOut::create(turn)));
        // Building the composites is not enough; they are also run, since a shared child could do
        // its harm while stepping.
        steps(60);
      },
      "adopted twice", log);
  // Where a broken contract is fatal the body need not get as far as its steps, so the count only
  // means something in the other case.
  if (!engine::contractsAreFatal()) {
    EXPECT_GE(calls, 1);
  }
}

struct LongCase {
  const char* name;
  std::vector<float> delays;
  std::vector<int> expected;  // nominal steps of 1/60 at which each mark runs
};

TEST_F(ActionEdges, LongSequencesMarkTheirNominalSteps) {
  // Every expected step is the sum of the delays so far times 60: 6.5 s gives 390, 12 s gives 720,
  // 15 s gives 900. Values such as 12.3f are not exact in binary, and their errors must not push a
  // mark into a neighbouring step.
  const LongCase cases[] = {
      {"burn steps", {6.5f, 5.5f, 3.0f}, {390, 720, 900}},
      {"level clock", {80.0f, 2.0f, 1.5f}, {4800, 4920, 5010}},
      {"tenths", {12.3f, 6.7f, 0.7f, 20.1f}, {738, 1140, 1182, 2388}},
  };
  for (const LongCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The callbacks write into this list, which is why the sequence is run to its end before the
    // list goes out of scope.
    std::vector<int> marks;
    std::vector<engine::Action*> children;
    for (float delay : c.delays) {
      children.push_back(engine::DelayTime::create(delay));
      children.push_back(noteStep(marks));
    }
    engine::Node* node = addNode();
    int first = currentStep();
    node->runAction(engine::Sequence::create(children));
    stepUntilIdle(node);
    // Earlier cases have moved the step counter on, so the marks are made relative to the start of
    // this one.
    for (int& m : marks) m -= first;
    EXPECT_EQ(marks, c.expected);
  }
}

TEST_F(ActionEdges, RepeatedShortRoundsKeepTheirRhythm) {
  engine::Node* node = addNode();
  std::vector<int> marks;
  // As a float 0.1 is slightly more than six sixtieths. If that excess counted, or were added up
  // over the rounds, marks would come a step late; the hundredth must still fall on step 600.
  node->runAction(engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(0.1f), noteStep(marks)), 100));
  stepUntilIdle(node);
  std::vector<int> expected;
  for (int i = 1; i <= 100; ++i) expected.push_back(6 * i);
  EXPECT_EQ(marks, expected);
}

// The short branch marks step 6 without waiting for the long one, which ends at 0.7 s, step 42.
TEST_F(ActionEdges, ShorterChildOfASpawnEndsOnItsOwnTime) {
  engine::Node* node = addNode();
  std::vector<int> marks;
  node->runAction(engine::Spawn::create(engine::Sequence::create(engine::DelayTime::create(0.1f), noteStep(marks)),
                                        engine::Sequence::create(engine::DelayTime::create(0.7f), noteStep(marks))));
  stepUntilIdle(node);
  EXPECT_EQ(marks, (std::vector<int>{6, 42}));
}

TEST_F(ActionEdges, SequencesNestInSequences) {
  engine::Node* node = addNode();
  node->setPosition(0, 0);
  std::vector<int> marks;
  // The inner sequence ends at 0.25 s, step 15, and the two rounds of 0.5 s at 45 and 75. The last
  // child is instant and shares step 75. The moves add up to 5 + 1 + 1 across and 1 + 1 up.
  node->runAction(engine::Sequence::create(
      engine::Sequence::create(engine::MoveBy::create(0.25f, Vec2(5, 0)), noteStep(marks)),
      engine::Repeat::create(engine::Sequence::create(engine::MoveBy::create(0.5f, Vec2(1, 1)), noteStep(marks)), 2),
      noteStep(marks)));
  stepUntilIdle(node);
  EXPECT_EQ(marks, (std::vector<int>{15, 45, 75, 75}));
  EXPECT_EQ(node->position(), Vec2(7, 2));
}

TEST_F(ActionEdges, AnEndedActionKeptByARefMayBeRunAgainOnItsNode) {
  engine::Node* node = addNode();
  node->setPosition(0, 0);
  // The reference keeps the action for a second run after the node has finished with it. As a
  // relative move it starts again from 10 and ends at 20.
  engine::ActionRef<engine::Action> step10 = engine::keep(node->runAction(engine::MoveBy::create(0.1f, Vec2(10, 0))));
  stepUntilIdle(node);
  node->runAction(step10.get());
  stepUntilIdle(node);
  EXPECT_EQ(node->positionX(), 20.0f);
  // But not on another node.
  engine::Node* other = addNode();
  expectBrokenContract([&] { other->runAction(step10.get()); }, "belongs to another node or action", log);
  // The refused action must not have been attached to the other node.
  EXPECT_EQ(other->numberOfRunningActions(), 0);
}

TEST_F(ActionEdges, ABigStepRunsEverythingItPassesOver) {
  engine::Node* node = addNode();
  std::vector<int> marks;
  node->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f), noteStep(marks),
                                           engine::DelayTime::create(0.5f), noteStep(marks)));
  // A single step of five seconds passes both delays, so both marks carry the same step number and
  // the sequence ends in it.
  step(5.0);
  EXPECT_EQ(marks, (std::vector<int>{1, 1}));
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

}  // namespace
}  // namespace engine_test
