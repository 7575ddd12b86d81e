/*
 * Paints small PNGs of known colours into a temporary folder and builds an offscreen frame and an
 * empty root node for each test. Setup points the director's texture cache at that folder, so
 * sprites created by bare file name find these pictures. Teardown resets the director before it
 * drops the frame and the folder.
 */
#include "drawing_fixture.h"

#include <SDL_image.h>

#include "engine/director.h"

#ifndef FRYVALE_ASSET_DIR
#define FRYVALE_ASSET_DIR "assets"
#endif

namespace fryvale::testing {

// Has to return void, because the ASSERT macros leave the function with a plain return.
void paintQuarters(const std::string& path, int w, int h, const SDL_Color (&quarters)[4]) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  // The right and bottom cells take the remainder, so an odd size leaves no gap: width 5 splits
  // into 2 and 3.
  const SDL_Rect cells[4] = {{0, 0, w / 2, h / 2}, {w / 2, 0, w - w / 2, h / 2}, {0, h / 2, w / 2, h - h / 2},
                             {w / 2, h / 2, w - w / 2, h - h / 2}};
  for (int i = 0; i < 4; ++i) {
    SDL_FillRect(s, &cells[i], SDL_MapRGBA(s->format, quarters[i].r, quarters[i].g, quarters[i].b, 255));
  }
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

void paintSolid(const std::string& path, int w, int h, SDL_Color colour) {
  paintQuarters(path, w, h, {colour, colour, colour, colour});
}

void DrawingTest::SetUp() {
  auto& d = engine::Director::instance();
  d.reset();
  folder_ = std::make_unique<TempFolder>();
  ASSERT_FALSE(folder_->path().empty());
  frame_ = std::make_unique<OffscreenFrame>(engine::Size(kWidth, kHeight));
  ASSERT_TRUE(frame_->ok()) << frame_->error();
  paintQuarters(folder_->path() + "/" + kQuadrants, 80, 40, {kRed, kGreen, kBlue, kYellow});
  paintSolid(folder_->path() + "/" + kWhitePicture, 40, 40, kWhite);
  d.textureCache().setAssetDir(folder_->path());
  root_ = engine::Node::create();
}

void DrawingTest::TearDown() {
  // The tree and the pictures go while the renderer that drew them is there.
  engine::Director::instance().reset();
  frame_.reset();
  folder_.reset();
}

std::string DrawingTest::fontPath() const { return std::string(FRYVALE_ASSET_DIR) + "/BRLNSB_0.TTF"; }

}  // namespace fryvale::testing
