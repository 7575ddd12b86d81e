#pragma once
// The particles' random draws: the emitter's own generator, and a float in
// [-1, 1) from it. They give exactly the numbers that std::minstd_rand and
// std::uniform_real_distribution<float>(-1, 1) give with the standard library
// we build with, in about half the steps: an emitted particle takes fifteen
// draws, one after another, and they were most of what emitting cost.
#include <cmath>
#include <cstdint>

namespace engine {

// minstd_rand's sequence, x' = 48271 x mod 2^31 - 1, with the remainder
// found by folding the product's high bits onto its low ones (2^31 is 1 in
// this arithmetic) instead of by a division.
class ParticleRandom {
 public:
  static constexpr uint64_t kMultiplier = 48271;
  static constexpr uint64_t kModulus = 2147483647;  // 2^31 - 1
  static constexpr uint32_t kLeast = 1;

  // As minstd_rand seeds: a seed that is a multiple of the modulus counts as 1.
  explicit ParticleRandom(uint64_t seed) : state_(seed % kModulus == 0 ? 1 : seed % kModulus) {}

  uint32_t next() {
    const uint64_t product = state_ * kMultiplier;  // below 2^47
    uint64_t folded = (product & kModulus) + (product >> 31);
    if (folded >= kModulus) folded -= kModulus;
    state_ = folded;
    return static_cast<uint32_t>(folded);
  }

 private:
  uint64_t state_;
};

// The generator's number less its least, over 2^31 (kept below 1), times the
// width, plus the low end: uniform_real_distribution's own arithmetic.
inline float signedUnitDraw(ParticleRandom& random) {
  constexpr float kLow = -1.0f, kHigh = 1.0f;
  const auto drawn = static_cast<int32_t>(random.next() - ParticleRandom::kLeast);
  float unit = static_cast<float>(drawn) * 0x1p-31f;  // exact: a power of two
  if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
  return unit * (kHigh - kLow) + kLow;
}

}  // namespace engine
