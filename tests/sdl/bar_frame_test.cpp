// Bar indicators draw the part of their picture that the percentage reveals:
// a bar grows from its mid point along its change rate, a radial one sweeps
// clockwise from twelve o'clock (counter-clockwise reversed).
#include <gtest/gtest.h>

#include <ostream>

#include "drawing_fixture.h"
#include "engine/bar_indicator.h"
#include "engine/sprite.h"

namespace fryvale::testing {
namespace {

struct BarCase {
  const char* name;
  engine::BarIndicator::Kind kind;
  engine::Vec2 midpoint, rate;
  float percent;
  bool reverse;
  // Whether each quadrant of the picture shows: red (top left), green (top
  // right), blue (bottom left), yellow (bottom right).
  bool red, green, blue, yellow;
};

// Test names in ctest say the case, not its bytes.
void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class BarDrawing : public DrawingTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarDrawing, ShowsOnlyTheRevealedPart) {
  const BarCase& c = GetParam();
  auto* bar = engine::BarIndicator::create(engine::Sprite::create(kQuadrants));
  bar->setKind(c.kind);
  bar->setMidpoint(c.midpoint);
  bar->setBarChangeRate(c.rate);
  bar->setReverseDirection(c.reverse);
  bar->setPercentage(c.percent);
  bar->setPosition(200, 150);
  root()->addChild(bar);
  auto frame = draw();
  auto shows = [&](engine::Vec2 p, SDL_Color colour, bool expected) {
    SDL_Color got = pixelAtPoint(frame, p);
    EXPECT_EQ(near(got, colour), expected) << "at " << p.x << "," << p.y;
    if (!expected) {
      EXPECT_TRUE(near(got, kBlack)) << "at " << p.x << "," << p.y;
    }
  };
  // Quadrant centres, a little towards the picture's middle so that a bar
  // or a pie edge through a quadrant's centre line does not decide.
  shows({180, 160}, kRed, c.red);
  shows({220, 160}, kGreen, c.green);
  shows({180, 140}, kBlue, c.blue);
  shows({220, 140}, kYellow, c.yellow);
}

using Kind = engine::BarIndicator::Kind;
INSTANTIATE_TEST_SUITE_P(
    Cases, BarDrawing,
    ::testing::Values(BarCase{"FullBar", Kind::Bar, {0, 0.5f}, {1, 0}, 100, false, true, true, true, true},
                      BarCase{"HalfBarFromTheLeft", Kind::Bar, {0, 0.5f}, {1, 0}, 50, false, true, false, true, false},
                      BarCase{"HalfBarFromTheRight", Kind::Bar, {1, 0.5f}, {1, 0}, 50, false, false, true, false, true},
                      BarCase{"HalfBarUpFromTheBottom", Kind::Bar, {0.5f, 0}, {0, 1}, 50, false, false, false, true,
                              true},
                      BarCase{"EmptyBar", Kind::Bar, {0, 0.5f}, {1, 0}, 0, false, false, false, false, false},
                      BarCase{"QuarterPie", Kind::Radial, {0.5f, 0.5f}, {1, 1}, 25, false, false, true, false, false},
                      BarCase{"ThreeQuarterPie", Kind::Radial, {0.5f, 0.5f}, {1, 1}, 75, false, false, true, true,
                              true},
                      BarCase{"QuarterPieReversed", Kind::Radial, {0.5f, 0.5f}, {1, 1}, 25, true, true, false, false,
                              false},
                      BarCase{"FullPie", Kind::Radial, {0.5f, 0.5f}, {1, 1}, 100, false, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
