// The title screen drawn by the real renderer: the play button shows where
// the screen puts it, at any window size, and a wider window letterboxes.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/director.h"
#include "engine/sprite.h"
#include "game/menus/main_screen.h"
#include "offscreen_frame.h"
#include "tests/support/quiet_runner.h"
#include "tools/sim/runner.h"

namespace fryvale::testing {
namespace {

using engine::sdl::FramePixels;

struct Difference {
  int inside = 0, insideTotal = 0, outside = 0;
};

// Compares two frames inside and outside a box of pixels.
Difference compare(const FramePixels& a, const FramePixels& b, SDL_Rect box) {
  Difference d;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      bool in = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
      bool differs = !near(a.at(x, y), b.at(x, y), 0);
      if (in) {
        ++d.insideTotal;
        d.inside += differs ? 1 : 0;
      } else {
        d.outside += differs ? 1 : 0;
      }
    }
  }
  return d;
}

struct SizeCase {
  int width, height;
};

// Test names in ctest say the case, not its bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class PlayButtonOnScreen : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PlayButtonOnScreen, PixelsUnderItsPlaceAreTheButtonsAndNothingElseChanges) {
  SizeCase size = GetParam();
  engine::Size points(static_cast<float>(size.width), static_cast<float>(size.height));
  sim::Runner runner(test_support::quietOptions(points));
  OffscreenFrame frame(points);
  ASSERT_TRUE(frame.ok()) << frame.error();
  ASSERT_EQ(runner.runScript("launch\nframes 1\n"), "");
  auto* screen = dynamic_cast<MainScreen*>(runner.screen());
  ASSERT_NE(screen, nullptr);

  FramePixels with = frame.draw();
  ASSERT_EQ(with.width, size.width);
  ASSERT_EQ(with.height, size.height);
  screen->playButton->setVisible(false);
  FramePixels without = frame.draw();

  // Where the button belongs: design (512, 270) on the window's scale, the
  // size of its picture times the scale. Worked out here from the layout,
  // not asked of the node.
  float sx = static_cast<float>(size.width) / 1024, sy = static_cast<float>(size.height) / 768;
  engine::Size picture = screen->playButton->texture()->size();
  float w = picture.width * sx, h = picture.height * sy;
  float cx = 512 * sx, cy = static_cast<float>(size.height) - 270 * sy;
  SDL_Rect box{static_cast<int>(std::floor(cx - w / 2)) - 1, static_cast<int>(std::floor(cy - h / 2)) - 1,
               static_cast<int>(std::ceil(w)) + 2, static_cast<int>(std::ceil(h)) + 2};
  Difference d = compare(with, without, box);
  EXPECT_EQ(d.outside, 0) << "the button drew outside its place";
  EXPECT_GT(d.inside, d.insideTotal / 2) << "too little of the button's place shows the button";
  // Its middle is the button, not the background.
  SDL_Color middleWith = with.at(static_cast<int>(cx), static_cast<int>(cy));
  SDL_Color middleWithout = without.at(static_cast<int>(cx), static_cast<int>(cy));
  EXPECT_FALSE(near(middleWith, middleWithout, 8));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, PlayButtonOnScreen,
                         ::testing::Values(SizeCase{1024, 768}, SizeCase{1920, 1080}, SizeCase{800, 600}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(Letterbox, AWiderWindowKeepsTheLayoutAndBarsTheSides) {
  sim::Runner runner(test_support::quietOptions());
  OffscreenFrame frame({1024, 768});
  ASSERT_TRUE(frame.ok()) << frame.error();
  ASSERT_EQ(runner.runScript("launch\nframes 1\n"), "");
  FramePixels fitted = frame.draw();

  // Twice as wide, same height: the frame keeps its 1024 x 768 pixels in the middle.
  SDL_SetWindowSize(frame.window().window(), 2048, 768);
  frame.renderer().drawFrame(engine::Director::instance());
  const auto& fit = frame.renderer().fit();
  EXPECT_EQ(fit.x, 512);
  EXPECT_EQ(fit.width, 1024);
  EXPECT_FLOAT_EQ(fit.scale, 1.0f);
  FramePixels middle = engine::sdl::captureFrame(frame.window().renderer(), fit);
  ASSERT_EQ(middle.width, 1024);
  int differing = 0;
  for (size_t i = 0; i < middle.rgba.size(); ++i) differing += middle.rgba[i] != fitted.rgba[i] ? 1 : 0;
  EXPECT_EQ(differing, 0);

  // The bars are black.
  engine::FrameFit whole = engine::fitFrame({2048, 768}, 2048, 768);
  FramePixels all = engine::sdl::captureFrame(frame.window().renderer(), whole);
  EXPECT_TRUE(near(all.at(10, 384), SDL_Color{0, 0, 0, 255}, 0));
  EXPECT_TRUE(near(all.at(2040, 384), SDL_Color{0, 0, 0, 255}, 0));

  // A touch in the middle of the window is the middle of the game.
  engine::Vec2 p = fit.toPoint({1024, 384}, {1024, 768});
  EXPECT_FLOAT_EQ(p.x, 512);
  EXPECT_FLOAT_EQ(p.y, 384);
}

}  // namespace
}  // namespace fryvale::testing
