// Pictures: sizes from the files, placeholders for missing ones (logged
// once), dropping unused pictures, re-picturing and frame animation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Size;

// The five pictures all have different sizes, so a sprite's content size alone tells which one it
// took its size from.
class Pictures : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    writePng(assets.file("bun.png"), 30, 20);
    writePng(assets.file("patty.png"), 50, 12);
    writePng(assets.file("walk_1.png"), 20, 10);
    writePng(assets.file("walk_2.png"), 30, 11);
    writePng(assets.file("walk_3.png"), 40, 12);
  }
  // The scene adopts the sprite, which keeps it alive past the end of the step. The pointer
  // returned is only borrowed from the scene.
  engine::Sprite* addSprite(const std::string& picture) {
    engine::Sprite* s = engine::Sprite::create(picture);
    scene->addChild(s);
    return s;
  }
};

TEST_F(Pictures, SizesComeFromTheFiles) {
  int w = 0, h = 0;
  ASSERT_TRUE(engine::readPngSize(assets.file("patty.png"), w, h));
  EXPECT_EQ(w, 50);
  EXPECT_EQ(h, 12);
  engine::Sprite* s = addSprite("bun.png");
  EXPECT_EQ(s->contentSize(), Size(30, 20));
  EXPECT_FALSE(s->texture()->isPlaceholder());
  EXPECT_EQ(s->pictureName(), "bun.png");
}

TEST_F(Pictures, RepicturingChangesTheContentSize) {
  engine::Sprite* s = addSprite("bun.png");
  s->setPicture("patty.png");
  EXPECT_EQ(s->contentSize(), Size(50, 12));
  EXPECT_EQ(s->pictureName(), "patty.png");
  s->setPicture("bun.png");
  EXPECT_EQ(s->contentSize(), Size(30, 20));
}

// Two sprites share the missing name, and one of them leaves it and comes back. The single log
// line must survive all of that and the steps that follow.
TEST_F(Pictures, AMissingPictureIsAPlaceholderLoggedOnce) {
  engine::Sprite* a = addSprite("no_such_picture.png");
  engine::Sprite* b = addSprite("no_such_picture.png");
  b->setPicture("bun.png");
  b->setPicture("no_such_picture.png");
  ASSERT_NE(a->texture(), nullptr);
  EXPECT_TRUE(a->texture()->isPlaceholder());
  const float side = engine::TextureCache::kPlaceholderSize;
  EXPECT_EQ(a->contentSize(), Size(side, side));
  EXPECT_EQ(b->contentSize(), Size(side, side));
  EXPECT_EQ(log.countContaining("no_such_picture.png"), 1);
  steps(3);
  EXPECT_EQ(log.countContaining("no_such_picture.png"), 1);
}

TEST_F(Pictures, TheProgramMayExitWithoutAResetAfterAMissingPicture) {
  // The director is destroyed at exit with a sprite of a missing picture on
  // stage; clearing the cache then must touch nothing already destroyed.
  EXPECT_EXIT(
      {
        addSprite("nowhere.png");
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Pictures, BadFilesAreTreatedAsMissing) {
  writeText(assets.file("broken.png"), "not a picture at all");
  writeText(assets.file("empty.png"), "");
  const char* names[] = {"broken.png", "empty.png", "", "../outside.png"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    engine::Sprite* s = addSprite(name);
    ASSERT_NE(s->texture(), nullptr);
    EXPECT_TRUE(s->texture()->isPlaceholder());
  }
  // For files that can't be read only the false result is checked, and nothing is expected of w
  // and h.
  int w = 0, h = 0;
  EXPECT_FALSE(engine::readPngSize(assets.file("broken.png"), w, h));
  EXPECT_FALSE(engine::readPngSize(assets.file("nothing_here.png"), w, h));
}

// Each unusable picture is one line saying what is wrong with it, and a
// placeholder; a whole PNG with a few bytes after its end is a picture.
struct PictureFileCase {
  // Also the suffix of the generated test's name, so it must be unique among the cases and hold
  // only characters that GoogleTest accepts there.
  const char* name;
  const char* instead;  // the file's bytes, or null for a whole 40 x 30 PNG
  int keep;             // of the PNG: 0 all, N > 0 its first N bytes, N < 0 all but its last -N
  const char* append;   // bytes written after those
  const char* said;    // "" when it is a picture
};

class PictureFiles : public EngineTest, public ::testing::WithParamInterface<PictureFileCase> {};

// Each case starts from a whole PNG on disk, reads its bytes back, cuts, replaces or extends them,
// and writes the result as shown.png. The sprites then load that file through the cache.
TEST_P(PictureFiles, EachUnusableOneIsSaidOnce) {
  const PictureFileCase& c = GetParam();
  writePng(assets.file("whole.png"), 40, 30);
  std::string bytes;
  {
    // Binary mode keeps the bytes unchanged on platforms that translate line ends.
    std::ifstream in(assets.file("whole.png"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // A keep of 50 leaves the first 50 bytes, and -2 leaves all but the last two. A positive keep
  // must not exceed the file's length, as resize would then pad with zero bytes instead of
  // cutting.
  if (c.keep != 0) bytes.resize(c.keep > 0 ? static_cast<size_t>(c.keep) : bytes.size() - static_cast<size_t>(-c.keep));
  if (c.instead != nullptr) bytes = c.instead;
  // append is joined to a std::string, so it must never be null, while instead may be.
  writeText(assets.file("shown.png"), bytes + c.append);
  // Three sprites of one name: a failure to remember the bad picture would show as more than one
  // log line below.
  for (int k = 0; k < 3; ++k) scene->addChild(engine::Sprite::create("shown.png"));
  engine::Texture* t = d.textureCache().find("shown.png");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->isPlaceholder(), *c.said != '\0');
  EXPECT_EQ(log.countContaining("shown.png"), *c.said != '\0' ? 1 : 0);
  if (*c.said != '\0') {
    EXPECT_EQ(log.countContaining(c.said), 1);
  }
  // A file that exists but can't be used has its own message, apart from the one for an absent
  // file.
  EXPECT_EQ(log.countContaining("missing picture"), 0) << "the file is there";
}

// A PNG's 8-byte signature and 25-byte header chunk make 33 bytes, so HeaderOnly ends just where
// the next chunk would begin. LastChunkCut loses two bytes of the closing chunk's checksum, and
// even that counts as cut short.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureFiles,
    ::testing::Values(PictureFileCase{"Whole", nullptr, 0, "", ""},
                      PictureFileCase{"BytesAfterTheEnd", nullptr, 0, "trailing", ""},
                      PictureFileCase{"Garbage", "GIF89a and then some bytes of no PNG", 0, "", "is not a PNG"},
                      PictureFileCase{"Empty", "", 0, "", "is not a PNG"},
                      PictureFileCase{"HeaderOnly", nullptr, 33, "", "is cut short"},
                      PictureFileCase{"CutInItsData", nullptr, 50, "", "is cut short"},
                      PictureFileCase{"LastChunkCut", nullptr, -2, "", "is cut short"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pictures, TheCacheLoadsEachNameOnce) {
  engine::TextureCache& cache = d.textureCache();
  engine::Texture* first = cache.addImage("bun.png");
  EXPECT_EQ(cache.addImage("bun.png"), first);
  EXPECT_EQ(cache.find("bun.png"), first);
  // The file is on disk, written by SetUp, but find only reports what has been loaded and does not
  // load it.
  EXPECT_EQ(cache.find("patty.png"), nullptr);
  EXPECT_EQ(cache.pathFor("bun.png"), assets.file("bun.png"));
}

TEST_F(Pictures, UnusedPicturesAreDropped) {
  engine::TextureCache& cache = d.textureCache();
  engine::Sprite* kept = addSprite("bun.png");
  engine::Sprite* dropped = addSprite("patty.png");
  engine::Sprite* repictured = addSprite("walk_1.png");
  // The sprite moves on to another picture, which leaves walk_1.png without a user although the
  // sprite itself stays on stage.
  repictured->setPicture("walk_2.png");
  dropped->removeFromParent();
  // A removed sprite lives until the step ends, so the step has to come before the clearing for
  // patty.png to count as unused.
  step();
  cache.removeUnusedTextures();
  EXPECT_NE(cache.find("bun.png"), nullptr);
  EXPECT_EQ(cache.find("patty.png"), nullptr);
  EXPECT_EQ(cache.find("walk_1.png"), nullptr);
  EXPECT_NE(cache.find("walk_2.png"), nullptr);
  EXPECT_EQ(kept->texture(), cache.find("bun.png"));
  // A dropped picture loads again on demand.
  EXPECT_EQ(addSprite("patty.png")->contentSize(), Size(50, 12));
}

TEST_F(Pictures, APictureLetGoComesBackAsAFreshOne) {
  engine::TextureCache& cache = d.textureCache();
  std::vector<std::string> dropped;
  // The callback holds a reference to the local vector, so it is taken off again at the end of the
  // test, before the vector goes.
  cache.onDrop = [&](engine::Texture& t) { dropped.push_back(t.name()); };
  int backendData = 0;
  engine::Sprite* patty = addSprite("patty.png");
  // Any address would do here. It marks the texture so that the check after reloading can tell
  // that the mark is gone.
  patty->texture()->backendData = &backendData;
  patty->removeFromParent();
  step();
  cache.removeUnusedTextures();
  EXPECT_EQ(dropped, std::vector<std::string>{"patty.png"}) << "the backend is told once";
  EXPECT_EQ(cache.find("patty.png"), nullptr);

  engine::Texture* back = cache.addImage("patty.png");
  EXPECT_EQ(back->size(), Size(50, 12));
  EXPECT_EQ(back->path(), assets.file("patty.png"));
  EXPECT_EQ(back->backendData, nullptr) << "the backend's data went with the drop";
  // addImage on its own does not count as a use, which is why the next clearing can drop this
  // picture with no sprite involved.
  EXPECT_EQ(back->users(), 0);
  EXPECT_FALSE(back->isPlaceholder());
  EXPECT_EQ(cache.find("patty.png"), back);

  // Pictures let go under another folder are looked for in the new one.
  TempDir other;
  // The same name with another size, so 7 x 9 can only come from the new folder.
  writePng(other.file("patty.png"), 7, 9);
  cache.removeUnusedTextures();
  // A copy, so the change of folder below can't alter the name that is put back later.
  const std::string folder = cache.assetDir();
  cache.setAssetDir(other.path());
  EXPECT_EQ(cache.addImage("patty.png")->size(), Size(7, 9));
  EXPECT_EQ(cache.find("patty.png")->path(), other.file("patty.png"));
  // Pictures loaded from the other folder are let go before the first folder returns, so no entry
  // with a path into the other one stays behind.
  cache.removeUnusedTextures();
  cache.setAssetDir(folder);
  cache.onDrop = nullptr;
}

TEST_F(Pictures, AMissingPictureLetGoIsLookedForAgain) {
  engine::TextureCache& cache = d.textureCache();
  EXPECT_TRUE(cache.addImage("late.png")->isPlaceholder());
  // The placeholder has no sprite using it and is dropped like any other unused picture. This
  // makes the next addImage look at the disk again.
  cache.removeUnusedTextures();
  writePng(assets.file("late.png"), 16, 8);
  engine::Texture* found = cache.addImage("late.png");
  EXPECT_FALSE(found->isPlaceholder()) << "its file has come since";
  EXPECT_EQ(found->size(), Size(16, 8));
}

TEST_F(Pictures, PicturesOfADestroyedSceneAreDroppedToo) {
  addSprite("bun.png");
  // Replacing the scene destroys its sprite, and with it the last use of bun.png, without the
  // sprite being removed by hand.
  d.replaceScene(engine::Scene::create());
  step();
  d.textureCache().removeUnusedTextures();
  EXPECT_EQ(d.textureCache().find("bun.png"), nullptr);
}

TEST_F(Pictures, FrameAnimationShowsFrameIFromITimesDelay) {
  engine::Sprite* s = addSprite("bun.png");
  s->runAction(engine::Animate::create(engine::Animation::create({"walk_1.png", "walk_2.png", "walk_3.png"}, 0.1f)));
  EXPECT_EQ(s->pictureName(), "bun.png") << "nothing changes before the first step";
  // Steps of 0.03 s: frame 0 until 0.1 s, frame 1 until 0.2 s, frame 2 after.
  const char* expected[] = {"walk_1.png", "walk_1.png", "walk_1.png", "walk_2.png", "walk_2.png",
                            "walk_2.png", "walk_3.png", "walk_3.png", "walk_3.png"};
  const Size sizes[] = {{20, 10}, {20, 10}, {20, 10}, {30, 11}, {30, 11}, {30, 11}, {40, 12}, {40, 12}, {40, 12}};
  // The third step ends at 0.09 s, still in frame 0, and the fourth at 0.12 s, in frame 1. The
  // sixth ends at 0.18 s and the seventh at 0.21 s, in frame 2. The content size must change in
  // the same step as the name.
  for (int i = 0; i < 9; ++i) {
    step(0.03);
    EXPECT_EQ(s->pictureName(), expected[i]) << "after " << (i + 1) * 0.03 << " s";
    EXPECT_EQ(s->contentSize(), sizes[i]) << "after " << (i + 1) * 0.03 << " s";
  }
  // At 0.27 s the animation of 3 x 0.1 s is still running, with its last frame on show. Two more
  // steps reach 0.33 s and end it, and that frame stays on the sprite.
  EXPECT_EQ(s->numberOfRunningActions(), 1);
  steps(2, 0.03);
  EXPECT_EQ(s->numberOfRunningActions(), 0) << "an animation lasts frames x delay";
  EXPECT_EQ(s->pictureName(), "walk_3.png");
  EXPECT_EQ(s->contentSize(), Size(40, 12));
}

TEST_F(Pictures, RepeatedAnimationStartsOverWithTheFirstFrame) {
  engine::Sprite* s = addSprite("bun.png");
  s->runAction(engine::RepeatForever::create(
      engine::Animate::create(engine::Animation::create({"walk_1.png", "walk_2.png"}, 0.25f))));
  std::vector<std::string> shown;
  for (int i = 0; i < 8; ++i) {
    // No multiple of 0.13 up to 1.04 falls on a change of frame at a multiple of 0.25, so rounding
    // does not decide which frame is seen.
    step(0.13);
    shown.push_back(s->pictureName());
  }
  // Rounds of 0.5 s: 0.13 0.26 0.39 | 0.52 0.65 0.78 0.91 | 1.04
  EXPECT_EQ(shown, (std::vector<std::string>{"walk_1.png", "walk_2.png", "walk_2.png", "walk_1.png",
                                             "walk_1.png", "walk_2.png", "walk_2.png", "walk_1.png"}));
}

// The missing frame is in the middle, so ending on walk_3.png shows that the animation went on
// past it. The missing name is still logged just once.
TEST_F(Pictures, AnimationWithAMissingFrameKeepsGoing) {
  engine::Sprite* s = addSprite("bun.png");
  s->runAction(engine::Animate::create(engine::Animation::create({"walk_1.png", "gone.png", "walk_3.png"}, 0.1f)));
  stepUntilIdle(s);
  EXPECT_EQ(s->pictureName(), "walk_3.png");
  EXPECT_EQ(log.countContaining("gone.png"), 1);
}

}  // namespace
}  // namespace engine_test
