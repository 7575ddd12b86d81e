// The frame's draw list, looked at headless: which pictures a tree gives,
// in what order, where they land on the frame, in what colour, and the
// shapes of bars and pies, as every backend then draws them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/bar_indicator.h"
#include "engine/draw_list.h"
#include "engine/label.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "engine/tree_drawer.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Affine;
using engine::DrawColour;
using engine::DrawItem;
using engine::DrawPart;
using engine::DrawSource;
using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr Size kFrame{400, 300};
// Points (y up) to the frame's pixels (y down), one pixel a point.
const Affine kToPixel{1, 0, 0, -1, 0, kFrame.height};

// Hands out label handles 100, 101, ... with a fixed pixel width.
class FakeLabels : public engine::LabelPictures {
 public:
  int width = 50;
  std::vector<float> densities;
  Picture labelPicture(const engine::Label&, float pixelsPerPoint) override {
    densities.push_back(pixelsPerPoint);
    return Picture{static_cast<intptr_t>(100 + densities.size() - 1), width};
  }
};

void expectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// Where an item's quad corner (fractions of its rectangle, from the
// bottom left) lands on the frame.
Vec2 corner(const DrawItem& item, float fx, float fy) {
  const Rect& l = item.local;
  return item.toPixel.apply({l.minX() + fx * l.size.width, l.minY() + fy * l.size.height});
}

class DrawListTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    writePng(assets.file("tray.png"), 40, 20);
    writePng(assets.file("dot.png"), 10, 10);
  }
  const engine::DrawList& drawList() {
    drawer.draw(*scene, kToPixel, kFrame, labels, list);
    return list;
  }
  engine::Sprite* sprite(const std::string& picture, Vec2 at, engine::Node* parent = nullptr) {
    auto* s = engine::Sprite::create(picture);
    s->setAnchorPoint({0, 0});
    s->setPosition(at.x, at.y);
    (parent != nullptr ? parent : scene)->addChild(s);
    return s;
  }
  engine::TreeDrawer drawer;
  engine::DrawList list;
  FakeLabels labels;
};

TEST_F(DrawListTest, PicturesComeInDrawingOrderAndHiddenOnesNot) {
  auto* parent = sprite("tray.png", {10, 10});
  auto* below = sprite("dot.png", {1, 1}, parent);
  below->setLocalZOrder(-1);
  auto* above = sprite("dot.png", {2, 2}, parent);
  auto* faded = sprite("tray.png", {100, 100});
  faded->setOpacity(0);  // itself not drawn, its child is
  auto* childOfFaded = sprite("dot.png", {3, 3}, faded);
  auto* hidden = sprite("tray.png", {200, 100});
  hidden->setVisible(false);
  sprite("dot.png", {0, 0}, hidden);
  auto* flattened = sprite("tray.png", {250, 100});
  flattened->setScale(0);
  sprite("dot.png", {0, 0}, flattened);
  sprite("tray.png", {5000, 100});  // parked far off the frame
  sprite("tray.png", {-30, 100});   // partly on it

  const auto& items = drawList().items();
  ASSERT_EQ(items.size(), 5u);
  // Each item by where its bottom-left corner lands.
  expectNear(corner(items[0], 0, 0), {11, 300 - 11}, "the child below its parent");
  expectNear(corner(items[1], 0, 0), {10, 300 - 10}, "the parent");
  expectNear(corner(items[2], 0, 0), {12, 300 - 12}, "the child above it");
  expectNear(corner(items[3], 0, 0), {103, 300 - 103}, "the faded sprite's child");
  expectNear(corner(items[4], 0, 0), {-30, 300 - 100}, "the sprite partly on the frame");
  EXPECT_EQ(items[1].picture, parent->texture());
  EXPECT_EQ(items[0].picture, below->texture());
  EXPECT_EQ(items[2].picture, above->texture());
  EXPECT_EQ(items[3].picture, childOfFaded->texture());
  for (const DrawItem& item : items) {
    EXPECT_EQ(item.source, DrawSource::Picture);
    EXPECT_FALSE(item.isFan());
    EXPECT_EQ(item.part, DrawPart{});
  }
}

TEST_F(DrawListTest, AMirroredTurnedPictureLandsThroughItsFullTransform) {
  auto* s = sprite("tray.png", {200, 150});
  s->setAnchorPoint({0.5f, 0.5f});
  s->setScale(2);
  s->setRotation(90);  // clockwise on screen
  s->setFlippedX(true);
  s->setColor({255, 128, 0});
  s->setOpacity(128);
  const auto& items = drawList().items();
  ASSERT_EQ(items.size(), 1u);
  const DrawItem& item = items[0];
  // 40 x 20 doubled and turned a quarter clockwise: 40 wide, 80 high about
  // (200, 150), the picture's top edge down its right side; mirrored, the
  // picture's top-left corner is that side's lower end (pixels, y down).
  Vec2 topLeftOfPicture = corner(item, 0, 1);
  expectNear(topLeftOfPicture, {200 + 20, 150 + 40}, "the picture's top-left corner");
  expectNear(corner(item, 1, 1), {200 + 20, 150 - 40}, "the picture's top-right corner");
  expectNear(corner(item, 0, 0), {200 - 20, 150 + 40}, "the picture's bottom-left corner");
  EXPECT_EQ(item.colour, (DrawColour{255, 128, 0, 128}));
  EXPECT_NEAR(item.density, 2, 1e-4);
}

TEST_F(DrawListTest, AMissingPictureIsAGreySquareUnderItsTint) {
  auto* s = sprite("no_such_picture.png", {10, 10});
  s->setColor({255, 0, 128});
  const auto& items = drawList().items();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].source, DrawSource::Plain);
  EXPECT_EQ(items[0].picture, nullptr);
  // The grey of 200 times the tint, rounded.
  EXPECT_EQ(items[0].colour, (DrawColour{200, 0, 100, 255}));
}

TEST_F(DrawListTest, ABarShowsTheRevealedPartOfItsPicture) {
  auto* bar = engine::BarIndicator::create(engine::Sprite::create("tray.png"));
  bar->setKind(engine::BarIndicator::Kind::Bar);
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(25);
  bar->setAnchorPoint({0, 0});
  bar->setPosition(100, 100);
  scene->addChild(bar);
  const auto& items = drawList().items();
  ASSERT_EQ(items.size(), 1u);
  // A quarter from the left: 10 of the 40 points, the picture's left quarter.
  EXPECT_EQ(items[0].local, Rect(0, 0, 10, 20));
  EXPECT_EQ(items[0].part, (DrawPart{0, 0, 0.25f, 1}));
  EXPECT_FALSE(items[0].isFan());
}

TEST_F(DrawListTest, ARadialBarIsAFanOfItsPieOverTheWholePicture) {
  auto* bar = engine::BarIndicator::create(engine::Sprite::create("tray.png"));
  bar->setPercentage(25);
  bar->setAnchorPoint({0, 0});
  bar->setPosition(100, 100);
  scene->addChild(bar);
  const engine::DrawList& l = drawList();
  ASSERT_EQ(l.items().size(), 1u);
  const DrawItem& item = l.items()[0];
  ASSERT_TRUE(item.isFan());
  EXPECT_EQ(item.local, Rect(0, 0, 40, 20));
  // A quarter turn clockwise from twelve o'clock about the middle (20, 10):
  // up to the top edge, the top-right corner, then three o'clock.
  const std::vector<Vec2> want{{20, 10}, {20, 20}, {40, 20}, {40, 10}};
  ASSERT_EQ(item.fanPoints, want.size());
  for (size_t i = 0; i < want.size(); ++i) expectNear(l.fan()[item.firstFanPoint + i], want[i], "a fan point");
}

struct PieCase {
  const char* name;
  float percent;
  bool reverse;
  Vec2 centre;
  std::vector<Vec2> outline;  // of a 100 x 100 rectangle
};

void PrintTo(const PieCase& c, std::ostream* os) { *os << c.name; }

class PieOutline : public ::testing::TestWithParam<PieCase> {};

TEST_P(PieOutline, RunsFromTwelveOClockAlongTheEdges) {
  const PieCase& c = GetParam();
  std::vector<Vec2> got = engine::pieOutline({100, 100}, c.centre, c.percent, c.reverse);
  ASSERT_EQ(got.size(), c.outline.size());
  for (size_t i = 0; i < got.size(); ++i) expectNear(got[i], c.outline[i], c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PieOutline,
    ::testing::Values(
        PieCase{"Nothing", 0, false, {0.5f, 0.5f}, {}},
        PieCase{"AnEighth", 12.5f, false, {0.5f, 0.5f}, {{50, 50}, {50, 100}, {100, 100}}},
        PieCase{"AQuarter", 25, false, {0.5f, 0.5f}, {{50, 50}, {50, 100}, {100, 100}, {100, 50}}},
        PieCase{"AQuarterBackwards", 25, true, {0.5f, 0.5f}, {{50, 50}, {50, 100}, {0, 100}, {0, 50}}},
        PieCase{"Half", 50, false, {0.5f, 0.5f}, {{50, 50}, {50, 100}, {100, 100}, {100, 0}, {50, 0}}},
        PieCase{"Whole",
                100,
                false,
                {0.5f, 0.5f},
                {{50, 50}, {50, 100}, {100, 100}, {100, 0}, {0, 0}, {0, 100}, {50, 100}}},
        PieCase{"AQuarterAboutTheBottomLeft", 25, false, {0, 0}, {{0, 0}, {0, 100}, {100, 100}, {100, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawListTest, ALabelIsItsRenderedTextOverItsArea) {
  auto* plain = engine::Label::create("12", "font.ttf", 20);
  plain->setAnchorPoint({0, 0});
  plain->setPosition(10, 10);
  scene->addChild(plain);
  auto* boxed = engine::Label::create("No More Update", "font.ttf", 20);
  boxed->setDimensions(Size(30, 60));
  boxed->setAnchorPoint({0, 0});
  boxed->setPosition(100, 100);
  boxed->setScale(2);
  scene->addChild(boxed);
  auto* parked = engine::Label::create("far", "font.ttf", 20);
  parked->setPosition(5000, 5000);
  scene->addChild(parked);

  labels.width = 100;  // pixels; the box is 60 pixels wide at the boxed label's density of 2
  const auto& items = drawList().items();
  ASSERT_EQ(items.size(), 2u);
  ASSERT_EQ(labels.densities.size(), 2u) << "a label off the frame is never rendered";
  EXPECT_EQ(items[0].source, DrawSource::Text);
  EXPECT_EQ(items[0].text, 100);
  EXPECT_EQ(items[0].local, Rect(0, 0, plain->contentSize().width, plain->contentSize().height));
  EXPECT_EQ(items[1].text, 101);
  // 100 pixels at 2 a point is 50 points: 10 over each side of the 30-point box.
  EXPECT_EQ(items[1].local, Rect(-10, 0, 50, 60));
  EXPECT_GE(labels.densities[1], 2);
}

TEST_F(DrawListTest, ParticleTintsAreRoundedToSixteenLevelsKeepingNoneAndFull) {
  struct Level {
    float in;
    int out;
  };
  for (Level l : {Level{0, 0}, Level{1, 255}, Level{0.5f, 136}, Level{0.03f, 0}, Level{0.04f, 17}}) {
    EXPECT_EQ(engine::TreeDrawer::particleLevel(l.in), l.out) << l.in;
  }
}

struct CutCase {
  const char* name;
  Rect local;
  DrawPart part, content;
  bool kept;
  Rect cutLocal;
  DrawPart cutPart;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutToContent : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutToContent, NarrowsTheRectangleToWhatTheCutPictureStillShows) {
  const CutCase& c = GetParam();
  DrawItem item;
  item.local = c.local;
  item.part = c.part;
  Rect local;
  DrawPart part;
  ASSERT_EQ(engine::cutToContent(item, c.content, &local, &part), c.kept);
  if (!c.kept) return;
  EXPECT_NEAR(local.minX(), c.cutLocal.minX(), 1e-4);
  EXPECT_NEAR(local.minY(), c.cutLocal.minY(), 1e-4);
  EXPECT_NEAR(local.size.width, c.cutLocal.size.width, 1e-4);
  EXPECT_NEAR(local.size.height, c.cutLocal.size.height, 1e-4);
  EXPECT_NEAR(part.u0, c.cutPart.u0, 1e-5);
  EXPECT_NEAR(part.v0, c.cutPart.v0, 1e-5);
  EXPECT_NEAR(part.u1, c.cutPart.u1, 1e-5);
  EXPECT_NEAR(part.v1, c.cutPart.v1, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CutToContent,
    ::testing::Values(
        // A 100 x 50 picture whose pixels all lie in its middle half across
        // and its top half down: the rectangle shrinks to that, y up.
        CutCase{"WholePicture", Rect(0, 0, 100, 50), {0, 0, 1, 1}, {0.25f, 0, 0.75f, 0.5f}, true,
                Rect(25, 25, 50, 25), {0, 0, 1, 1}},
        // The left half of it (a bar): only its content's left half remains.
        CutCase{"LeftHalf", Rect(0, 0, 50, 50), {0, 0, 0.5f, 1}, {0.25f, 0, 0.75f, 0.5f}, true,
                Rect(25, 25, 25, 25), {0, 0, 0.5f, 1}},
        CutCase{"NothingLeft", Rect(0, 0, 20, 50), {0, 0, 0.2f, 1}, {0.25f, 0, 0.75f, 0.5f}, false, Rect(), {}},
        CutCase{"NothingCut", Rect(-5, -5, 10, 10), {0, 0, 1, 1}, {0, 0, 1, 1}, true, Rect(-5, -5, 10, 10),
                {0, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine_test
