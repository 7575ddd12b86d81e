// Every picture has an hd twin in hd/ under the same name, at exactly twice
// its table size, showing the same drawing: shrunk back by averaging each
// 2 x 2 block, it matches the picture up to antialiasing. A drawing that
// ignored the scaled context (painting in device pixels) would fill only a
// corner of its twin and fail here.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "assets/catalog/catalog.h"
#include "tests/assets/asset_files.h"

namespace {

using fryvale::asset_tests::assetPath;
using fryvale::asset_tests::pngSize;

std::string hdPath(const std::string& name) { return assetPath("hd/" + name); }

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface load(const std::string& path) {
  return Surface(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
}

// Channel c (0 blue .. 3 alpha, premultiplied) of pixel (x, y); opaque
// formats have no alpha byte worth reading.
int channel(cairo_surface_t* s, int x, int y, int c) {
  if (c == 3 && cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32) return 255;
  const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
  return int((px >> (8 * c)) & 255);
}

// How far the picture and its twin averaged down over 2 x 2 blocks differ,
// as a share of what they hold (premultiplied channels), so that a small
// smoke puff on a transparent field weighs as much as a full background.
double shrunkDifference(cairo_surface_t* picture, cairo_surface_t* twin) {
  int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  double differ = 0, hold = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) {
        double shrunk = (channel(twin, 2 * x, 2 * y, c) + channel(twin, 2 * x + 1, 2 * y, c) +
                         channel(twin, 2 * x, 2 * y + 1, c) + channel(twin, 2 * x + 1, 2 * y + 1, c)) /
                        4.0;
        int own = channel(picture, x, y, c);
        differ += std::abs(shrunk - own);
        hold += (shrunk + own) / 2;
      }
  return hold > 0 ? differ / hold : 0;
}

TEST(HdTwins, EveryPictureHasOneOfExactlyTwiceItsTableSize) {
  for (const auto& p : fryvale::assets::pictures()) {
    SCOPED_TRACE(p.name);
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(hdPath(p.name), w, h)) << "missing or not a PNG";
    EXPECT_EQ(w, 2 * p.width);
    EXPECT_EQ(h, 2 * p.height);
  }
}

TEST(HdTwins, ShrunkToTheTableSizeTheyShowThePicture) {
  // Antialiased edges and hinted text land a little differently at two
  // resolutions (under a tenth); a drawing left at its 1x size in a corner
  // of the twin differs by more than two thirds.
  constexpr double kTolerance = 0.25;
  for (const auto& p : fryvale::assets::pictures()) {
    SCOPED_TRACE(p.name);
    Surface picture = load(assetPath(p.name)), twin = load(hdPath(p.name));
    ASSERT_EQ(cairo_surface_status(picture.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_surface_status(twin.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(twin.get()), 2 * cairo_image_surface_get_width(picture.get()));
    ASSERT_EQ(cairo_image_surface_get_height(twin.get()), 2 * cairo_image_surface_get_height(picture.get()));
    EXPECT_LT(shrunkDifference(picture.get(), twin.get()), kTolerance);
  }
}

}  // namespace
