// Moving particles on: every field follows the rule to the bit, edge values
// included, and spent particles go while the rest keep their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/particle_step.h"

namespace engine_test {
namespace {

using engine::Particle;
using engine::Vec2;

constexpr float kStep = 1.0f / 60;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The rule, one field at a time.
Particle movedOn(Particle p, Vec2 fall, float dt) {
  // The statement order is part of the rule. Velocity takes the fall before position uses it: with
  // y at -4, velocity 80 and a fall of -5, velocity becomes 75 and y moves by 75/60 to about
  // -2.75. The fall is the change for a whole step already, so it is not multiplied by dt.
  p.life = p.life - dt;
  p.velocity.x = p.velocity.x + fall.x;
  p.velocity.y = p.velocity.y + fall.y;
  p.position.x = p.position.x + p.velocity.x * dt;
  p.position.y = p.position.y + p.velocity.y * dt;
  const float size = p.size + p.sizeDelta * dt;
  // The comparison is false for a NaN and for either zero, so all of these end as positive zero.
  // Writing it as size < 0 would let a NaN through.
  p.size = 0 < size ? size : 0.0f;
  for (int c = 0; c < 4; ++c) {
    const float v = p.color[c] + p.colorDelta[c] * dt;
    // Unlike size, a colour that is NaN fails both comparisons and stays NaN, and a negative zero
    // is kept as it is.
    p.color[c] = v < 0 ? 0.0f : (1 < v ? 1.0f : v);
  }
  p.rotation = p.rotation + p.rotationDelta * dt;
  return p;
}

// Bits are compared because float equality takes -0 and 0 as equal and a NaN as unequal to itself.
// Fields are listed by hand, so one added to Particle goes unchecked until it is listed here.
std::vector<uint32_t> bitsOf(const Particle& p) {
  const float fields[] = {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.size, p.sizeDelta,
                          p.color[0],   p.color[1],   p.color[2],   p.color[3],   p.colorDelta[0],
                          p.colorDelta[1], p.colorDelta[2], p.colorDelta[3], p.rotation, p.rotationDelta,
                          p.life};
  std::vector<uint32_t> bits;
  for (float f : fields) bits.push_back(std::bit_cast<uint32_t>(f));
  return bits;
}

Particle particle(float life) {
  Particle p;
  p.position = Vec2(10, -4);
  p.velocity = Vec2(30, 80);
  p.size = 12;
  p.sizeDelta = -20;
  for (int c = 0; c < 4; ++c) {
    p.color[c] = 0.5f;
    p.colorDelta[c] = -0.25f;
  }
  p.rotation = 5;
  p.rotationDelta = 90;
  p.life = life;
  return p;
}

struct EdgeCase {
  const char* name;
  Particle p;
};

std::vector<EdgeCase> edgeCases() {
  std::vector<EdgeCase> cases;
  // Each case starts from a fresh particle with a life of 1, so it outlasts the single step of
  // 1/60 that the test makes.
  auto add = [&](const char* name, auto change) {
    Particle p = particle(1);
    change(p);
    cases.push_back({name, p});
  };
  add("plain", [](Particle&) {});
  // The sign of a zero depends on the fall: -0 plus -0 stays -0, while -0 plus 0 gives 0. The list
  // of falls holds both zeros for this reason.
  add("negative zeros", [](Particle& p) {
    p.position = Vec2(-0.0f, -0.0f);
    p.velocity = Vec2(-0.0f, -0.0f);
    p.color[0] = -0.0f;
    p.colorDelta[0] = -0.0f;
    p.rotation = -0.0f;
    p.rotationDelta = -0.0f;
  });
  // One step gives -1/60, 1 + 1/60, 1.5 and -0.5 before clamping, which become 0, 1, 1 and 0.
  add("colours at and past their ends", [](Particle& p) {
    const float colors[4] = {0, 1, 1.5f, -0.5f};
    const float deltas[4] = {-1, 1, 0, 0};
    for (int c = 0; c < 4; ++c) {
      p.color[c] = colors[c];
      p.colorDelta[c] = deltas[c];
    }
  });
  add("a colour that is not a number", [](Particle& p) { p.color[2] = kNaN; });
  add("size shrinking past nothing", [](Particle& p) {
    p.size = 0.1f;
    p.sizeDelta = -100;
  });
  add("size at nothing", [](Particle& p) { p.size = -0.0f, p.sizeDelta = 0; });
  add("size not a number", [](Particle& p) { p.size = kNaN; });
  // With a zero fall the velocity stays subnormal, so arithmetic that flushes such values to zero
  // would show up in the bits.
  add("huge and tiny values", [](Particle& p) {
    p.position = Vec2(3e38f, -3e38f);
    p.velocity = Vec2(1e-40f, -1e-40f);
    p.rotationDelta = 1e30f;
  });
  return cases;
}

TEST(ParticleStep, EveryFieldFollowsTheRuleToTheBit) {
  const Vec2 falls[] = {Vec2(0, -300.0f * kStep), Vec2(-0.0f, -0.0f), Vec2(0, 0), Vec2(12.5f, 3)};
  for (const EdgeCase& c : edgeCases()) {
    for (Vec2 fall : falls) {
      SCOPED_TRACE(testing::Message() << c.name << ", fall " << fall.x << " " << fall.y);
      std::vector<Particle> one{c.p};
      engine::moveParticlesOn(one, fall, kStep);
      // Stops the test before one[0] is read from an empty vector.
      ASSERT_EQ(one.size(), 1u);
      EXPECT_EQ(bitsOf(one[0]), bitsOf(movedOn(c.p, fall, kStep)));
    }
  }
}

TEST(ParticleStep, SpentParticlesGoAndTheRestKeepTheirOrderAndValues) {
  std::minstd_rand rng(7);
  std::uniform_real_distribution<float> u(-1, 1);
  std::vector<Particle> particles;
  for (int i = 0; i < 200; ++i) {
    Particle p = particle(0);
    p.position = Vec2(100 * u(rng), 100 * u(rng));
    p.velocity = Vec2(300 * u(rng), 300 * u(rng));
    p.size = 20 + 10 * u(rng);
    p.sizeDelta = 30 * u(rng);
    for (int c = 0; c < 4; ++c) {
      p.color[c] = 0.5f + 0.6f * u(rng);
      p.colorDelta[c] = 2 * u(rng);
    }
    p.rotationDelta = 180 * u(rng);
    // Lives a step apart, some exactly one step: those go now.
    const int steps = static_cast<int>(i % 5);
    // A fifth of the particles have exactly one step to live, reach 0 in the first round and go.
    // The longest lives are about 4/60 + 0.001, which is less than five steps, so the sixth round
    // runs on an empty vector.
    p.life = steps == 0 ? kStep : kStep * static_cast<float>(steps) + 0.001f * u(rng);
    particles.push_back(p);
  }
  const Vec2 fall(0, -5);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    std::vector<Particle> expected;
    // The expected list is built before the call below, which changes particles in place. Each
    // round starts from the engine's own previous output.
    for (const Particle& p : particles) {
      Particle moved = movedOn(p, fall, kStep);
      // Strictly greater: a life of exactly 0 is spent.
      if (moved.life > 0) expected.push_back(moved);
    }
    engine::moveParticlesOn(particles, fall, kStep);
    ASSERT_EQ(particles.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(bitsOf(particles[i]), bitsOf(expected[i])) << "particle " << i;
  }
  EXPECT_TRUE(particles.empty()) << "every life here runs out within five steps";
}

TEST(ParticleStep, NoParticlesIsNothingToDo) {
  std::vector<Particle> none;
  engine::moveParticlesOn(none, Vec2(0, -1), kStep);
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace engine_test
