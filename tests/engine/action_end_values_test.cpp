// Interval actions end bit for bit on their targets: the game compares
// scales, positions and opacities exactly once an action is over.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/action.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

class ActionEnd : public EngineTest {};

// Screen scales as a phone would give them (not exact binary fractions).
constexpr float kScaleX = 1280.0f / 1024.0f * 1.0666667f;
// This comes to 0.9375, while kScaleX is about 1.3333 and has to be rounded to a float.
constexpr float kScaleY = 720.0f / 768.0f;

// The axes are given apart because a case may change just one of them, as when an icon closes in x
// and keeps its height.
struct ScaleCase {
  const char* name;
  float duration;
  float fromX, fromY;
  float toX, toY;
};

TEST_F(ActionEnd, ScaleToEndsExactlyOnItsTarget) {
  // The durations include a third of a second, which is not exact in binary, and zero, where the
  // target has to be reached without any interval to interpolate over.
  const ScaleCase cases[] = {
      {"pressed button", 0.2f, kScaleX, kScaleY, 0.9f * kScaleX, 0.9f * kScaleY},
      {"popup opens", 0.3f, 0.0f, 0.0f, kScaleX, kScaleY},
      {"icon hides", 0.25f, kScaleX, kScaleY, 0.0f, kScaleY},
      {"third of a second", 1.0f / 3, 0.37f, 1.9f, 2.5f, 0.1f},
      {"long", 7.7f, 1.0f, 1.0f, 0.123456f, 3.3333333f},
      {"instant", 0.0f, 1.0f, 1.0f, 0.7f, 0.7f},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* node = engine::Node::create();
    scene->addChild(node);
    node->setScale(c.fromX, c.fromY);
    node->runAction(engine::ScaleTo::create(c.duration, c.toX, c.toY));
    stepUntilIdle(node);
    // Compared with EXPECT_EQ on purpose: adding the full difference to the start value can miss
    // the target by a rounding error, so an end that is merely close would fail.
    EXPECT_EQ(node->scaleX(), c.toX);
    EXPECT_EQ(node->scaleY(), c.toY);
  }
}

// The release starts from the pressed scale, not from the original one, and still has to give back
// the very same floats.
TEST_F(ActionEnd, PressAndReleaseScalesComeBackExactly) {
  auto* button = engine::Node::create();
  scene->addChild(button);
  button->setScale(kScaleX, kScaleY);
  button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.9f * kScaleX, 0.9f * kScaleY),
                                             engine::ScaleTo::create(0.2f, kScaleX, kScaleY)));
  stepUntilIdle(button);
  EXPECT_EQ(button->scaleX(), kScaleX);
  EXPECT_EQ(button->scaleY(), kScaleY);
}

// A customer walks to its seat while hopping in place.
struct WalkCase {
  // Becomes part of the test's name, so it must be unique and consist of letters, digits and
  // underscores.
  const char* name;
  float walkSeconds;
  float hopSeconds;  // the jump beside the walk
  float startDelay;  // a delay before the walk, inside the same sequence
  bool separateActions;  // walk and jump started as two actions instead of a spawn
  Vec2 from, seat;
};

// Runs the same walk once for each row of kWalks.
class WalkToSeat : public EngineTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkToSeat, LandsExactlyOnTheSeat) {
  const WalkCase& c = GetParam();
  auto* customer = engine::Node::create();
  scene->addChild(customer);
  customer->setPosition(c.from);
  auto* walk = engine::MoveTo::create(c.walkSeconds, c.seat);
  // The hop has no displacement, so it may only add height for a while; the way to the seat comes
  // from the walk alone.
  auto* hop = engine::JumpBy::create(c.hopSeconds, Vec2(0, 0), 10, 5);
  // Both forms have two actions writing the position of one node at the same time. They differ in
  // who combines them: two independent sequences with equal delays, or a spawn within one
  // sequence.
  if (c.separateActions) {
    customer->runAction(engine::Sequence::create(engine::DelayTime::create(c.startDelay), walk));
    customer->runAction(engine::Sequence::create(engine::DelayTime::create(c.startDelay), hop));
  } else {
    customer->runAction(engine::Sequence::create(engine::DelayTime::create(c.startDelay),
                                                 engine::Spawn::create(walk, hop)));
  }
  float highestAboveLine = 0;
  // Counts the steps to work out the elapsed time, and bounds the loop should the actions never
  // end.
  int taken = 0;
  while (customer->numberOfRunningActions() > 0 && taken < 100000) {
    step();
    ++taken;
    // How far the hop lifts the walker above the straight line it walks.
    float along = std::clamp((static_cast<float>(taken * kFrame) - c.startDelay) / c.walkSeconds, 0.0f, 1.0f);
    // The line matters where start and seat differ in height. Half way through
    // two_seconds_tiny_delay, for example, it has risen from 168.75 to about 180.5, and only what
    // is above that counts as hop.
    float lineY = c.from.y + (c.seat.y - c.from.y) * along;
    highestAboveLine = std::max(highestAboveLine, customer->positionY() - lineY);
  }
  EXPECT_EQ(customer->position(), c.seat);
  // An exact landing alone would also pass if the hop did nothing, so the peak must show most of
  // the height of 10; the upper bound, with half a unit to spare, catches lifts that pile up.
  EXPECT_GT(highestAboveLine, 5.0f) << "the hops never showed";
  EXPECT_LE(highestAboveLine, 10.5f);
}

// The rows vary what could spoil the landing: delays that are no whole number of steps, a climb on
// the way, and hops shorter than the walk, after which the walk goes on alone.
const WalkCase kWalks[] = {
    {"five_seconds", 5, 5, 0, false, {-200 * kScaleX, 205 * kScaleY}, {180 * kScaleX, 205 * kScaleY}},
    {"four_seconds_delayed", 4, 4, 0.5f, false, {1224 * kScaleX, 205 * kScaleY}, {420 * kScaleX, 205 * kScaleY}},
    {"three_seconds_odd_delay", 3, 3, 1.37f, false, {-200 * kScaleX, 205 * kScaleY}, {660.5f * kScaleX, 205 * kScaleY}},
    {"two_seconds_tiny_delay", 2, 2, 0.05f, false, {-200 * kScaleX, 180 * kScaleY}, {900 * kScaleX, 205 * kScaleY}},
    {"hops_end_first", 4, 2, 0.25f, false, {-150.3f, 190.7f}, {333.3f, 211.1f}},
    {"separate_actions", 3, 3, 0.7f, true, {-200 * kScaleX, 205 * kScaleY}, {660 * kScaleX, 205 * kScaleY}},
    {"separate_hops_end_first", 5, 3.3f, 0.1f, true, {1300.1f, 205.3f}, {421.9f, 205.3f}},
};

INSTANTIATE_TEST_SUITE_P(Walks, WalkToSeat, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(ActionEnd, JumpEndsAtStartPlusDisplacement) {
  auto* node = engine::Node::create();
  scene->addChild(node);
  node->setPosition(12.3f, 45.6f);
  node->runAction(engine::JumpBy::create(1.1f, Vec2(100.7f, -20.2f), 30, 3));
  stepUntilIdle(node);
  // The expected value is the same float sum of start and displacement, rather than the decimal
  // result written out, so that both sides round alike.
  EXPECT_EQ(node->position(), Vec2(12.3f + 100.7f, 45.6f + -20.2f));
}

// Neither move may write back a position worked out from its own start alone, or the other's share
// would be lost: 10 + 30 across, 10 + 40 up.
TEST_F(ActionEnd, MovesRunningTogetherAddUp) {
  auto* node = engine::Node::create();
  scene->addChild(node);
  node->setPosition(10, 10);
  node->runAction(engine::MoveBy::create(1, Vec2(30, 0)));
  node->runAction(engine::MoveBy::create(1, Vec2(0, 40)));
  stepUntilIdle(node);
  EXPECT_EQ(node->position(), Vec2(40, 50));
}

TEST_F(ActionEnd, FadeFromOneToFullPassesOnlyThroughOneTo254) {
  auto* node = engine::Node::create();
  scene->addChild(node);
  node->setOpacity(1);
  // Five seconds are 300 steps for 254 levels, so no level needs to be skipped. One step before
  // the end the value is 1 + 254 * 299 / 300, about 254.15, which still shows as 254.
  node->runAction(engine::FadeTo::create(5, 255));
  int last = 1;
  int taken = 0;
  while (node->numberOfRunningActions() > 0 && taken < 1000) {
    step();
    ++taken;
    // The step that ends the fade already shows 255, so it leaves the loop before the checks meant
    // for the way there.
    if (node->numberOfRunningActions() == 0) break;
    ASSERT_GE(node->opacity(), 1) << "step " << taken;
    ASSERT_LE(node->opacity(), 254) << "step " << taken;
    ASSERT_GE(node->opacity(), last) << "step " << taken;
    last = node->opacity();
  }
  EXPECT_EQ(node->opacity(), 255);
  EXPECT_EQ(last, 254) << "the fade skipped its last value before the end";
}

struct FadeCase {
  const char* name;
  int from;
  int to;
  float seconds;
};

// The targets include 252 and 1, close to the ends of the range, where an opacity off by one would
// be a different value to code that compares it exactly.
TEST_F(ActionEnd, FadesEndExactlyOnTheirTarget) {
  const FadeCase cases[] = {
      {"out", 255, 0, 0.4f}, {"in", 0, 255, 0.3f}, {"to an order code", 255, 252, 0.5f},
      {"down to one", 200, 1, 1.0f / 3}, {"instant", 10, 200, 0},
  };
  for (const FadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* node = engine::Node::create();
    scene->addChild(node);
    node->setOpacity(c.from);
    node->runAction(engine::FadeTo::create(c.seconds, c.to));
    stepUntilIdle(node);
    EXPECT_EQ(node->opacity(), c.to);
  }
  auto* in = engine::Node::create();
  auto* out = engine::Node::create();
  scene->addChild(in);
  scene->addChild(out);
  // The fade-in starts from a nearly invisible 3 rather than 0 and must still reach full. Both
  // fades take 42 steps, so 60 are enough.
  in->setOpacity(3);
  in->runAction(engine::FadeIn::create(0.7f));
  out->runAction(engine::FadeOut::create(0.7f));
  steps(60);
  EXPECT_EQ(in->opacity(), 255);
  EXPECT_EQ(out->opacity(), 0);
}

TEST_F(ActionEnd, RotateToEndsOnTheAngle) {
  // The angle has to be kept as given: -45.5 may not turn into 314.5, nor 359.9 into -0.1, though
  // they point the same way.
  const float targets[] = {90.0f, -45.5f, 180.0f, 359.9f, 0.1f};
  for (float target : targets) {
    SCOPED_TRACE(target);
    auto* node = engine::Node::create();
    scene->addChild(node);
    node->setRotation(30);
    node->runAction(engine::RotateTo::create(0.45f, target));
    stepUntilIdle(node);
    EXPECT_EQ(node->rotation(), target);
  }
}

TEST_F(ActionEnd, BounceInOutReachesTheExactEnd) {
  auto* node = engine::Node::create();
  scene->addChild(node);
  node->setPosition(0, 0);
  const Vec2 end(317.3f * kScaleX, 91.1f * kScaleY);
  node->runAction(engine::EaseBounceInOut::create(engine::MoveTo::create(1, end)));
  auto* scaled = engine::Node::create();
  scene->addChild(scaled);
  scaled->runAction(engine::EaseBounceInOut::create(engine::ScaleTo::create(0.6f, 0.9f * kScaleX)));
  // Half of the one-second move. The scale takes 36 steps and is still running at this point.
  steps(30);
  // Bounce in-out is symmetric: half time is half way.
  EXPECT_NEAR(node->positionX(), end.x / 2, 0.5f);
  stepUntilIdle(node);
  stepUntilIdle(scaled);
  // The ease bends the time in between but must hand its inner action exactly the full time at the
  // end, or the target would be missed.
  EXPECT_EQ(node->position(), end);
  EXPECT_EQ(scaled->scaleX(), 0.9f * kScaleX);
}

TEST_F(ActionEnd, BounceInOutReshapesTime) {
  auto* eased = engine::Node::create();
  auto* plain = engine::Node::create();
  scene->addChild(eased);
  scene->addChild(plain);
  eased->runAction(engine::EaseBounceInOut::create(engine::MoveBy::create(1, Vec2(100, 0))));
  plain->runAction(engine::MoveBy::create(1, Vec2(100, 0)));
  // A quarter of the second: the plain move has done 25 of its 100, whereas the usual bounce
  // in-out curve is at only about 11.7.
  steps(15);
  EXPECT_NEAR(plain->positionX(), 25, 0.01f);
  // Early on the bounce stays close to the start.
  EXPECT_LT(eased->positionX(), 15);
  // The curve touches the start again between bounces but must not carry the node behind it.
  EXPECT_GE(eased->positionX(), 0);
}

}  // namespace
}  // namespace engine_test
