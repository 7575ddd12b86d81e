// Sprites land where their transform says: turned, mirrored, scaled, and
// skewed (turned under a parent scaled unevenly). The expected places are
// worked out by hand from the picture's quadrants.
#include <gtest/gtest.h>

#include <ostream>

#include "drawing_fixture.h"
#include "engine/sprite.h"

namespace fryvale::testing {
namespace {

struct TransformCase {
  const char* name;
  float rotation;
  bool mirrored;
  float scale;
  bool unevenParent;  // parent scaled (2, 1); the sprite at (100, 150) in it
  // Where the centres of the red, green, blue and yellow quadrants land.
  engine::Vec2 red, green, blue, yellow;
};

// Test names in ctest say the case, not its bytes.
void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class SpriteTransform : public DrawingTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(SpriteTransform, QuadrantsLandWhereTheTransformPutsThem) {
  const TransformCase& c = GetParam();
  auto* sprite = engine::Sprite::create(kQuadrants);
  sprite->setRotation(c.rotation);
  sprite->setFlippedX(c.mirrored);
  sprite->setScale(c.scale);
  if (c.unevenParent) {
    auto* parent = engine::Node::create();
    parent->setScale(2, 1);
    root()->addChild(parent);
    sprite->setPosition(100, 150);
    parent->addChild(sprite);
  } else {
    sprite->setPosition(200, 150);
    root()->addChild(sprite);
  }
  auto frame = draw();
  EXPECT_TRUE(near(pixelAtPoint(frame, c.red), kRed)) << "red";
  EXPECT_TRUE(near(pixelAtPoint(frame, c.green), kGreen)) << "green";
  EXPECT_TRUE(near(pixelAtPoint(frame, c.blue), kBlue)) << "blue";
  EXPECT_TRUE(near(pixelAtPoint(frame, c.yellow), kYellow)) << "yellow";
  // Far from the sprite there is only the black frame.
  EXPECT_TRUE(near(pixelAtPoint(frame, {20, 20}), kBlack));
  EXPECT_TRUE(near(pixelAtPoint(frame, {380, 280}), kBlack));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTransform,
    ::testing::Values(
        TransformCase{"Upright", 0, false, 1, false, {180, 160}, {220, 160}, {180, 140}, {220, 140}},
        TransformCase{"Mirrored", 0, true, 1, false, {220, 160}, {180, 160}, {220, 140}, {180, 140}},
        // A quarter turn clockwise: the picture's top faces right.
        TransformCase{"QuarterTurn", 90, false, 1, false, {210, 170}, {210, 130}, {190, 170}, {190, 130}},
        TransformCase{"MirroredQuarterTurn", 90, true, 1, false, {210, 130}, {210, 170}, {190, 130}, {190, 170}},
        TransformCase{"HalfTurnDoubled", 180, false, 2, false, {240, 130}, {160, 130}, {240, 170}, {160, 170}},
        TransformCase{"EighthTurnBackwards", -45, false, 1, false,
                      // +x goes to (0.707, 0.707), +y to (-0.707, 0.707).
                      {178.79, 142.93}, {207.07, 171.21}, {192.93, 128.79}, {221.21, 157.07}},
        // Turned 45 degrees inside a parent scaled (2, 1): +x goes to
        // (1.414, -0.707), +y to (1.414, 0.707), a skewed picture.
        TransformCase{"SkewedByUnevenParent", 45, false, 1, true, {185.86, 171.21}, {242.43, 142.93},
                      {157.57, 157.07}, {214.14, 128.79}},
        TransformCase{"SkewedAndMirrored", 45, true, 1, true, {242.43, 142.93}, {185.86, 171.21},
                      {214.14, 128.79}, {157.57, 157.07}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
