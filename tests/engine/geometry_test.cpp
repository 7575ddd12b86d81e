// Where nodes are: bounding boxes through anchors, scales, rotation and the
// parent's space, conversions between spaces, and drawing order.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

class Geometry : public EngineTest {
 protected:
  // Without a parent the node goes straight into the running scene, so its position is also its
  // place in the world.
  engine::Node* addNode(Size content, Vec2 anchor, Vec2 position, engine::Node* parent = nullptr) {
    auto* n = engine::Node::create();
    n->setContentSize(content);
    n->setAnchorPoint(anchor);
    n->setPosition(position);
    (parent ? parent : scene)->addChild(n);
    return n;
  }
};

// For boxes that went through a rotation, where sines and cosines leave small float errors.
void expectRectNear(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.minX(), want.minX(), 1e-3f);
  EXPECT_NEAR(got.minY(), want.minY(), 1e-3f);
  EXPECT_NEAR(got.size.width, want.size.width, 1e-3f);
  EXPECT_NEAR(got.size.height, want.size.height, 1e-3f);
}

struct BoxCase {
  const char* name;
  Vec2 anchor;
  float scaleX, scaleY;
  float rotation;
  Rect expected;  // for content 100 x 50 at (200, 300)
};

// Scale and rotation both work about the anchor, which stays at (200, 300). Turned a quarter
// clockwise about its corner, the content's width runs down from y 300 to 200 and its height runs
// right from x 200 to 250. In the eighth turn each half extent is (50 + 25) x 0.7071 = 53.033. A
// mirrored box still has a positive width.
TEST_F(Geometry, BoundingBoxCarriesTheContentThroughTheNodesTransform) {
  const BoxCase cases[] = {
      {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
      {"corner anchor", {0, 0}, 1, 1, 0, {200, 300, 100, 50}},
      {"top right anchor", {1, 1}, 1, 1, 0, {100, 250, 100, 50}},
      {"scaled", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
      {"scaled from the corner", {0, 0}, 3, 2, 0, {200, 300, 300, 100}},
      {"mirrored by scale", {0.5f, 0.5f}, -1, 1, 0, {150, 275, 100, 50}},
      {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {175, 250, 50, 100}},
      {"quarter turn from the corner", {0, 0}, 1, 1, 90, {200, 200, 50, 100}},
      {"eighth turn", {0.5f, 0.5f}, 1, 1, 45, {200 - 53.033f, 300 - 53.033f, 106.066f, 106.066f}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node* n = addNode(Size(100, 50), c.anchor, Vec2(200, 300));
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    expectRectNear(n->boundingBox(), c.expected);
  }
}

// These numbers have exact binary fractions, so no rounding enters and the boxes can be compared
// for equality: 64 x 1.25 is 80 wide, 48 x 0.5 is 24 high, and the origin lies half of each from
// the position.
TEST_F(Geometry, UnturnedBoxesAreExact) {
  engine::Node* n = addNode(Size(64, 48), Vec2(0.5f, 0.5f), Vec2(412.5f, 233.25f));
  n->setScale(1.25f, 0.5f);
  EXPECT_EQ(n->boundingBox(), Rect(412.5f - 40, 233.25f - 12, 80, 24));
}

// The box is asked for after every change, so a box kept from before the
// change would show.
TEST_F(Geometry, BoxFollowsEveryChangeOfTheNode) {
  engine::Node* n = addNode(Size(100, 50), Vec2(0.5f, 0.5f), Vec2(200, 300));
  struct Step {
    const char* change;
    std::function<void()> make;
    Rect expected;
  };
  // Each change builds on those before it, so the order matters. By "turned" the node is 40 x 0.5
  // = 20 wide and 20 x 3 = 60 high with its corner at (210, 320); the quarter turn lays it 60 wide
  // and 20 high below that corner, from y 300 to 320.
  const Step steps[] = {
      {"as placed", [] {}, {150, 275, 100, 50}},
      {"moved", [n] { n->setPosition(Vec2(210, 300)); }, {160, 275, 100, 50}},
      {"moved in y", [n] { n->setPositionY(320); }, {160, 295, 100, 50}},
      {"anchored at the corner", [n] { n->setAnchorPoint(Vec2(0, 0)); }, {210, 320, 100, 50}},
      {"resized", [n] { n->setContentSize(Size(40, 20)); }, {210, 320, 40, 20}},
      {"scaled", [n] { n->setScale(2, 3); }, {210, 320, 80, 60}},
      {"scaled in x", [n] { n->setScaleX(0.5f); }, {210, 320, 20, 60}},
      {"turned", [n] { n->setRotation(90); }, {210, 300, 60, 20}},
      {"turned back", [n] { n->setRotation(0); }, {210, 320, 20, 60}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.change);
    s.make();
    expectRectNear(n->boundingBox(), s.expected);
    // Asked a second time with nothing changed in between: reading the box must not alter the
    // answer.
    expectRectNear(n->boundingBox(), s.expected);
  }
}

// The box is read before the action starts, so one kept from then would show. A move of 60 over
// one second stands at 30 after 0.5 s, 45 after 0.75 s and 60 at the end; the step lengths are
// exact in binary, so the boxes are compared for equality.
TEST_F(Geometry, BoxFollowsAMoveAction) {
  engine::Node* n = addNode(Size(100, 50), Vec2(0, 0), Vec2(200, 300));
  EXPECT_EQ(n->boundingBox(), Rect(200, 300, 100, 50));
  n->runAction(engine::MoveBy::create(1, Vec2(60, 0)));
  d.step(0.5);
  EXPECT_EQ(n->boundingBox(), Rect(230, 300, 100, 50));
  d.step(0.25);
  EXPECT_EQ(n->boundingBox(), Rect(245, 300, 100, 50));
  d.step(0.25);
  EXPECT_EQ(n->boundingBox(), Rect(260, 300, 100, 50));
}

TEST_F(Geometry, ChildrenStandInTheParentsBottomLeftSpace) {
  // A customer sprite centred on (500, 400): a child at (65, 295) stands 65
  // right of and 295 above its bottom-left corner, whatever its anchor.
  engine::Node* customer = addNode(Size(200, 400), Vec2(0.5f, 0.5f), Vec2(500, 400));
  engine::Node* icon = addNode(Size(20, 10), Vec2(0.5f, 0.5f), Vec2(65, 295), customer);
  // The customer's bottom-left corner is at (500 - 100, 400 - 200) = (400, 200), and the child's
  // position is added to that.
  EXPECT_EQ(customer->convertToWorldSpace(icon->position()), Vec2(465, 495));
  // The child's box is in the parent's space.
  EXPECT_EQ(icon->boundingBox(), Rect(55, 290, 20, 10));

  // A child scales with its parent.
  customer->setScale(2);
  // Doubled about its centre, the customer's corner moves to (500 - 200, 400 - 400) = (300, 0),
  // and the child's offset doubles from (65, 295) to (130, 590).
  EXPECT_EQ(customer->convertToWorldSpace(icon->position()), Vec2(300 + 130, 0 + 590));
  // The rectangle starts in the icon's own space, so the transform has to carry it through the
  // icon's anchor as well as the parent's scale: 20 x 10 becomes 40 x 20 about (430, 590).
  Rect world = engine::transformRect(Rect(0, 0, 20, 10), icon->nodeToWorldTransform());
  expectRectNear(world, Rect(430 - 20, 590 - 10, 40, 20));
  // Its own box in the parent's space does not change.
  EXPECT_EQ(icon->boundingBox(), Rect(55, 290, 20, 10));
}

TEST_F(Geometry, ScaleZeroHidesFromHitsBothWays) {
  engine::Node* popup = addNode(Size(300, 200), Vec2(0.5f, 0.5f), Vec2(512, 384));
  engine::Node* other = addNode(Size(50, 50), Vec2(0.5f, 0.5f), Vec2(512, 384));
  ASSERT_TRUE(popup->boundingBox().containsPoint(Vec2(512, 384)));
  // One flat axis is enough to take a node out of hit tests, even while the other keeps its full
  // length.
  const float scales[][2] = {{0, 1}, {1, 0}, {0, 0}};
  for (const auto& s : scales) {
    SCOPED_TRACE(testing::Message() << s[0] << " x " << s[1]);
    popup->setScale(s[0], s[1]);
    Rect box = popup->boundingBox();
    EXPECT_FALSE(box.containsPoint(Vec2(512, 384)));
    // Even the point where the empty box lies does not count as inside it.
    EXPECT_FALSE(box.containsPoint(box.origin));
    // Tested from both sides, since callers may ask either box about the other.
    EXPECT_FALSE(box.intersectsRect(other->boundingBox()));
    EXPECT_FALSE(other->boundingBox().intersectsRect(box));
  }
}

TEST_F(Geometry, VisibilityAndOpacityLeaveBoxesAlone) {
  engine::Node* n = addNode(Size(10, 10), Vec2(0, 0), Vec2(5, 5));
  Rect before = n->boundingBox();
  n->setVisible(false);
  n->setOpacity(0);
  EXPECT_EQ(n->boundingBox(), before);
  EXPECT_TRUE(n->boundingBox().containsPoint(Vec2(10, 10)));
}

// The inner node's conversions pass through two rotations and an uneven scale, so a transform
// combined in the wrong order would show. The outer node is checked the other way round, from the
// world in and back out. The tolerance is wider than elsewhere here because the error grows with
// coordinates such as 1000.
TEST_F(Geometry, ConversionsBetweenSpacesRoundTrip) {
  engine::Node* outer = addNode(Size(300, 200), Vec2(0.5f, 0.5f), Vec2(400, 300));
  outer->setScale(1.5f, 0.75f);
  outer->setRotation(30);
  engine::Node* inner = addNode(Size(40, 60), Vec2(0.25f, 0.8f), Vec2(120, 40), outer);
  inner->setScale(0.5f);
  inner->setRotation(-75);
  // The last two points lie outside the inner node's content: conversions are not limited to it.
  const Vec2 points[] = {{0, 0}, {40, 60}, {-13.5f, 22.25f}, {1000, -500}};
  for (Vec2 p : points) {
    Vec2 world = inner->convertToWorldSpace(p);
    Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, p.x, 1e-2f);
    EXPECT_NEAR(back.y, p.y, 1e-2f);
    Vec2 local = outer->convertToNodeSpace(p);
    Vec2 again = outer->convertToWorldSpace(local);
    EXPECT_NEAR(again.x, p.x, 1e-2f);
    EXPECT_NEAR(again.y, p.y, 1e-2f);
  }
}

TEST_F(Geometry, ConversionsOfAPlainNode) {
  engine::Node* n = addNode(Size(40, 20), Vec2(0.5f, 0.5f), Vec2(100, 100));
  // The bottom-left corner is half the content away from the position: (100 - 20, 100 - 10). The
  // anchor's own place (100, 100) is therefore (20, 10) in the node's space.
  EXPECT_EQ(n->convertToWorldSpace(Vec2(0, 0)), Vec2(80, 90));
  EXPECT_EQ(n->convertToNodeSpace(Vec2(100, 100)), Vec2(20, 10));
  // Clockwise rotation on screen: the node's +x turns towards −y.
  n->setRotation(90);
  Vec2 p = n->convertToWorldSpace(Vec2(30, 10));  // 10 right of the centre
  EXPECT_NEAR(p.x, 100, 1e-3f);
  EXPECT_NEAR(p.y, 90, 1e-3f);
}

// Both conversions give height - y and leave x alone: 768 - 68 = 700. After the view is replaced
// they must use its height of 720.
TEST_F(Geometry, ViewAndWindowSpacesMirrorInY) {
  EXPECT_EQ(d.winSize(), Size(1024, 768));
  EXPECT_EQ(d.convertToGL(Vec2(100, 68)), Vec2(100, 700));
  EXPECT_EQ(d.convertToUI(Vec2(100, 700)), Vec2(100, 68));
  d.setView(engine::View::create("Fryvale", Size(1280, 720)));
  EXPECT_EQ(d.winSize(), Size(1280, 720));
  EXPECT_EQ(d.convertToGL(Vec2(0, 0)), Vec2(0, 720));
  EXPECT_EQ(d.convertToUI(Vec2(5, 720)), Vec2(5, 0));
}

TEST_F(Geometry, ChildrenAreOrderedByZThenArrival) {
  engine::Node* parent = addNode(Size(), Vec2(), Vec2());
  auto* a = engine::Node::create();
  auto* b = engine::Node::create();
  auto* c = engine::Node::create();
  auto* e = engine::Node::create();
  parent->addChild(a, 2);
  parent->addChild(b, 0);
  parent->addChild(c, 2);
  parent->addChild(e, -1);
  // a and c share z 2, and a comes first because it was added first.
  EXPECT_EQ(parent->children(), (std::vector<engine::Node*>{e, b, a, c}));
  // A customer's z-order is its state: changing it moves the node.
  a->setLocalZOrder(0);
  EXPECT_EQ(a->localZOrder(), 0);
  EXPECT_EQ(parent->children().size(), 4u);
  // a and b now share z 0; only the ends of the order are checked here.
  EXPECT_EQ(parent->children()[0], e);
  EXPECT_EQ(parent->children()[3], c);
  c->setLocalZOrder(-2);
  EXPECT_EQ(parent->children().front(), c);
  // Back at its old z a child takes its place by arrival again, whatever
  // the order it was moved in.
  c->setLocalZOrder(2);
  a->setLocalZOrder(5);
  EXPECT_EQ(parent->children(), (std::vector<engine::Node*>{e, b, c, a}));
  // a returns to z 2 later than c did, yet stands before it again: the order of adding decides
  // between equals, not the order of the changes.
  a->setLocalZOrder(2);
  b->setLocalZOrder(3);
  EXPECT_EQ(parent->children(), (std::vector<engine::Node*>{e, a, c, b}));
}

// None of these nodes is added to the scene, so the anchor must be right from creation. The test
// writes no picture or font file, so it cannot depend on one.
TEST_F(Geometry, AnchorDefaultsByKind) {
  struct Kind {
    const char* name;
    engine::Node* node;
    Vec2 anchor;
  };
  const Kind kinds[] = {
      {"node", engine::Node::create(), {0, 0}},
      {"sprite", engine::Sprite::create("x.png"), {0.5f, 0.5f}},
      {"label", engine::Label::create("hi", "BRLNSB_0.TTF", 30), {0.5f, 0.5f}},
      {"scene", engine::Scene::create(), {0, 0}},
      {"layer", engine::Layer::create(), {0, 0}},
      {"menu", engine::Menu::create(std::vector<engine::MenuItemImage*>{}), {0, 0}},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.node->anchorPoint(), k.anchor);
  }
}

TEST_F(Geometry, LayersFillTheWindow) {
  engine::Layer* layer = engine::Layer::create();
  EXPECT_EQ(layer->contentSize(), d.winSize());
}

TEST_F(Geometry, OpacityIsOwnAndStoredExactly) {
  engine::Node* parent = addNode(Size(), Vec2(), Vec2());
  engine::Node* child = addNode(Size(), Vec2(), Vec2(), parent);
  parent->setOpacity(100);
  EXPECT_EQ(child->opacity(), 255);
  // Pairs of the value set and the value read back: 300 is cut to 255 and -5 to 0, and values
  // within the range must come back unchanged.
  const int values[][2] = {{251, 251}, {0, 0}, {255, 255}, {300, 255}, {-5, 0}, {1, 1}};
  for (const auto& v : values) {
    child->setOpacity(v[0]);
    EXPECT_EQ(child->opacity(), v[1]);
  }
  EXPECT_EQ(parent->opacity(), 100);
}

TEST_F(Geometry, FadingAParentLeavesItsChildren) {
  engine::Node* parent = addNode(Size(), Vec2(), Vec2());
  engine::Node* child = addNode(Size(), Vec2(), Vec2(), parent);
  child->setOpacity(253);
  parent->runAction(engine::FadeTo::create(0.2f, 10));
  // The fade of 0.2 s takes 12 steps of 1/60 s; 20 go well past its end, so the parent holds the
  // final value.
  steps(20);
  EXPECT_EQ(parent->opacity(), 10);
  EXPECT_EQ(child->opacity(), 253);
}

}  // namespace
}  // namespace engine_test
