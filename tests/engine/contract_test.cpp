// Broken contracts of the engine's use: logged and survived in the player's
// build, fatal in the sanitizer build.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/action.h"
#include "engine/bar_indicator.h"
#include "engine/contract.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

// Nodes, actions and a bar are misused on purpose, and the checks confirm that the refused call
// left parents and running counts as they were. The calls go through expectBrokenContract, which
// wants either the death of the process or a message in the fixture's log. In a fatal build the
// call runs in a child process, so the state checks that follow hold in both builds.
class Contracts : public EngineTest {};

TEST_F(Contracts, AddingANodeThatAlreadyHasAParent) {
  engine::Node* holder = engine::Node::create();
  scene->addChild(holder);
  engine::Node* child = engine::Node::create();
  holder->addChild(child);
  expectBrokenContract([&] { scene->addChild(child); }, "addChild: node already has a parent", log);
  EXPECT_EQ(child->parent(), holder) << "the child stays where it was";
  // The holder already stands in the scene, so adding it to itself meets the same parent check.
  expectBrokenContract([&] { holder->addChild(holder); }, "addChild: node already has a parent", log);
  expectBrokenContract([&] { holder->addChild(nullptr); }, "addChild: null child", log);
}

TEST_F(Contracts, RunningAnActionThatRunsOrBelongsToAnother) {
  engine::Node* node = engine::Node::create();
  scene->addChild(node);
  engine::Action* wait = node->runAction(engine::DelayTime::create(1));
  expectBrokenContract([&] { node->runAction(wait); }, "is already running", log);
  EXPECT_EQ(node->numberOfRunningActions(), 1);
  auto* inner = engine::DelayTime::create(1);
  node->runAction(engine::Sequence::create(inner, engine::DelayTime::create(1)));
  step();
  expectBrokenContract([&] { node->runAction(inner); }, "belongs to another node or action", log);
  // The count covers the first delay and the sequence; the refused inner action adds nothing.
  EXPECT_EQ(node->numberOfRunningActions(), 2);
  expectBrokenContract([&] { node->runAction(nullptr); }, "runAction: null action", log);
}

TEST_F(Contracts, ABarOverAPictureThatAlreadyHasAParent) {
  engine::Sprite* picture = engine::Sprite::create("bar.png");
  scene->addChild(picture);
  // The bar is created inside the lambda so that a breach during its creation is caught too.
  expectBrokenContract([&] { scene->addChild(engine::BarIndicator::create(picture)); },
                       "picture already has a parent", log);
  EXPECT_EQ(picture->parent(), scene);
}

}  // namespace
}  // namespace engine_test
