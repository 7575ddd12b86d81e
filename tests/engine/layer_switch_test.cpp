// A screen layer's touch switch and back-key switch gate its own handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// One touch listener and one key listener on a layer write what they hear into a list of strings,
// so a test can compare content and order at once. Touches and keys enter through the director,
// and the layer's switches decide whether they reach the handlers. SetUp leaves the switches as a
// new layer has them.
class LayerSwitches : public EngineTest {
 protected:
  void SetUp() override {
    // The base must run first, because it creates the scene that the layer joins.
    EngineTest::SetUp();
    layer = engine::Layer::create();
    scene->addChild(layer);
    auto l = engine::TouchListener::make();
    l->onTouchBegan = [this](engine::Touch* t) {
      heard.push_back("began " + std::to_string(t->id()));
      // Returning true claims the touch; without it no moves or end would follow.
      return true;
    };
    l->onTouchMoved = [this](engine::Touch* t) { heard.push_back("moved " + std::to_string(t->id())); };
    l->onTouchEnded = [this](engine::Touch* t) { heard.push_back("ended " + std::to_string(t->id())); };
    d.eventDispatcher().addListener(std::move(l), layer);
    auto k = engine::KeyListener::make();
    k->onKeyReleased = [this](int code) { heard.push_back("key " + std::to_string(code)); };
    d.eventDispatcher().addListener(std::move(k), layer);
  }

  void tap(int id) {
    d.touchBegan(id, Vec2(10, 10));
    d.touchMoved(id, Vec2(12, 10));
    d.touchEnded(id, Vec2(12, 10));
  }

  engine::Layer* layer = nullptr;
  std::vector<std::string> heard;
};

TEST_F(LayerSwitches, BothSwitchesStartOff) {
  EXPECT_FALSE(layer->touchSwitch());
  EXPECT_FALSE(layer->backKeySwitch());
  tap(1);
  d.keyReleased(engine::kKeyBack);
  EXPECT_TRUE(heard.empty());
}

struct SwitchCase {
  const char* name;
  bool touchOn;
  bool backOn;
  std::vector<std::string> expected;
};

TEST_F(LayerSwitches, EachSwitchGatesItsOwnHandlers) {
  const SwitchCase cases[] = {
      {"touch only", true, false, {"began 1", "moved 1", "ended 1"}},
      {"back key only", false, true, {"key 6"}},
      {"both", true, true, {"began 1", "moved 1", "ended 1", "key 6"}},
      {"neither", false, false, {}},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one layer, so the record is cleared and both switches are set each time, to
    // off as well as on.
    heard.clear();
    layer->setTouchSwitch(c.touchOn);
    layer->setBackKeySwitch(c.backOn);
    tap(1);
    d.keyReleased(engine::kKeyBack);
    EXPECT_EQ(heard, c.expected);
  }
}

TEST_F(LayerSwitches, ATouchThatBeganWhileOffNeverReachesTheHandlers) {
  d.touchBegan(1, Vec2(10, 10));
  // The listener did not claim this touch when it began, so opening the switch now does not bring
  // in its later events.
  layer->setTouchSwitch(true);
  d.touchMoved(1, Vec2(20, 10));
  d.touchEnded(1, Vec2(20, 10));
  EXPECT_TRUE(heard.empty());
  // The next touch is heard.
  tap(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"began 2", "moved 2", "ended 2"}));
}

TEST_F(LayerSwitches, SwitchingOffMidTouchSilencesTheRest) {
  layer->setTouchSwitch(true);
  d.touchBegan(1, Vec2(10, 10));
  // The listener has claimed touch 1, yet the switch also applies to later events. A handler
  // therefore cannot count on an end for each beginning it heard.
  layer->setTouchSwitch(false);
  d.touchMoved(1, Vec2(20, 10));
  d.touchEnded(1, Vec2(20, 10));
  EXPECT_EQ(heard, std::vector<std::string>{"began 1"});
}

TEST_F(LayerSwitches, ASwitchGatesOnlyItsOwnLayer) {
  engine::Layer* other = makeOpenLayer();
  scene->addChild(other, 1);
  int otherBegan = 0;
  auto l = engine::TouchListener::make();
  // The count is at least 1 after the increment, so this both counts the touch and claims it.
  l->onTouchBegan = [&](engine::Touch*) { return ++otherBegan > 0; };
  d.eventDispatcher().addListener(std::move(l), other);
  tap(1);
  EXPECT_EQ(otherBegan, 1);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine_test
