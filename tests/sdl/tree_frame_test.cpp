// What of a tree gets drawn: drawing order by z-order, visibility hiding a
// subtree, each node's own opacity (not passed down), tint, and missing
// pictures shown as plain squares.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "engine/log.h"
#include "engine/sprite.h"

namespace fryvale::testing {
namespace {

struct TreeCase {
  const char* name;
  int childZ;
  bool parentVisible;
  int parentOpacity;
  int childOpacity;
  SDL_Color atCentre;  // where parent and child overlap
  SDL_Color atSide;    // child only
};

// Test names in ctest say the case, not its bytes.
void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class TreeDrawing : public DrawingTest, public ::testing::WithParamInterface<TreeCase> {};

// A red-tinted 40 x 40 parent at (100, 100) over (or under) a green-tinted
// child three times its size centred on it.
TEST_P(TreeDrawing, OrderVisibilityAndOwnOpacity) {
  const TreeCase& c = GetParam();
  auto* parent = engine::Sprite::create(kWhitePicture);
  parent->setPosition(100, 100);
  parent->setColor({255, 0, 0});
  parent->setVisible(c.parentVisible);
  parent->setOpacity(c.parentOpacity);
  auto* child = engine::Sprite::create(kWhitePicture);
  child->setPosition(20, 20);
  child->setScale(3);
  child->setColor({0, 255, 0});
  child->setOpacity(c.childOpacity);
  parent->addChild(child, c.childZ);
  root()->addChild(parent);

  auto frame = draw();
  EXPECT_TRUE(near(pixelAtPoint(frame, {100, 100}), c.atCentre));
  EXPECT_TRUE(near(pixelAtPoint(frame, {150, 100}), c.atSide));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeDrawing,
    ::testing::Values(TreeCase{"ChildBehindParent", -1, true, 255, 255, kRed, kGreen},
                      TreeCase{"ChildInFront", 1, true, 255, 255, kGreen, kGreen},
                      TreeCase{"ChildAtSameZDrawnAfter", 0, true, 255, 255, kGreen, kGreen},
                      TreeCase{"HiddenParentHidesChild", 1, false, 255, 255, kBlack, kBlack},
                      TreeCase{"ClearParentKeepsChildOpaque", -1, true, 0, 255, kGreen, kGreen},
                      TreeCase{"HalfClearChild", -1, true, 255, 128, kRed, SDL_Color{0, 128, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, ChangingAZOrderMovesTheChildInTheDrawing) {
  auto* parent = engine::Node::create();
  root()->addChild(parent);
  auto* red = engine::Sprite::create(kWhitePicture);
  red->setColor({255, 0, 0});
  red->setPosition(100, 100);
  auto* green = engine::Sprite::create(kWhitePicture);
  green->setColor({0, 255, 0});
  green->setPosition(100, 100);
  parent->addChild(red, 5);
  parent->addChild(green, 1);
  EXPECT_TRUE(near(pixelAtPoint(draw(), {100, 100}), kRed));
  green->setLocalZOrder(9);
  EXPECT_TRUE(near(pixelAtPoint(draw(), {100, 100}), kGreen));
}

TEST_F(DrawingTest, AMissingPictureIsAPlainSquareOfThePlaceholderSize) {
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
  auto* sprite = engine::Sprite::create("no_such_picture.png");
  sprite->setPosition(200, 150);
  root()->addChild(sprite);
  auto frame = draw();
  engine::setLogSink({});
  SDL_Color square = engine::sdl::SdlRenderer::kPlaceholderColour;
  EXPECT_TRUE(near(pixelAtPoint(frame, {200, 150}), square));
  EXPECT_TRUE(near(pixelAtPoint(frame, {200 + 30, 150 + 30}), square));
  EXPECT_TRUE(near(pixelAtPoint(frame, {200 + 34, 150}), kBlack));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no_such_picture.png"), std::string::npos);
}

TEST_F(DrawingTest, TintMultipliesThePicture) {
  auto* sprite = engine::Sprite::create(kQuadrants);
  sprite->setPosition(200, 150);
  sprite->setColor({255, 128, 255});
  root()->addChild(sprite);
  auto frame = draw();
  EXPECT_TRUE(near(pixelAtPoint(frame, {220, 160}), SDL_Color{0, 128, 0, 255}, 4));    // green halved
  EXPECT_TRUE(near(pixelAtPoint(frame, {220, 140}), SDL_Color{255, 128, 0, 255}, 4));  // yellow's green halved
}

}  // namespace
}  // namespace fryvale::testing
