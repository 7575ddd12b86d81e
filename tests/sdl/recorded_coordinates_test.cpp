// The coordinates of a recording: a touch is written as a design point whose
// window point (scale × it, in float, as the replay computes it) is the touch
// itself wherever such a design point exists, else within a float step; and
// it is written in the shortest text that the scenario reader turns back into
// the same float.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "tools/record/session_recorder.h"

namespace fryvale::testing {
namespace {

using record::designCoordinate;
using record::shortestFloat;

// As the scenario reader does: a double, then a float.
float readBack(const std::string& text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  EXPECT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
  return static_cast<float>(v);
}

// Any float within a few steps of window / scale that lands on window.
bool someDesignLandsOn(float window, float scale) {
  float c = std::nextafter(std::nextafter(std::nextafter(window / scale, -INFINITY), -INFINITY), -INFINITY);
  for (int i = 0; i < 7; ++i, c = std::nextafter(c, INFINITY)) {
    if (c * scale == window) return true;
  }
  return false;
}

TEST(RecordedCoordinates, LandExactlyWhereTheyCanAndNearestWhereTheyCannot) {
  // Window sizes: the design's own, smaller, larger, and very much larger.
  for (float scale : {1.0f, 1000.0f / 1024, 700.0f / 768, 1300.0f / 1024, 900.0f / 768, 3840.0f / 1024}) {
    int inexact = 0;
    for (float window = -40; window < 2000; window += 0.0371f) {
      const float design = designCoordinate(window, scale);
      if (someDesignLandsOn(window, scale)) {
        ASSERT_EQ(design * scale, window) << "scale " << scale << ", window " << window;
      } else {
        ++inexact;
        // One float step of the window at most.
        ASSERT_LE(std::fabs(design * scale - window), std::fabs(std::nextafter(window, INFINITY) - window))
            << "scale " << scale << ", window " << window;
      }
      ASSERT_EQ(readBack(shortestFloat(design)), design) << shortestFloat(design);
    }
    // In a window of the design's own size every point is a design point.
    if (scale == 1) {
      EXPECT_EQ(inexact, 0);
    }
  }
}

TEST(RecordedCoordinates, AreWrittenShortAndWhole) {
  EXPECT_EQ(shortestFloat(512), "512");
  EXPECT_EQ(shortestFloat(0.1f), "0.1");
  EXPECT_EQ(shortestFloat(-3.5f), "-3.5");
  EXPECT_EQ(shortestFloat(141.70004f), "141.70004");
  // Nothing like 1e+20 that a reader might take for a word of its own: it is a number still.
  EXPECT_EQ(readBack(shortestFloat(1e20f)), 1e20f);
}

}  // namespace
}  // namespace fryvale::testing
