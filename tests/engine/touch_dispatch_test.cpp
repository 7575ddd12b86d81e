// Who hears a touch: listeners are asked topmost first by drawing order,
// began claims, moved and ended go to the claimers only, and a swallowing
// listener keeps what it took from those below. Every finger is its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/events.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// Puts listeners on nodes, sends touches and keys through the director, and compares what was
// heard with an expected list. listen() builds listeners that add to the shared heard list before
// they answer, so a declined began is noted too. It moves each listener into the dispatcher and
// returns a plain pointer, so callbacks and swallowing are set beforehand. Direct touch calls are
// delivered at once, while queued input waits for step(). Tests that go on after a first touch
// clear the list or account for its entries.
class TouchDispatch : public EngineTest {
 protected:
  // A listener on node that notes what it hears; claims decides began's answer.
  engine::TouchListener* listen(engine::Node* node, const std::string& who,
                                std::function<bool(engine::Touch*)> claims, bool swallow = false) {
    auto l = engine::TouchListener::make();
    l->onTouchBegan = [this, who, claims](engine::Touch* t) {
      heard.push_back({who, "began", t->id()});
      return claims(t);
    };
    l->onTouchMoved = [this, who](engine::Touch* t) { heard.push_back({who, "moved", t->id()}); };
    l->onTouchEnded = [this, who](engine::Touch* t) { heard.push_back({who, "ended", t->id()}); };
    l->setSwallowTouches(swallow);
    return d.eventDispatcher().addListener(std::move(l), node);
  }
  static bool always(engine::Touch*) { return true; }
  static bool never(engine::Touch*) { return false; }

  engine::Layer* addLayer(int z) {
    engine::Layer* layer = makeOpenLayer();
    scene->addChild(layer, z);
    return layer;
  }

  std::vector<std::string> beganOrder() const {
    std::vector<std::string> out;
    for (const Heard& h : heard)
      if (h.what == "began") out.push_back(h.who);
    return out;
  }

  std::vector<Heard> heard;
};

TEST_F(TouchDispatch, ListenersAreAskedTopmostFirstByDrawingOrder) {
  engine::Layer* a = addLayer(0);
  engine::Layer* b = addLayer(5);
  engine::Layer* c = addLayer(0);  // same z as a, arrived later: drawn above a
  engine::Node* aChild = engine::Node::create();
  a->addChild(aChild, 1);
  listen(a, "a", never);
  listen(b, "b", never);
  listen(c, "c", never);
  listen(aChild, "a.child", never);

  d.touchBegan(1, Vec2(10, 10));
  d.touchEnded(1, Vec2(10, 10));
  // The order is not that of registration. b has the highest z, c was added after a at the same z,
  // and a's child is drawn over a but still under c.
  EXPECT_EQ(beganOrder(), (std::vector<std::string>{"b", "c", "a.child", "a"}));

  // Changing a z-order moves the node in the drawing order.
  heard.clear();
  // The child moves along with its parent: its own z of 1 counts only inside a, yet it now comes
  // before b, whose z is 5.
  a->setLocalZOrder(10);
  d.touchBegan(2, Vec2(10, 10));
  d.touchEnded(2, Vec2(10, 10));
  EXPECT_EQ(beganOrder(), (std::vector<std::string>{"a.child", "a", "b", "c"}));
}

// Children of negative z are drawn below their parent, at any depth.
TEST_F(TouchDispatch, ChildrenBelowTheirParentAreAskedAfterIt) {
  engine::Layer* low = addLayer(0);
  engine::Layer* high = addLayer(0);
  engine::Node* below = engine::Node::create();
  engine::Node* above = engine::Node::create();
  engine::Node* underAbove = engine::Node::create();
  low->addChild(above, 1);
  low->addChild(below, -1);
  // The -3 counts only against its parent. "under above" is drawn below "above" but still over
  // "low", although "below" has the higher z of -1.
  above->addChild(underAbove, -3);
  for (auto [node, who] : {std::pair<engine::Node*, const char*>{below, "below"}, {underAbove, "under above"},
                           {high, "high"}, {above, "above"}, {low, "low"}}) {
    // Listeners are added in an order unlike the expected one, so an answer in registration order
    // would fail.
    listen(node, who, never);
  }
  d.touchBegan(1, Vec2(10, 10));
  d.touchEnded(1, Vec2(10, 10));
  // This is the drawing order reversed: below, low, under above, above, high.
  EXPECT_EQ(beganOrder(), (std::vector<std::string>{"high", "above", "under above", "low", "below"}));
}

TEST_F(TouchDispatch, MovedAndEndedGoOnlyToTheClaimers) {
  engine::Layer* top = addLayer(2);
  engine::Layer* middle = addLayer(1);
  engine::Layer* bottom = addLayer(0);
  // Declining the began is what leaves this listener out of the moved and ended events, although
  // it is the topmost.
  listen(top, "top", never);
  listen(middle, "middle", always);
  listen(bottom, "bottom", always);

  d.touchBegan(1, Vec2(10, 10));
  d.touchMoved(1, Vec2(20, 10));
  d.touchEnded(1, Vec2(30, 10));
  // Non-swallowing listeners all hear began; both claimers follow the touch.
  EXPECT_EQ(heard, (std::vector<Heard>{{"top", "began", 1},
                                       {"middle", "began", 1},
                                       {"bottom", "began", 1},
                                       {"middle", "moved", 1},
                                       {"bottom", "moved", 1},
                                       {"middle", "ended", 1},
                                       {"bottom", "ended", 1}}));
}

TEST_F(TouchDispatch, TouchCarriesWindowAndViewLocations) {
  engine::Layer* layer = addLayer(0);
  Vec2 window, view, start, previous;
  auto l = engine::TouchListener::make();
  // The began must be claimed, or the moved callback that fills the four locations would not run.
  l->onTouchBegan = [](engine::Touch*) { return true; };
  l->onTouchMoved = [&](engine::Touch* t) {
    window = t->location();
    view = t->locationInView();
    start = t->startLocation();
    previous = t->previousLocation();
  };
  d.eventDispatcher().addListener(std::move(l), layer);
  d.touchBegan(1, Vec2(100, 700));
  d.touchMoved(1, Vec2(110, 650));
  // The second move is what tells previous from start: the previous location is then that of the
  // first move, (110, 650), while the start stays at (100, 700).
  d.touchMoved(1, Vec2(120, 600));
  EXPECT_EQ(window, Vec2(120, 600));
  // The view counts y from the top and the window from the bottom. With a window 768 high, y 600
  // becomes 168.
  EXPECT_EQ(view, Vec2(120, 768 - 600));
  EXPECT_EQ(start, Vec2(100, 700));
  EXPECT_EQ(previous, Vec2(110, 650));
  // This listener has no ended callback, so the dispatcher must skip one that was not set.
  d.touchEnded(1, Vec2(120, 600));
}

TEST_F(TouchDispatch, SwallowingListenerKeepsItsFingersFromThoseBelow) {
  engine::Layer* below = addLayer(0);
  engine::Layer* above = addLayer(1);
  // The upper listener swallows, and takes only touches on the left side.
  listen(above, "above", [](engine::Touch* t) { return t->location().x < 100; }, true);
  listen(below, "below", always);

  d.touchBegan(1, Vec2(50, 10));   // taken above, swallowed
  d.touchBegan(2, Vec2(500, 10));  // declined above, reaches below
  // The left-side test runs only at began. Finger 1 is now at x 600, where a new touch would be
  // declined, but the claim made at x 50 still holds.
  d.touchMoved(1, Vec2(600, 10));  // finger 1 wanders right: still above's
  d.touchMoved(2, Vec2(40, 10));   // finger 2 wanders left: still below's
  d.touchEnded(2, Vec2(40, 10));
  d.touchEnded(1, Vec2(600, 10));
  EXPECT_EQ(heard, (std::vector<Heard>{{"above", "began", 1},
                                       {"above", "began", 2},
                                       {"below", "began", 2},
                                       {"above", "moved", 1},
                                       {"below", "moved", 2},
                                       {"below", "ended", 2},
                                       {"above", "ended", 1}}));

  // An id starts a fresh sequence once its finger has lifted.
  heard.clear();
  // Finger 1 was claimed by "above" before. It now starts at x 500 and is declined, so the old
  // claim must not carry over.
  d.touchBegan(1, Vec2(500, 10));
  d.touchEnded(1, Vec2(500, 10));
  EXPECT_EQ(heard, (std::vector<Heard>{{"above", "began", 1}, {"below", "began", 1}, {"below", "ended", 1}}));
}

TEST_F(TouchDispatch, MovesAndEndsOfUnknownFingersAreIgnored) {
  engine::Layer* layer = addLayer(0);
  // This listener claims every began, so silence here can only mean that a finger which never
  // began is not passed on.
  listen(layer, "layer", always);
  d.touchMoved(7, Vec2(1, 1));
  d.touchEnded(7, Vec2(1, 1));
  EXPECT_TRUE(heard.empty());
}

TEST_F(TouchDispatch, QueuedInputArrivesFirstInTheNextStep) {
  engine::Layer* layer = addLayer(0);
  std::vector<std::string> order;
  auto l = engine::TouchListener::make();
  l->onTouchBegan = [&](engine::Touch*) {
    order.push_back("touch");
    return true;
  };
  d.eventDispatcher().addListener(std::move(l), layer);
  Probe* p = Probe::create();
  layer->addChild(p);
  p->onTick = [&](Probe&) { order.push_back("timer"); };
  p->scheduleOnce(&Probe::tick, 0);
  // The action is added after the timer but is expected to run before it, so the order comes from
  // the frame and not from the order of these calls.
  p->runAction(engine::CallFunc::create([&] { order.push_back("action"); }));

  d.queueTouchBegan(1, Vec2(5, 5));
  // Queuing alone must reach no listener; the touch is delivered when step() runs.
  EXPECT_TRUE(order.empty());
  step();
  EXPECT_EQ(order, (std::vector<std::string>{"touch", "action", "timer"}));
}

TEST_F(TouchDispatch, KeyListenersHearTheBackKey) {
  engine::Layer* layer = addLayer(0);
  std::vector<int> codes;
  auto k = engine::KeyListener::make();
  k->onKeyReleased = [&](int code) { codes.push_back(code); };
  d.eventDispatcher().addListener(std::move(k), layer);
  d.keyReleased(engine::kKeyBack);
  d.queueKeyReleased(3);
  step();
  // The 6 is the value that kKeyBack must have, and it is heard straight from keyReleased. The 3
  // was queued and arrives with the step.
  EXPECT_EQ(codes, (std::vector<int>{6, 3}));
}

TEST_F(TouchDispatch, ListenersOfARemovedNodeGoQuiet) {
  engine::Layer* layer = addLayer(0);
  listen(layer, "layer", always);
  layer->removeFromParent();
  // Sent with no frame in between, so the listener must be silent from the moment its node leaves
  // the scene. The touch that ends after the step must find no claim either.
  d.touchBegan(1, Vec2(1, 1));
  step();
  d.touchEnded(1, Vec2(1, 1));
  EXPECT_TRUE(heard.empty());
}

TEST_F(TouchDispatch, AListenerMayRemoveItselfWhileHearing) {
  engine::Layer* layer = addLayer(0);
  // The callback reads this variable by reference, because the pointer is known only once
  // addListener has returned. It is set before the first touch is sent.
  engine::TouchListener* self = nullptr;
  int began = 0;
  auto l = engine::TouchListener::make();
  l->onTouchBegan = [&](engine::Touch*) {
    ++began;
    // The dispatcher is still inside this callback, so removal must neither break the running call
    // nor keep "other" from being asked.
    d.eventDispatcher().removeListener(self);
    return true;
  };
  self = d.eventDispatcher().addListener(std::move(l), layer);
  listen(layer, "other", always);
  d.touchBegan(1, Vec2(1, 1));
  d.touchEnded(1, Vec2(1, 1));
  d.touchBegan(2, Vec2(1, 1));
  d.touchEnded(2, Vec2(1, 1));
  EXPECT_EQ(began, 1);
  // All four entries are from "other": began and ended for fingers 1 and 2. The listener that
  // removed itself only counts and adds nothing to the list.
  EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
}  // namespace engine_test
