// Sequences, spawns and repeats: time spills from one child into the next,
// instant children run in the step that reaches them, and composites end at
// the sum (or the longest) of their children.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// The defaulted comparison lets whole lists of marks be compared at once, which checks names,
// steps, order and number together.
struct Mark {
  std::string name;
  int step;
  bool operator==(const Mark&) const = default;
};
// GoogleTest finds this through the namespace of Mark, so it has to stay beside the struct;
// failures then read like A@15.
void PrintTo(const Mark& m, std::ostream* os) { *os << m.name << "@" << m.step; }

class Composition : public EngineTest {
 protected:
  engine::Node* addNode() {
    auto* n = engine::Node::create();
    scene->addChild(n);
    return n;
  }
  // A call-function step that notes the step it ran in under its name.
  engine::CallFunc* mark(const std::string& name) {
    // The name is copied into the callback but the fixture is captured by pointer, so the action
    // must not run after the test has ended.
    return engine::CallFunc::create([this, name] { marks.push_back({name, currentStep()}); });
  }
  // Marks in the order they ran; a test that loops over cases has to clear them between rounds.
  std::vector<Mark> marks;
};

struct SpillCase {
  const char* name;
  double dt;
  int stepA, stepB, stepC;  // steps in which the sums 0.25, 0.35 and 0.65 s are reached
  float xAfterFirstStraddle;  // where the node stands after the step that crosses 0.25 s
  int straddleStep;
};

TEST_F(Composition, SequenceChildrenSpillTimeAndEndAtTheSum) {
  // At sixtieths the sums fall on whole steps: 0.25 s is step 15, 0.35 s step 21, 0.65 s step 39.
  // At tenths they fall inside steps and count for the step that passes them: 3, 4 and 7. After
  // step 3, at 0.3 s, the first move has given 25 and half of the second another 5, hence 30.
  const SpillCase cases[] = {
      {"sixtieths", 1.0 / 60, 15, 21, 39, 25.0f, 15},
      {"tenths", 0.1, 3, 4, 7, 30.0f, 3},  // 0.05 s of the second move already done
  };
  for (const SpillCase& c : cases) {
    SCOPED_TRACE(c.name);
    marks.clear();
    engine::Node* node = addNode();
    node->setPosition(0, 0);
    node->runAction(engine::Sequence::create(engine::MoveBy::create(0.25f, Vec2(25, 0)), mark("A"),
                                             engine::MoveBy::create(0.1f, Vec2(10, 0)), mark("B"),
                                             engine::MoveBy::create(0.3f, Vec2(30, 0)), mark("C")));
    // The step counter runs on from case to case, so the expected steps are counted from here.
    int first = currentStep();
    int taken = 0;
    // The limit of 1000 turns a sequence that never ends into a failed expectation instead of a
    // hang.
    while (node->numberOfRunningActions() > 0 && taken < 1000) {
      step(c.dt);
      ++taken;
      if (taken == c.straddleStep) {
        EXPECT_NEAR(node->positionX(), c.xAfterFirstStraddle, 1e-3f);
      }
    }
    std::vector<Mark> expected = {{"A", first + c.stepA}, {"B", first + c.stepB}, {"C", first + c.stepC}};
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(taken, c.stepC) << "the sequence should end in the step that reaches 0.65 s";
    // The moves add up to 25 + 10 + 30, and the comparison is exact because time spilled between
    // children must not leave a rounding error behind.
    EXPECT_EQ(node->positionX(), 65.0f);
  }
}

// The first delay of 0.1 s ends in step 6, where everything up to Hide runs at once. The second
// delay starts from there, so D comes at step 12.
TEST_F(Composition, InstantChildrenMetInOneStepAllRunInThatStep) {
  engine::Node* node = addNode();
  const Vec2 spot(77.5f, 12.25f);
  Vec2 seenByC;
  node->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.1f), mark("A"), mark("B"), engine::Place::create(spot),
      engine::CallFunc::create([&] {
        // Reading the position inside the callback proves the order within the step; looking at it
        // afterwards would not show whether the place came before C.
        seenByC = node->position();
        marks.push_back({"C", currentStep()});
      }),
      engine::Hide::create(), engine::DelayTime::create(0.1f), mark("D")));
  steps(20);
  EXPECT_EQ(marks, (std::vector<Mark>{{"A", 6}, {"B", 6}, {"C", 6}, {"D", 12}}));
  EXPECT_EQ(seenByC, spot) << "the place before C had not run when C ran";
  EXPECT_FALSE(node->isVisible());
}

// Instants take no time, yet they run as part of a step, so the marks carry step 1 and one step is
// enough to end the sequence.
TEST_F(Composition, SequenceOfInstantsRunsWhollyInTheFirstStep) {
  engine::Node* node = addNode();
  node->runAction(engine::Sequence::create(mark("A"), mark("B"), engine::Place::create(Vec2(5, 6)), mark("C")));
  step();
  EXPECT_EQ(marks, (std::vector<Mark>{{"A", 1}, {"B", 1}, {"C", 1}}));
  EXPECT_EQ(node->position(), Vec2(5, 6));
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Composition, SpawnLastsAsLongAsItsLongestChild) {
  engine::Node* node = addNode();
  node->setPosition(0, 0);
  node->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::MoveBy::create(0.5f, Vec2(10, 0)), engine::ScaleTo::create(1.5f, 3.0f)),
      mark("after")));
  // Step 30 ends the move, and one more shows that the spawn goes on without it: the action still
  // runs and its follower has not been called. The scale of 1.5 s ends in step 90, and so does the
  // mark.
  steps(31);
  EXPECT_EQ(node->positionX(), 10.0f);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  EXPECT_TRUE(marks.empty());
  stepUntilIdle(node);
  EXPECT_EQ(node->scaleX(), 3.0f);
  EXPECT_EQ(marks, (std::vector<Mark>{{"after", 90}}));
}

TEST_F(Composition, RepeatRunsItsActionTheGivenTimes) {
  engine::Node* node = addNode();
  node->setPosition(0, 0);
  int rounds = 0;
  node->runAction(engine::Repeat::create(
      engine::Sequence::create(engine::MoveBy::create(0.5f, Vec2(10, 0)),
                               engine::CallFunc::create([&] { ++rounds; })),
      3));
  // Sixty steps are one second, which is two rounds of 0.5 s. The third needs 30 more, and each
  // round moves on from where the last one ended, giving 10, 20 and 30.
  steps(60);
  EXPECT_EQ(rounds, 2);
  EXPECT_NEAR(node->positionX(), 20, 1e-3f);
  int more = stepUntilIdle(node);
  EXPECT_EQ(more, 30);
  EXPECT_EQ(rounds, 3);
  EXPECT_EQ(node->positionX(), 30.0f);
  // Another second without a further call shows that the repeat is really over.
  steps(60);
  EXPECT_EQ(rounds, 3);
}

TEST_F(Composition, RepeatOfAScaleComesBackEachRound) {
  engine::Node* node = addNode();
  node->setScale(1.25f);
  node->runAction(engine::Repeat::create(
      engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.25f)), 4));
  stepUntilIdle(node);
  EXPECT_EQ(node->scaleX(), 1.25f);
}

TEST_F(Composition, RepeatForeverNeverEnds) {
  engine::Node* node = addNode();
  int beats = 0;
  node->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([&] { ++beats; }))));
  auto* walker = addNode();
  walker->setPosition(0, 0);
  walker->runAction(engine::RepeatForever::create(engine::MoveBy::create(1, Vec2(10, 0))));
  // Ten seconds hold 20 beats of 0.5 s and take the walker ten rounds of 10 units. Its position is
  // compared loosely since it may be caught just beside the end of a round.
  steps(600);
  EXPECT_EQ(beats, 20);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  EXPECT_NEAR(walker->positionX(), 100, 0.01f);
  node->stopAllActions();
  steps(60);
  EXPECT_EQ(beats, 20);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

// A fade-in and then a loop for ever: the loop begins with the time the
// fade left over, the sequence never ends, and stopping it stops the loop.
TEST_F(Composition, SequenceEndingInALoopForEverNeverEnds) {
  engine::Node* node = addNode();
  node->setOpacity(0);
  node->runAction(engine::Sequence::create(
      engine::FadeIn::create(0.1f), mark("faded"),
      engine::RepeatForever::create(engine::Sequence::create(engine::DelayTime::create(0.25f), mark("beat")))));
  // The fade takes 0.1 s, six steps, so it is still short of full after five. Each beat then takes
  // 15 steps, which puts the first two at 21 and 36.
  steps(5);
  EXPECT_LT(node->opacity(), 255);
  steps(1);
  EXPECT_EQ(node->opacity(), 255);
  steps(600);
  ASSERT_GE(marks.size(), 3u);
  EXPECT_EQ(marks[0], (Mark{"faded", 6}));
  EXPECT_EQ(marks[1], (Mark{"beat", 21}));
  EXPECT_EQ(marks[2], (Mark{"beat", 36}));
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  const size_t seen = marks.size();
  // Sixty steps would have room for four more beats, so an unchanged count shows that the inner
  // loop stopped with its sequence.
  node->stopAllActions();
  steps(60);
  EXPECT_EQ(marks.size(), seen);
  EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(Composition, RepeatForeverOfAnInstantDoesNotHang) {
  engine::Node* node = addNode();
  // The body uses up no time, so a loop that tried to fill the step with rounds would never
  // return. How often it is called per step is left open; only that it runs, returns and stays
  // active is fixed.
  int calls = 0;
  node->runAction(engine::RepeatForever::create(engine::CallFunc::create([&] { ++calls; })));
  steps(3);
  EXPECT_GE(calls, 1);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
}

}  // namespace
}  // namespace engine_test
