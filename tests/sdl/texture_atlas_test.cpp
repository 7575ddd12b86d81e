// The atlas puts the game's own pictures on its pages where they fit and on
// textures of their own where they do not, never failing; what it gives
// back is reused, so texts drawn again and again do not fill it; and the
// border around each picture repeats its edge, so smoothing never reaches a
// neighbour on the page.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sdl/rect_packer.h"
#include "engine/sdl/texture_atlas.h"

namespace fryvale::testing {
namespace {

using engine::sdl::AtlasPlace;
using engine::sdl::RectPacker;
using engine::sdl::TextureAtlas;

// A software renderer drawing onto a surface: pages are plain textures
// there too, and no window is needed.
class AtlasTest : public ::testing::Test {
 protected:
  static constexpr int kTarget = 512;
  void SetUp() override {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kTarget, kTarget, 32, TextureAtlas::kFormat);
    ASSERT_NE(target_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    for (SDL_Surface* s : pictures_) SDL_FreeSurface(s);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (target_ != nullptr) SDL_FreeSurface(target_);
  }
  // A picture of the game, as the store reads it.
  SDL_Surface* picture(const std::string& name) {
    SDL_Surface* s = IMG_Load((std::string(FRYVALE_ASSET_DIR) + "/" + name).c_str());
    EXPECT_NE(s, nullptr) << name << ": " << IMG_GetError();
    if (s != nullptr) pictures_.push_back(s);
    return s;
  }
  SDL_Surface* blank(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, TextureAtlas::kFormat);
    pictures_.push_back(s);
    return s;
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Surface*> pictures_;
};

TEST_F(AtlasTest, PicturesGoOnPagesWhereTheyFitAndOnTexturesOfTheirOwnWhereNot) {
  struct Case {
    const char* what;
    int pageSide, mostPages;
    std::vector<const char*> pictures;
    // Of the pictures, in order, which went on a page.
    std::vector<bool> onPage;
    int pages;
  };
  const std::vector<Case> cases = {
      {"small pictures share one page", 256, 4, {"star_1.png", "coin_2.png", "emoji_1.png"}, {true, true, true}, 1},
      {"a picture larger than a page has its own texture", 512, 4, {"star_1.png", "bg_1.png"}, {true, false}, 1},
      // A 64-pixel page holds one coin (44 pixels and its border), and
      // what is left beside it no star (34).
      {"a picture with no room on the pages opens another", 64, 4, {"coin_2.png", "coin_2.png", "star_1.png"},
       {true, true, true}, 3},
      {"past the last page a picture has its own texture", 64, 1, {"coin_2.png", "coin_2.png", "star_1.png"},
       {true, false, false}, 1},
      {"with no pages every picture has its own texture", 0, 4, {"star_1.png", "coin_2.png"}, {false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextureAtlas atlas(renderer_, c.pageSide, c.mostPages);
    std::vector<AtlasPlace> placed;
    for (size_t i = 0; i < c.pictures.size(); ++i) {
      SDL_Surface* pixels = picture(c.pictures[i]);
      ASSERT_NE(pixels, nullptr);
      AtlasPlace p = atlas.place(pixels);
      ASSERT_NE(p.texture, nullptr) << c.pictures[i];
      EXPECT_EQ(p.rect.w, pixels->w) << c.pictures[i];
      EXPECT_EQ(p.rect.h, pixels->h) << c.pictures[i];
      for (const AtlasPlace& q : placed) {
        bool overlap = q.texture == p.texture && SDL_HasIntersection(&q.rect, &p.rect);
        EXPECT_FALSE(overlap) << c.pictures[i] << " lies over a picture placed before it";
      }
      placed.push_back(p);
    }
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].onPage, c.onPage[i]) << c.pictures[i];
    EXPECT_EQ(atlas.pages(), c.pages);
    EXPECT_EQ(atlas.pageBytes(), static_cast<size_t>(c.pages) * c.pageSide * c.pageSide * 4);
    for (const AtlasPlace& p : placed) atlas.release(p);
    EXPECT_EQ(atlas.placed(), 0);
  }
}

TEST_F(AtlasTest, TextsDrawnAgainAndAgainReuseWhatTheyGaveBack) {
  TextureAtlas atlas(renderer_, 256, 1);
  // Pictures that stay, and a counter whose text changes width as it goes.
  for (const char* name : {"star_1.png", "coin_2.png", "emoji_1.png", "cup_cake_3.png"}) {
    ASSERT_TRUE(atlas.place(picture(name)).onPage) << name;
  }
  std::vector<SDL_Surface*> texts;
  for (int width = 20; width <= 120; width += 7) texts.push_back(blank(width, 24));
  AtlasPlace shown = atlas.place(texts[0]);
  for (int i = 1; i < 2000; ++i) {
    atlas.release(shown);
    shown = atlas.place(texts[static_cast<size_t>(i * 5) % texts.size()]);
    ASSERT_TRUE(shown.onPage) << "text " << i << " found no room on a page that has room for it";
  }
  EXPECT_EQ(atlas.pages(), 1);
}

TEST_F(AtlasTest, TheBorderRepeatsThePicturesEdge) {
  // Opaque red on the left half, opaque blue on the right: no neighbour on
  // the page is either.
  SDL_Surface* pixels = blank(6, 4);
  SDL_Rect left{0, 0, 3, 4}, right{3, 0, 3, 4};
  SDL_FillRect(pixels, &left, SDL_MapRGBA(pixels->format, 255, 0, 0, 255));
  SDL_FillRect(pixels, &right, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
  TextureAtlas atlas(renderer_, 64, 1);
  ASSERT_TRUE(atlas.place(blank(10, 10)).onPage);  // a transparent neighbour
  AtlasPlace p = atlas.place(pixels);
  ASSERT_TRUE(p.onPage);
  // The page as it is, one pixel for one.
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
  SDL_Rect whole{0, 0, 64, 64};
  ASSERT_EQ(SDL_RenderCopy(renderer_, p.texture, &whole, &whole), 0) << SDL_GetError();
  SDL_RenderFlush(renderer_);
  auto at = [&](int x, int y) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<const Uint32*>(target_->pixels)[y * (target_->pitch / 4) + x], target_->format, &r, &g,
                &b, &a);
    return SDL_Color{r, g, b, a};
  };
  auto isRed = [](SDL_Color c) { return c.r == 255 && c.b == 0 && c.a == 255; };
  auto isBlue = [](SDL_Color c) { return c.b == 255 && c.r == 0 && c.a == 255; };
  const SDL_Rect& r = p.rect;
  for (int y = r.y - 1; y <= r.y + r.h; ++y) {
    EXPECT_TRUE(isRed(at(r.x - 1, y))) << "left border, row " << y - r.y;
    EXPECT_TRUE(isBlue(at(r.x + r.w, y))) << "right border, row " << y - r.y;
  }
  EXPECT_TRUE(isRed(at(r.x, r.y - 1)));
  EXPECT_TRUE(isBlue(at(r.x + r.w - 1, r.y + r.h)));
  // A part of the picture lands on the same share of its place.
  engine::DrawPart half = p.onTexture(engine::DrawPart{0.5f, 0, 1, 1});
  EXPECT_FLOAT_EQ(half.u0 * 64, static_cast<float>(r.x) + 3);
  EXPECT_FLOAT_EQ(half.v1 * 64, static_cast<float>(r.y + r.h));
}

TEST(RectPacker, FreedSpaceJoinsAgainSoThatLargerRectanglesFit) {
  struct Case {
    const char* what;
    std::vector<int> freed;  // which of the four quarters are given back
    bool halfFits;           // a 256 x 128 rectangle then fits
  };
  const std::vector<Case> cases = {
      {"nothing given back", {}, false},
      {"one quarter given back", {0}, false},
      {"two quarters side by side given back", {0, 1}, true},
      {"two quarters corner to corner given back", {0, 3}, false},
      {"every quarter given back", {0, 1, 2, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectPacker packer(256);
    std::vector<SDL_Rect> quarters;
    for (int i = 0; i < 4; ++i) {
      auto r = packer.place(128, 128);
      ASSERT_TRUE(r.has_value());
      quarters.push_back(*r);
    }
    EXPECT_FALSE(packer.place(1, 1).has_value()) << "the sheet is full";
    // Quarters 0 and 1 share an edge, 0 and 3 only a corner.
    std::sort(quarters.begin(), quarters.end(),
              [](const SDL_Rect& a, const SDL_Rect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (int i : c.freed) packer.release(quarters[static_cast<size_t>(i)]);
    EXPECT_EQ(packer.place(256, 128).has_value(), c.halfFits);
  }
}

}  // namespace
}  // namespace fryvale::testing
