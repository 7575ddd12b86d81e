// Particles are drawn in their emitter's space, added onto what is under
// them when the effect says additive and laid over it when not.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "drawing_fixture.h"
#include "engine/director.h"
#include "engine/particle_emitter.h"
#include "engine/sprite.h"

namespace fryvale::testing {
namespace {

// Still green squares of 30 points, all at the emitter's own origin.
std::string stillGreenSquares(bool additive) {
  return std::string(R"(<particles texture="white.png" maxParticles="5" duration="-1" emissionRate="100" )") +
         R"(lifespan="10" lifespanVariance="0" speed="0" speedVariance="0" gravityX="0" gravityY="0" )" +
         R"(positionVarianceX="0" positionVarianceY="0" startSize="30" startSizeVariance="0" endSize="30" )" +
         R"(endSizeVariance="0" startColor="0 1 0 1" startColorVariance="0 0 0 0" endColor="0 1 0 1" )" +
         R"(endColorVariance="0 0 0 0" additive=")" + (additive ? "true" : "false") + R"("/>)";
}

struct BlendCase {
  const char* name;
  bool additive;
  SDL_Color overRed;  // a particle drawn over the red backdrop
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class ParticleDrawing : public DrawingTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(ParticleDrawing, SquaresInTheEmittersSpaceBlendedAsTheEffectSays) {
  std::string file = engine::Director::instance().textureCache().pathFor("still.plist");
  std::ofstream(file) << stillGreenSquares(GetParam().additive);

  auto* backdrop = engine::Sprite::create(kWhitePicture);
  backdrop->setColor({255, 0, 0});
  backdrop->setPosition(100, 100);
  root()->addChild(backdrop);

  // The emitter sits in a moved and doubled parent: its particles go with it.
  auto* parent = engine::Node::create();
  parent->setPosition(50, 50);
  parent->setScale(2);
  root()->addChild(parent);
  auto* emitter = engine::ParticleEmitter::create("still.plist");
  ASSERT_TRUE(emitter->loaded());
  emitter->setPosition(25, 25);  // (100, 100) in the frame
  parent->addChild(emitter);
  emitter->resetSystem();
  emitter->update(0.05f);
  ASSERT_FALSE(emitter->particles().empty());

  auto frame = draw();
  EXPECT_TRUE(near(pixelAtPoint(frame, {100, 100}), GetParam().overRed));
  // 30 points doubled: the square reaches 30 points from its centre, past the backdrop.
  EXPECT_TRUE(near(pixelAtPoint(frame, {100 + 25, 100}), kGreen));
  EXPECT_TRUE(near(pixelAtPoint(frame, {100 + 35, 100}), kBlack));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleDrawing,
                         ::testing::Values(BlendCase{"Additive", true, kYellow}, BlendCase{"Over", false, kGreen}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
