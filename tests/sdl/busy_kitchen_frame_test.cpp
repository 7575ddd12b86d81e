// The busiest kitchen (every upgrade bought, level 20 after 25 s of play)
// drawn by the real renderer matches the picture kept beside this test: on
// average within a few levels (a different smoothing filter may show), and
// nowhere a whole patch off (a missing, misplaced or mis-tinted picture).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/sdl/picture_store.h"
#include "offscreen_frame.h"
#include "tools/sim/kitchen_saves.h"
#include "tools/sim/runner.h"

namespace fryvale::testing {
namespace {

constexpr const char* kReference = FRYVALE_SOURCE_DIR "/tests/sdl/reference/busy_kitchen_1024x768.png";
// Mean difference of r, g and b over the frame, in levels of 255.
constexpr double kMostMeanDifference = 3;
// Mean difference over any one patch of kPatch x kPatch pixels: a picture
// cut to its shown pixels is resampled from a slightly different place (up
// to half a pixel), which sharp text shows; a missing or misplaced picture
// is far more.
constexpr int kPatch = 32;
constexpr double kMostPatchDifference = 40;

// Most pictures are drawn from their copies and need not be held.
constexpr size_t kMostPictureBytesLeft = size_t{8} << 20;

struct Comparison {
  double mean = 0, worstPatch = 0;
  int worstX = 0, worstY = 0;
};

Comparison compare(const engine::sdl::FramePixels& frame, SDL_Surface* reference) {
  Comparison c;
  int patchesX = (frame.width + kPatch - 1) / kPatch, patchesY = (frame.height + kPatch - 1) / kPatch;
  std::vector<double> patch(static_cast<size_t>(patchesX * patchesY), 0);
  std::vector<int> counted(patch.size(), 0);
  double total = 0;
  const auto* rows = static_cast<const uint8_t*>(reference->pixels);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      SDL_Color a = frame.at(x, y);
      const uint8_t* b = rows + y * reference->pitch + x * 4;
      int d = std::abs(a.r - b[0]) + std::abs(a.g - b[1]) + std::abs(a.b - b[2]);
      total += d;
      size_t i = static_cast<size_t>((y / kPatch) * patchesX + x / kPatch);
      patch[i] += d;
      ++counted[i];
    }
  }
  c.mean = total / (3.0 * frame.width * frame.height);
  for (size_t i = 0; i < patch.size(); ++i) {
    double m = patch[i] / (3.0 * counted[i]);
    if (m > c.worstPatch) {
      c.worstPatch = m;
      c.worstX = static_cast<int>(i % patchesX) * kPatch;
      c.worstY = static_cast<int>(i / patchesX) * kPatch;
    }
  }
  return c;
}

TEST(BusyKitchenFrame, MatchesTheKeptPictureWithinAFewLevels) {
  engine::Size points(1024, 768);
  sim::Options options;
  options.size = points;
  options.output = [](const std::string&) {};
  sim::Runner runner(std::move(options));
  OffscreenFrame frame(points);
  ASSERT_TRUE(frame.ok()) << frame.error();
  ASSERT_EQ(runner.runScript("launch\n" + sim::fullyUpgradedStoreLines() + "open PlayArea 20\nwait 25\n"), "");
  SDL_Surface* loaded = IMG_Load(kReference);
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(reference, nullptr);
  // The first frame draws pictures scaled as it goes; later ones draw the
  // copies kept at their drawn size, and then with the pictures themselves
  // let go.
  struct Stage {
    const char* name;
    int framesBefore;
  };
  const int letGo = 3 * static_cast<int>(engine::sdl::PictureStore::kLetGoAfterFrames);
  for (Stage stage : {Stage{"the first frame", 0}, Stage{"a later frame", 1}, Stage{"its pictures let go", letGo}}) {
    for (int i = 0; i < stage.framesBefore; ++i) frame.draw();
    engine::sdl::FramePixels drawn = frame.draw();
    ASSERT_EQ(drawn.width, reference->w);
    ASSERT_EQ(drawn.height, reference->h);
    Comparison c = compare(drawn, reference);
    EXPECT_LE(c.mean, kMostMeanDifference) << stage.name;
    EXPECT_LE(c.worstPatch, kMostPatchDifference)
        << stage.name << ": the patch at " << c.worstX << "," << c.worstY << " from the top left";
  }
  EXPECT_GT(frame.renderer().scaledCopies().copies(), 0u);
  EXPECT_LT(frame.renderer().pictures().bytes(), kMostPictureBytesLeft);
  SDL_FreeSurface(reference);
}

}  // namespace
}  // namespace fryvale::testing
