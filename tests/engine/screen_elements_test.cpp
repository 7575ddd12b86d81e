// Labels, bar indicators and particle emitters as the screens use them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/bar_indicator.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Vec2;

// Creates labels, bars and particle emitters in the fixture's scene and checks what they report
// about themselves, not drawn pixels. Files are written to the fixture's asset folder before the
// element that names them is created. Elements are then asked for by bare file name, while
// loadParticleConfig is called directly with a full path. Emitters are moved on by step() and
// steps(), so the particle tests count frames and read the live particle list between them.
class ScreenElements : public EngineTest {};

TEST_F(ScreenElements, LabelKeepsWhatItWasGiven) {
  engine::Label* label = engine::Label::create("COINS", "BRLNSB_0.TTF", 30, engine::TextAlign::Left);
  scene->addChild(label);
  EXPECT_EQ(label->text(), "COINS");
  EXPECT_EQ(label->fontFile(), "BRLNSB_0.TTF");
  EXPECT_EQ(label->fontSize(), 30.0f);
  EXPECT_EQ(label->alignment(), engine::TextAlign::Left);
  EXPECT_GT(label->contentSize().width, 0.0f);

  // The revision is compared by order only, so a label may raise it by more than one for a single
  // change.
  uint64_t before = label->revision();
  float shortWidth = label->contentSize().width;
  label->setString(engine::format("%d", 123456789));
  EXPECT_EQ(label->text(), "123456789");
  EXPECT_GT(label->revision(), before);
  EXPECT_GT(label->contentSize().width, shortWidth);

  label->setTextColor(engine::Color4B{10, 20, 30, 255});
  label->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
  // The extra parentheses are needed: the preprocessor would otherwise split the braced colour at
  // its commas into several macro arguments.
  EXPECT_EQ(label->textColor(), (engine::Color4B{10, 20, 30, 255}));
  EXPECT_EQ(label->outlineColor(), (engine::Color4B{0, 0, 0, 255}));
  EXPECT_EQ(label->outlineWidth(), 2.0f);
}

TEST_F(ScreenElements, FormatFillsLikePrintf) {
  EXPECT_EQ(engine::format("globleLevelScore_%d", 999), "globleLevelScore_999");
  EXPECT_EQ(engine::format("%s:%03d", "x", 7), "x:007");
  EXPECT_EQ(engine::format("%s", ""), "");
  // The result is 5001 characters long, so a formatter that cut its output at a smaller buffer
  // would fail here.
  std::string longText(5000, 'a');
  EXPECT_EQ(engine::format("%s!", longText.c_str()), longText + "!");
}

// One value handed to setPercentage and the value percentage() must then give back, such as -4 in
// and 0 out.
struct PercentCase {
  float set;
  float stored;
};

TEST_F(ScreenElements, BarPercentageIsClampedAndReadBackAsStored) {
  engine::BarIndicator* bar = engine::BarIndicator::create(engine::Sprite::create("patience.png"));
  scene->addChild(bar);
  // Both ends are clamped: 100.001 and 1e9 become 100, and -4 becomes 0. Values within the range
  // must come back exactly, since EXPECT_EQ allows no rounding. One bar takes all the cases in
  // turn, so an earlier value must not affect a later one.
  const PercentCase cases[] = {{100, 100}, {0, 0}, {42.5f, 42.5f}, {-4, 0}, {100.001f, 100}, {1e9f, 100}, {33.3333f, 33.3333f}};
  for (const PercentCase& c : cases) {
    bar->setPercentage(c.set);
    EXPECT_EQ(bar->percentage(), c.stored) << "set " << c.set;
  }
}

// A percentage and the right edge of the part it reveals, as a fraction of the bar's width.
struct RevealCase {
  float percentage;
  float x1;
};

TEST_F(ScreenElements, BarFromTheLeftRevealsThePercentage) {
  engine::BarIndicator* bar = engine::BarIndicator::create(engine::Sprite::create("patience.png"));
  scene->addChild(bar);
  bar->setKind(engine::BarIndicator::Kind::Bar);
  // Midpoint x of 0 pins the left edge, and the change rate (1, 0) lets only the width follow the
  // percentage. At 60 percent the revealed part runs from 0 to 0.6 across and keeps the full 0 to
  // 1 in height.
  bar->setMidpoint(Vec2(0, 0.5f));
  bar->setBarChangeRate(Vec2(1, 0));
  const RevealCase cases[] = {{100, 1}, {0, 0}, {25, 0.25f}, {60, 0.6f}, {150, 1}};
  for (const RevealCase& c : cases) {
    SCOPED_TRACE(c.percentage);
    bar->setPercentage(c.percentage);
    engine::Rect r = bar->revealedFraction();
    EXPECT_FLOAT_EQ(r.minX(), 0);
    // The edge gets a small tolerance because fractions such as 0.6 have no exact float value.
    EXPECT_NEAR(r.maxX(), c.x1, 1e-6f);
    EXPECT_FLOAT_EQ(r.minY(), 0);
    EXPECT_FLOAT_EQ(r.maxY(), 1);
  }
}

TEST_F(ScreenElements, BarTakesItsPicturesSize) {
  // The sides differ, so a bar that swapped width and height would be noticed.
  writePng(assets.file("coin_bar.png"), 300, 24);
  engine::BarIndicator* bar = engine::BarIndicator::create(engine::Sprite::create("coin_bar.png"));
  scene->addChild(bar);
  EXPECT_EQ(bar->contentSize(), engine::Size(300, 24));
  EXPECT_EQ(bar->sprite()->pictureName(), "coin_bar.png");
}

// A short burst shared by several tests, which rely on its numbers. 400 particles a second for
// 0.25 s would make 100, so the limit of 40 is what bounds the list. startSpin is left out, and
// the parsing test needs that to check a default.
constexpr const char* kSparkle =
    "<particles texture=\"sparkle.png\" maxParticles=\"40\" duration=\"0.25\" emissionRate=\"400\"\n"
    "  lifespan=\"0.5\" lifespanVariance=\"0.1\" angle=\"90\" angleVariance=\"30\" speed=\"100\"\n"
    "  gravityX=\"0\" gravityY=\"-50\" startSize=\"12\" endSize=\"2\"\n"
    "  startColor=\"1 0.5 0.25 1\" endColor=\"1 1 1 0\" additive=\"false\"/>\n";

TEST_F(ScreenElements, ParticleFileIsParsed) {
  writeText(assets.file("sparkle.plist"), kSparkle);
  engine::ParticleConfig c;
  // Stops the test if loading fails, as the values below would then say nothing about the parser.
  ASSERT_TRUE(engine::loadParticleConfig(assets.file("sparkle.plist"), c));
  EXPECT_EQ(c.texture, "sparkle.png");
  EXPECT_EQ(c.maxParticles, 40);
  EXPECT_FLOAT_EQ(c.duration, 0.25f);
  EXPECT_FLOAT_EQ(c.emissionRate, 400);
  EXPECT_FLOAT_EQ(c.lifespan, 0.5f);
  EXPECT_FLOAT_EQ(c.angleVariance, 30);
  EXPECT_EQ(c.gravity, Vec2(0, -50));
  EXPECT_FLOAT_EQ(c.startSize, 12);
  // Colours keep the order in which the file writes them: index 1 of "1 0.5 0.25 1" is 0.5, and
  // index 3 of the end colour "1 1 1 0" is 0.
  EXPECT_FLOAT_EQ(c.startColor[1], 0.5f);
  EXPECT_FLOAT_EQ(c.endColor[3], 0);
  EXPECT_FALSE(c.additive);
  // Attributes not given keep their defaults.
  EXPECT_FLOAT_EQ(c.startSpin, engine::ParticleConfig{}.startSpin);
}

TEST_F(ScreenElements, ParticleBurstRunsStopsAndRestarts) {
  writeText(assets.file("sparkle.plist"), kSparkle);
  writePng(assets.file("sparkle.png"), 8, 8);
  engine::ParticleEmitter* e = engine::ParticleEmitter::create("sparkle.plist");
  scene->addChild(e);
  e->setPosition(200, 100);
  ASSERT_TRUE(e->loaded());
  steps(6);
  EXPECT_FALSE(e->particles().empty());
  EXPECT_LE(e->particles().size(), 40u);
  // These frames must outlast 0.25 s of emission plus the longest life, about 0.5 + 0.1 s, so
  // roughly 0.85 s in all. A longer burst or a shorter frame would need more steps before the list
  // is empty.
  steps(60);
  EXPECT_FALSE(e->isActive()) << "a burst of 0.25 s stops emitting";
  EXPECT_TRUE(e->particles().empty()) << "every particle has lived out its life";
  // The burst has run out by itself here, so this shows that resetSystem starts a finished emitter
  // again.
  e->resetSystem();
  EXPECT_TRUE(e->isActive());
  steps(3);
  EXPECT_FALSE(e->particles().empty());
  // Stopping ends emission at once, but the list is only checked 60 frames later, so particles in
  // flight may live out their lives.
  e->stopSystem();
  EXPECT_FALSE(e->isActive());
  steps(60);
  EXPECT_TRUE(e->particles().empty());
}

// Works out before each frame which particles will outlive it, then runs the frame and expects
// exactly those, in the same order, at the front of the list. Removing a spent particle by moving
// the last one into its place would fail this.
TEST_F(ScreenElements, SpentParticlesGoAndTheRestKeepTheirOrder) {
  // Lives that differ a lot, so particles run out in the middle of the list.
  writeText(assets.file("spun.plist"),
            "<particles maxParticles=\"60\" duration=\"-1\" emissionRate=\"120\" lifespan=\"0.3\"\n"
            "  lifespanVariance=\"0.25\" startSpin=\"0\" endSpin=\"90\"/>");
  engine::ParticleEmitter* e = engine::ParticleEmitter::create("spun.plist");
  scene->addChild(e);
  // Fills the list first, so that particles of different ages are present when the checks begin.
  steps(30);
  // A particle's spin rate never changes, so it tells the particles apart.
  auto rates = [&] {
    // A copy is built because the emitter's own list changes during step().
    std::vector<float> r;
    for (const engine::Particle& p : e->particles()) r.push_back(p.rotationDelta);
    return r;
  };
  const float frame = static_cast<float>(kFrame);
  int dropped = 0;
  for (int i = 0; i < 60; ++i) {
    const std::vector<float> before = rates();
    std::vector<float> survivors;
    for (size_t k = 0; k < before.size(); ++k) {
      // Read before the step, while entry k of the list still matches before[k]. A particle with
      // exactly one frame left counts as spent.
      if (e->particles()[k].life > frame) survivors.push_back(before[k]);
    }
    step();
    std::vector<float> after = rates();
    // Must hold before the resize below, which would pad a list that is too short with zeros.
    ASSERT_GE(after.size(), survivors.size());
    after.resize(survivors.size());  // the new ones come last
    ASSERT_EQ(after, survivors) << "frame " << i;
    dropped += static_cast<int>(before.size() - survivors.size());
  }
  // If nothing ran out, the order check would pass without having tested a removal.
  EXPECT_GT(dropped, 20) << "the case should drop particles";
}

TEST_F(ScreenElements, PicturesOfGoneEmittersAndBarsAreDropped) {
  writeText(assets.file("sparkle.plist"), kSparkle);
  writePng(assets.file("sparkle.png"), 8, 8);
  writePng(assets.file("patience.png"), 100, 10);
  engine::ParticleEmitter* e = engine::ParticleEmitter::create("sparkle.plist");
  engine::BarIndicator* bar = engine::BarIndicator::create(engine::Sprite::create("patience.png"));
  scene->addChild(e);
  scene->addChild(bar);
  // While both nodes are in the scene, a purge must leave their pictures in the cache. This first
  // half also proves that the pictures were loaded, so finding them gone later means something.
  step();
  d.textureCache().removeUnusedTextures();
  EXPECT_NE(d.textureCache().find("sparkle.png"), nullptr);
  EXPECT_NE(d.textureCache().find("patience.png"), nullptr);
  e->removeFromParent();
  bar->removeFromParent();
  // Runs a frame between removal and purge, so that nodes waiting to be freed can let go of their
  // pictures. Neither node pointer is used after its removal.
  step();
  d.textureCache().removeUnusedTextures();
  EXPECT_EQ(d.textureCache().find("sparkle.png"), nullptr);
  EXPECT_EQ(d.textureCache().find("patience.png"), nullptr);
}

TEST_F(ScreenElements, ParticlesLeaveTheGamesRandomDrawsAlone) {
  writeText(assets.file("sparkle.plist"), kSparkle);
  d.random().seed(77);
  // Takes the first three numbers after seed 77; a braced list is evaluated from left to right, so
  // they stay in order. The same seed is then set again, and a single draw by the emitter would
  // shift the later comparison.
  uint32_t expected[3] = {d.random().next(), d.random().next(), d.random().next()};
  d.random().seed(77);
  engine::ParticleEmitter* e = engine::ParticleEmitter::create("sparkle.plist");
  scene->addChild(e);
  steps(10);
  // Without live particles the test would prove nothing, as no random values might have been
  // needed.
  ASSERT_FALSE(e->particles().empty());
  for (uint32_t v : expected) EXPECT_EQ(d.random().next(), v);
}

// Null contents mean that no file is written, while "" writes a file of zero length; both must
// fail to load.
struct BadParticleCase {
  const char* name;
  const char* contents;  // null: no file at all
};

TEST_F(ScreenElements, BadParticleFilesShowNothingAndNeverCrash) {
  const BadParticleCase cases[] = {
      {"missing", nullptr},
      {"not xml", "this is { not xml"},
      {"empty", ""},
      {"wrong root", "<plist><dict/></plist>"},
      {"cut short", "<particles maxParticles=\"10\""},
  };
  for (const BadParticleCase& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // The loop variable refers into the array, so the pointer difference is the case's index:
    // bad_0.plist to bad_4.plist. A name of its own lets each case look for its file in the log.
    std::string name = std::string("bad_") + std::to_string(&c - cases) + ".plist";
    if (c.contents != nullptr) writeText(assets.file(name), c.contents);
    engine::ParticleConfig config;
    EXPECT_FALSE(engine::loadParticleConfig(assets.file(name), config));
    EXPECT_GE(log.countContaining(name), 1) << "the log should name the file";
    // Creation still gives a usable node when the file is bad. It reports loaded() as false, and
    // resetSystem must not make it emit.
    engine::ParticleEmitter* e = engine::ParticleEmitter::create(name);
    scene->addChild(e);
    EXPECT_FALSE(e->loaded());
    e->resetSystem();
    steps(5);
    EXPECT_TRUE(e->particles().empty());
  }
}

TEST_F(ScreenElements, OutOfRangeParticleValuesStaySafe) {
  writeText(assets.file("wild.plist"),
            "<particles maxParticles=\"-20\" emissionRate=\"-5\" lifespan=\"-1\" duration=\"nan\" "
            "startSize=\"-9\" startColor=\"2 -1 0.5\"/>");
  engine::ParticleEmitter* e = engine::ParticleEmitter::create("wild.plist");
  scene->addChild(e);
  steps(30);
  // The size is unsigned, so at most 0 means that the list is empty.
  EXPECT_LE(e->particles().size(), 0u);
  // Asks for 1e9 particles a second over 0.1 s, so 100 million in all, with a limit just as high.
  // The emitter must keep its list to 100000 whatever the file allows.
  writeText(assets.file("many.plist"), "<particles maxParticles=\"100000000\" emissionRate=\"1e9\" duration=\"0.1\"/>");
  engine::ParticleEmitter* many = engine::ParticleEmitter::create("many.plist");
  scene->addChild(many);
  steps(2);
  EXPECT_LE(many->particles().size(), 100000u);
}

}  // namespace
}  // namespace engine_test
