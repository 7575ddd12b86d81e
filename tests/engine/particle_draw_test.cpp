// The particles' generator and draws give exactly the numbers of
// std::minstd_rand and std::uniform_real_distribution<float>(-1, 1), so
// every effect looks as it did when the emitters used those.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "engine/particle_draw.h"

namespace engine_test {
namespace {

constexpr uint64_t kModulus = 2147483647;

// The seed whose next number is `wanted`: wanted / 48271 mod 2^31 - 1.
uint64_t seedBefore(uint64_t wanted) {
  uint64_t inverse = 1, base = 48271, power = kModulus - 2;  // Fermat: a^(m-2)
  while (power > 0) {
    if (power & 1) inverse = inverse * base % kModulus;
    base = base * base % kModulus;
    power >>= 1;
  }
  return wanted * inverse % kModulus;
}

TEST(ParticleDraw, TheGeneratorGivesMinstdRandsSequence) {
  // The emitters' own seed, the ends of the range, seeds the modulus wraps,
  // and one past 32 bits.
  const uint64_t seeds[] = {12345, 1, kModulus - 1, kModulus, 0, kModulus + 7, (uint64_t{1} << 32) + 5};
  for (uint64_t seed : seeds) {
    SCOPED_TRACE(seed);
    std::minstd_rand expected(static_cast<std::minstd_rand::result_type>(seed));
    engine::ParticleRandom got(seed);
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(got.next(), expected()) << "draw " << i;
  }
}

TEST(ParticleDraw, DrawsAreTheDistributionsToTheBit) {
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  std::minstd_rand expected(12345);
  engine::ParticleRandom got(12345);
  for (int i = 0; i < 200000; ++i) ASSERT_EQ(engine::signedUnitDraw(got), u(expected)) << "draw " << i;
  // The top of the range, where the unit rounds up to 1 and is kept below
  // it, and the bottom, where it is 0.
  for (uint64_t wanted = kModulus - 200; wanted < kModulus; ++wanted) {
    std::minstd_rand top(static_cast<std::minstd_rand::result_type>(seedBefore(wanted)));
    engine::ParticleRandom same(seedBefore(wanted));
    const float want = u(top);
    EXPECT_EQ(engine::signedUnitDraw(same), want) << "number " << wanted;
    EXPECT_LT(want, 1.0f);
  }
  std::minstd_rand bottom(static_cast<std::minstd_rand::result_type>(seedBefore(1)));
  engine::ParticleRandom least(seedBefore(1));
  const float lowest = engine::signedUnitDraw(least);
  EXPECT_EQ(lowest, u(bottom));
  EXPECT_EQ(lowest, -1.0f);
}

}  // namespace
}  // namespace engine_test
