// A picture with a finer twin of the same name in hd/ is drawn from the twin
// once it is shown enlarged, on exactly the rectangle the picture itself
// takes: the engine's sizes and bounds and a bar's revealed part stay as
// they are. Without a usable twin, or at about its own size, the picture
// itself is drawn. The twin has the picture's four quarters in other
// colours, so a twin drawn from the wrong part or turned shows up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "drawing_fixture.h"
#include "engine/bar_indicator.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"

namespace fryvale::testing {
namespace {

constexpr SDL_Color kCyan{0, 255, 255, 255}, kMagenta{255, 0, 255, 255}, kGrey{128, 128, 128, 255};

// The picture's quarters (top left, top right, bottom left, bottom right)
// and its twin's.
const SDL_Color kPictureQuarters[4] = {kRed, kGreen, kBlue, kYellow};
const SDL_Color kTwinQuarters[4] = {kWhite, kCyan, kMagenta, kGrey};

enum class Twin { None, Double, Triple, OtherShape, NotAPicture };

struct LogLines {
  std::vector<std::string> lines;
  LogLines() {
    engine::setLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogLines() { engine::setLogSink({}); }
  bool mention(const std::string& text) const {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

// The bounds of the pixels that are not black.
SDL_Rect litBounds(const engine::sdl::FramePixels& f) {
  int x0 = f.width, y0 = f.height, x1 = -1, y1 = -1;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      if (near(f.at(x, y), kBlack, 8)) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The pixels a box of the game's space covers in a frame of one pixel per point.
SDL_Rect pixelsOf(const engine::Rect& box, float frameHeight) {
  return SDL_Rect{static_cast<int>(box.minX()), static_cast<int>(frameHeight - box.maxY()),
                  static_cast<int>(box.size.width), static_cast<int>(box.size.height)};
}

void expectSameRect(const SDL_Rect& got, const SDL_Rect& want) {
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.w, want.w);
  EXPECT_EQ(got.h, want.h);
}

class HdTwinTest : public DrawingTest {
 protected:
  // The 80 x 40 quadrants picture of the fixture, and its twin.
  void makeTwin(Twin twin) {
    std::string path = folder() + "/hd/" + kQuadrants;
    if (twin != Twin::None) {
      ASSERT_TRUE(std::filesystem::create_directory(folder() + "/hd"));
    }
    switch (twin) {
      case Twin::None:
        break;
      case Twin::Double:
        paintQuarters(path, 160, 80, kTwinQuarters);
        break;
      case Twin::Triple:
        paintQuarters(path, 240, 120, kTwinQuarters);
        break;
      case Twin::OtherShape:
        paintQuarters(path, 160, 40, kTwinQuarters);
        break;
      case Twin::NotAPicture:
        std::ofstream(path) << "not a picture";
        break;
    }
  }
};

struct SpriteCase {
  const char* name;
  Twin twin;
  float scale;
  bool showsTwin;
  bool complains;  // the log names the twin it could not use
};

void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

class HdTwinSprite : public HdTwinTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(HdTwinSprite, ShowsTheRightPictureOnThePicturesOwnRectangle) {
  const SpriteCase& c = GetParam();
  makeTwin(c.twin);
  LogLines log;
  auto* sprite = engine::Sprite::create(kQuadrants);
  sprite->setScale(c.scale);
  sprite->setPosition(200, 150);
  root()->addChild(sprite);
  EXPECT_EQ(sprite->contentSize(), engine::Size(80, 40));

  auto frame = draw();
  expectSameRect(litBounds(frame), pixelsOf(sprite->boundingBox(), kHeight));
  const SDL_Color(&quarters)[4] = c.showsTwin ? kTwinQuarters : kPictureQuarters;
  float dx = 20 * c.scale, dy = 10 * c.scale;
  EXPECT_TRUE(near(pixelAtPoint(frame, {200 - dx, 150 + dy}), quarters[0])) << "top left";
  EXPECT_TRUE(near(pixelAtPoint(frame, {200 + dx, 150 + dy}), quarters[1])) << "top right";
  EXPECT_TRUE(near(pixelAtPoint(frame, {200 - dx, 150 - dy}), quarters[2])) << "bottom left";
  EXPECT_TRUE(near(pixelAtPoint(frame, {200 + dx, 150 - dy}), quarters[3])) << "bottom right";
  EXPECT_EQ(log.mention(std::string("hd/") + kQuadrants), c.complains);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HdTwinSprite,
    ::testing::Values(SpriteCase{"NoTwinEnlarged", Twin::None, 2, false, false},
                      SpriteCase{"TwinEnlarged", Twin::Double, 2, true, false},
                      SpriteCase{"TripleTwinEnlarged", Twin::Triple, 2, true, false},
                      SpriteCase{"TwinSlightlyEnlarged", Twin::Double, 1.5f, true, false},
                      SpriteCase{"TwinAtOwnSize", Twin::Double, 1, false, false},
                      SpriteCase{"TwinOfAnotherShape", Twin::OtherShape, 2, false, true},
                      SpriteCase{"TwinThatIsNoPicture", Twin::NotAPicture, 2, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HdTwinTest, APictureFirstDrawnAtItsOwnSizeTakesItsTwinWhenEnlarged) {
  makeTwin(Twin::Double);
  auto* sprite = engine::Sprite::create(kQuadrants);
  sprite->setPosition(200, 150);
  root()->addChild(sprite);
  EXPECT_TRUE(near(pixelAtPoint(draw(), {180, 160}), kRed));
  sprite->setScale(2);
  auto frame = draw();
  EXPECT_TRUE(near(pixelAtPoint(frame, {160, 170}), kWhite));
  EXPECT_TRUE(near(pixelAtPoint(frame, {240, 130}), kGrey));
  expectSameRect(litBounds(frame), pixelsOf(sprite->boundingBox(), kHeight));
}

TEST_F(HdTwinTest, ParticlesEnlargedTakeTheTwinOfTheirPicture) {
  makeTwin(Twin::Double);
  // Still, unturned, untinted squares of 30 points showing the quadrants picture.
  std::ofstream(folder() + "/still.plist")
      << R"(<particles texture=")" << kQuadrants << R"(" maxParticles="1" duration="-1" emissionRate="100" )"
      << R"(lifespan="10" lifespanVariance="0" speed="0" speedVariance="0" gravityX="0" gravityY="0" )"
      << R"(positionVarianceX="0" positionVarianceY="0" startSize="30" startSizeVariance="0" endSize="30" )"
      << R"(endSizeVariance="0" startColor="1 1 1 1" startColorVariance="0 0 0 0" endColor="1 1 1 1" )"
      << R"(endColorVariance="0 0 0 0" startSpin="0" endSpin="0" additive="false"/>)";
  auto* parent = engine::Node::create();
  parent->setScale(2);
  root()->addChild(parent);
  auto* emitter = engine::ParticleEmitter::create("still.plist");
  ASSERT_TRUE(emitter->loaded());
  emitter->setPosition(50, 50);  // (100, 100) in the frame, 60 pixels across
  parent->addChild(emitter);
  emitter->resetSystem();
  emitter->update(0.05f);
  ASSERT_FALSE(emitter->particles().empty());

  auto frame = draw();
  expectSameRect(litBounds(frame), SDL_Rect{70, 170, 60, 60});
  EXPECT_TRUE(near(pixelAtPoint(frame, {85, 115}), kTwinQuarters[0])) << "top left";
  EXPECT_TRUE(near(pixelAtPoint(frame, {115, 115}), kTwinQuarters[1])) << "top right";
  EXPECT_TRUE(near(pixelAtPoint(frame, {85, 85}), kTwinQuarters[2])) << "bottom left";
  EXPECT_TRUE(near(pixelAtPoint(frame, {115, 85}), kTwinQuarters[3])) << "bottom right";
}

// A picture drawn only from its copy is let go as soon as the copy is made;
// a turned draw needs it again, and it must come back from the same file,
// the twin when it was the twin.
class HdTwinLetGo : public HdTwinTest, public ::testing::WithParamInterface<Twin> {};

TEST_P(HdTwinLetGo, APictureLetGoAfterItsCopyIsReadBackFromTheSameFile) {
  makeTwin(GetParam());
  auto* sprite = engine::Sprite::create(kQuadrants);
  sprite->setScale(2);
  sprite->setPosition(200, 150);
  root()->addChild(sprite);
  const SDL_Color(&quarters)[4] = GetParam() == Twin::None ? kPictureQuarters : kTwinQuarters;
  auto& renderer = frame().renderer();

  auto upright = draw();
  EXPECT_EQ(renderer.scaledCopies().copies(), 1u);
  EXPECT_EQ(renderer.pictures().bytes(), 0u) << "the picture is held after its copy was made";
  const engine::Vec2 uprightCentres[4] = {{160, 170}, {240, 170}, {160, 130}, {240, 130}};
  for (int q = 0; q < 4; ++q) {
    EXPECT_TRUE(near(pixelAtPoint(upright, uprightCentres[q]), quarters[q])) << "upright, quarter " << q;
  }

  // A quarter turn clockwise: the picture's top faces right.
  sprite->setRotation(90);
  auto turned = draw();
  EXPECT_GT(renderer.pictures().bytes(), 0u);
  const engine::Vec2 turnedCentres[4] = {{220, 190}, {220, 110}, {180, 190}, {180, 110}};
  for (int q = 0; q < 4; ++q) {
    EXPECT_TRUE(near(pixelAtPoint(turned, turnedCentres[q]), quarters[q])) << "turned, quarter " << q;
  }
  expectSameRect(litBounds(turned), pixelsOf(sprite->boundingBox(), kHeight));
}

INSTANTIATE_TEST_SUITE_P(Cases, HdTwinLetGo, ::testing::Values(Twin::None, Twin::Double),
                         [](const auto& info) { return info.param == Twin::None ? "NoTwin" : "Twin"; });

struct BarCase {
  const char* name;
  Twin twin;
  engine::Vec2 midpoint, rate;
  // Of the bar's box, the part revealed at 50 percent (fractions).
  engine::Rect revealed;
  // Quarters that show: top left, top right, bottom left, bottom right.
  bool shows[4];
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class HdTwinBar : public HdTwinTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(HdTwinBar, RevealsTheSameHalfAsThePictureWould) {
  const BarCase& c = GetParam();
  makeTwin(c.twin);
  auto* bar = engine::BarIndicator::create(engine::Sprite::create(kQuadrants));
  bar->setKind(engine::BarIndicator::Kind::Bar);
  bar->setMidpoint(c.midpoint);
  bar->setBarChangeRate(c.rate);
  bar->setPercentage(50);
  bar->setScale(2);
  bar->setPosition(200, 150);
  root()->addChild(bar);

  auto frame = draw();
  engine::Rect box = bar->boundingBox();
  engine::Rect half(box.minX() + c.revealed.minX() * box.size.width, box.minY() + c.revealed.minY() * box.size.height,
                    c.revealed.size.width * box.size.width, c.revealed.size.height * box.size.height);
  expectSameRect(litBounds(frame), pixelsOf(half, kHeight));
  const SDL_Color(&quarters)[4] = c.twin == Twin::None ? kPictureQuarters : kTwinQuarters;
  const engine::Vec2 centres[4] = {{160, 170}, {240, 170}, {160, 130}, {240, 130}};
  for (int q = 0; q < 4; ++q) {
    EXPECT_TRUE(near(pixelAtPoint(frame, centres[q]), c.shows[q] ? quarters[q] : kBlack)) << "quarter " << q;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HdTwinBar,
    ::testing::Values(
        BarCase{"NoTwinFromTheLeft", Twin::None, {0, 0.5f}, {1, 0}, {0, 0, 0.5f, 1}, {true, false, true, false}},
        BarCase{"TwinFromTheLeft", Twin::Double, {0, 0.5f}, {1, 0}, {0, 0, 0.5f, 1}, {true, false, true, false}},
        BarCase{"TripleTwinFromTheRight", Twin::Triple, {1, 0.5f}, {1, 0}, {0.5f, 0, 0.5f, 1},
                {false, true, false, true}},
        BarCase{"TwinUpFromTheBottom", Twin::Double, {0.5f, 0}, {0, 1}, {0, 0, 1, 0.5f}, {false, false, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
