// The frame's fit into the window and the frame loop's measured step.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/frame_delta.h"
#include "engine/frame_fit.h"

namespace fryvale::testing {
namespace {

// A frame in points, a drawable in pixels, and the expected scale and rectangle in pixels.
// Whatever the rectangle leaves free is split evenly, so x is (drawableW - w) / 2 and y is
// (drawableH - h) / 2.
struct FitCase {
  float frameW, frameH;
  int drawableW, drawableH;
  float scale;
  int x, y, w, h;
};

// Test names in ctest say the case, not its bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.frameW << "x" << c.frameH << " in " << c.drawableW << "x" << c.drawableH; }

class FrameFitting : public ::testing::TestWithParam<FitCase> {};

// The expected scale is the smaller of the two ratios, so neither side overflows. For 1920 x 1080
// they are 1.875 and 1.40625: at 1.40625 the frame is 1440 x 1080, and the 480 columns left over
// make two bars of 240.
TEST_P(FrameFitting, LargestCentredFit) {
  const FitCase& c = GetParam();
  auto fit = engine::fitFrame({c.frameW, c.frameH}, c.drawableW, c.drawableH);
  EXPECT_FLOAT_EQ(fit.scale, c.scale);
  EXPECT_EQ(fit.x, c.x);
  EXPECT_EQ(fit.y, c.y);
  EXPECT_EQ(fit.width, c.w);
  EXPECT_EQ(fit.height, c.h);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameFitting,
                         ::testing::Values(FitCase{1024, 768, 1024, 768, 1, 0, 0, 1024, 768},
                                           // high density: twice the pixels
                                           FitCase{1024, 768, 2048, 1536, 2, 0, 0, 2048, 1536},
                                           // wider: bars left and right
                                           FitCase{1024, 768, 1920, 1080, 1.40625f, 240, 0, 1440, 1080},
                                           // taller: bars above and below
                                           FitCase{1024, 768, 1024, 1024, 1, 0, 128, 1024, 768},
                                           FitCase{1024, 768, 512, 768, 0.5f, 0, 192, 512, 384}));

// Points run y up and pixels y down, so the frame's top-left point (0, 768) lands at (240, 0),
// just inside the left bar. The opposite pixel corner (1680, 1080) comes back as (1024, 0), the
// bottom right.
TEST(FrameFitting, PointsAndPixelsMapBothWays) {
  auto fit = engine::fitFrame({1024, 768}, 1920, 1080);
  engine::Vec2 pixel = fit.toPixel({0, 768}, {1024, 768});
  EXPECT_FLOAT_EQ(pixel.x, 240);
  EXPECT_FLOAT_EQ(pixel.y, 0);
  engine::Vec2 back = fit.toPoint({240 + 1440, 1080}, {1024, 768});
  EXPECT_FLOAT_EQ(back.x, 1024);
  EXPECT_FLOAT_EQ(back.y, 0);
}

// The limit of 0.2 s is itself still measured. A negative gap gives 0, so time never runs
// backwards.
TEST(FrameDelta, LongGapsCountAsOneSixtiethOfASecond) {
  EXPECT_DOUBLE_EQ(engine::frameDelta(1.0 / 60), 1.0 / 60);
  EXPECT_DOUBLE_EQ(engine::frameDelta(0.2), 0.2);
  EXPECT_DOUBLE_EQ(engine::frameDelta(0.2001), 1.0 / 60);
  EXPECT_DOUBLE_EQ(engine::frameDelta(5), 1.0 / 60);
  EXPECT_DOUBLE_EQ(engine::frameDelta(-1), 0);
}

}  // namespace
}  // namespace fryvale::testing
