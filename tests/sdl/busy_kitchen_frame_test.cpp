// The busiest kitchen (every upgrade bought, level 20 after 25 s of play)
// drawn by the real renderer matches the picture kept beside this test: on
// average within a few levels (a different smoothing filter may show), and
// nowhere a whole patch off (a missing, misplaced or mis-tinted picture).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "engine/sdl/frame_capture.h"
#include "engine/sdl/picture_store.h"
#include "engine/sdl/texture_atlas.h"
#include "offscreen_frame.h"
#include "tests/support/quiet_runner.h"
#include "tests/support/sanitized.h"
#include "tools/sim/kitchen_saves.h"
#include "tools/sim/runner.h"

namespace fryvale::testing {
namespace {

constexpr const char* kReference = FRYVALE_SOURCE_DIR "/tests/sdl/reference/busy_kitchen_1024x768.png";
// Mean difference of r, g and b over the frame, in levels of 255.
constexpr double kMostMeanDifference = 3;
// The OpenGL renderer lays each picture at its exact place, between pixels
// where it falls between them (a picture of odd height centred on a whole
// point), and smooths it there; the software renderer puts it on the whole
// pixels nearest. Every edge differs a little: 3.9 levels on average.
constexpr double kMostMeanDifferenceOpenGl = 5;
// Mean difference over any one patch of kPatch x kPatch pixels: a picture
// cut to its shown pixels is resampled from a slightly different place (up
// to half a pixel), which sharp text shows; a missing or misplaced picture
// is far more.
constexpr int kPatch = 32;
constexpr double kMostPatchDifference = 40;

using test_support::kSanitized;

// Draws handed to SDL in one OpenGL frame, at most.
constexpr int kMostOpenGlCalls = 10;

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

// The busiest kitchen at 1024 x 768, its runner kept for as long as the
// frame is drawn.
struct BusyKitchen {
  engine::Size points{1024, 768};
  sim::Runner runner{test_support::quietOptions(points)};
  std::string open() { return runner.runScript("launch\n" + sim::fullyUpgradedStoreLines() + "open PlayArea 20\nwait 25\n"); }
};

// The kept picture in the channel order of FramePixels; null when unreadable.
SDL_Surface* loadReference() {
  SDL_Surface* loaded = IMG_Load(kReference);
  if (loaded == nullptr) return nullptr;
  SDL_Surface* reference = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  return reference;
}

struct Stage {
  const char* name;
  int framesBefore;
};

// Draws the frame at each stage and holds it against the reference.
void expectEachStageMatches(OffscreenFrame& frame, SDL_Surface* reference, std::initializer_list<Stage> stages,
                            double mostMean, const std::string& keepLastAs = "") {
  engine::sdl::FramePixels drawn;
  for (Stage stage : stages) {
    for (int i = 0; i < stage.framesBefore; ++i) frame.draw();
    drawn = frame.draw();
    ASSERT_EQ(drawn.width, reference->w);
    ASSERT_EQ(drawn.height, reference->h);
    Comparison c = compare(drawn, reference);
    EXPECT_LE(c.mean, mostMean) << stage.name;
    EXPECT_LE(c.worstPatch, kMostPatchDifference)
        << stage.name << ": the patch at " << c.worstX << "," << c.worstY << " from the top left";
  }
  std::string error;
  if (!keepLastAs.empty()) {
    EXPECT_TRUE(engine::sdl::savePng(drawn, keepLastAs, &error)) << error;
  }
}

TEST(BusyKitchenFrame, MatchesTheKeptPictureWithinAFewLevels) {
  BusyKitchen kitchen;
  OffscreenFrame frame(kitchen.points);
  ASSERT_TRUE(frame.ok()) << frame.error();
  ASSERT_EQ(kitchen.open(), "");
  SDL_Surface* reference = loadReference();
  ASSERT_NE(reference, nullptr) << IMG_GetError();
  // The first frame draws pictures scaled as it goes; later ones draw the
  // copies kept at their drawn size, and then with the pictures themselves
  // let go.
  const int letGo = 3 * static_cast<int>(engine::sdl::PictureStore::kLetGoAfterFrames);
  expectEachStageMatches(frame, reference,
                         {Stage{"the first frame", 0}, Stage{"a later frame", 1}, Stage{"its pictures let go", letGo}},
                         kMostMeanDifference);
  EXPECT_GT(frame.renderer().scaledCopies().copies(), 0u);
  EXPECT_LT(frame.renderer().pictures().bytes(), kMostPictureBytesLeft);
  EXPECT_EQ(frame.renderer().atlas().pages(), 0) << "the software renderer draws from copies, not pages";
  SDL_FreeSurface(reference);
}

// The same frame through SDL's OpenGL renderer (Mesa's llvmpipe where there
// is no graphics card), its pictures and texts on the atlas's pages. The
// frame it drew is kept in the build folder to look at.
TEST(BusyKitchenFrame, OnTheOpenGlRendererMatchesTheSamePicture) {
  if (kSanitized) {
    // The atlas itself is checked under the sanitizers on the software
    // renderer (texture_atlas_test).
    GTEST_SKIP() << "the OpenGL frame is checked in the optimised build only: Mesa's driver leaks at exit, after "
                    "SDL has unloaded it, where LeakSanitizer can name no library to pass over";
  }
  BusyKitchen kitchen;
  OffscreenFrame frame(kitchen.points, "opengl");
  if (!frame.ok()) GTEST_SKIP() << "no OpenGL renderer here, the OpenGL frame is not checked: " << frame.error();
  ASSERT_EQ(kitchen.open(), "");
  SDL_Surface* reference = loadReference();
  ASSERT_NE(reference, nullptr) << IMG_GetError();
  expectEachStageMatches(frame, reference, {Stage{"the first frame", 0}, Stage{"a later frame", 1}},
                         kMostMeanDifferenceOpenGl, FRYVALE_BINARY_DIR "/busy_kitchen_opengl_1024x768.png");
  const engine::sdl::TextureAtlas& atlas = frame.renderer().atlas();
  EXPECT_GT(atlas.pages(), 0);
  // Every picture and text of this frame fits one page: it is drawn in
  // one call, or a few where a blend changes.
  EXPECT_EQ(atlas.pages(), 1);
  EXPECT_LE(frame.renderer().sdlCallsLastFrame(), kMostOpenGlCalls);
  SDL_FreeSurface(reference);
}

}  // namespace
}  // namespace fryvale::testing
