#pragma once
// Nodes drawn on a 400 x 300 offscreen frame (one pixel per point), from
// pictures the test paints itself: their colours are known exactly.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/node.h"
#include "offscreen_frame.h"

namespace fryvale::testing {

inline constexpr SDL_Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

// Writes a w x h PNG in four quarters: top left, top right, bottom left, bottom right.
void paintQuarters(const std::string& path, int w, int h, const SDL_Color (&quarters)[4]);
void paintSolid(const std::string& path, int w, int h, SDL_Color colour);

class DrawingTest : public ::testing::Test {
 protected:
  static constexpr float kWidth = 400, kHeight = 300;

  void SetUp() override;
  void TearDown() override;

  // 80 x 40: top-left red, top-right green, bottom-left blue, bottom-right yellow.
  static constexpr const char* kQuadrants = "quadrants.png";
  // 40 x 40 white, for tints.
  static constexpr const char* kWhitePicture = "white.png";

  // The root of the tree drawTree draws (a plain node at the origin).
  engine::Node* root() { return root_; }
  engine::sdl::FramePixels draw() { return frame_->drawTree(*root_, {kWidth, kHeight}); }
  OffscreenFrame& frame() { return *frame_; }
  // The test's own asset folder, where the pictures above are.
  const std::string& folder() const { return folder_->path(); }
  std::string fontPath() const;

 private:
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<OffscreenFrame> frame_;
  engine::Node* root_ = nullptr;
};

}  // namespace fryvale::testing
