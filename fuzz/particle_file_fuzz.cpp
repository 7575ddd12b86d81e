// The particle file reader on arbitrary bytes: it never crashes, and what it
// accepts holds only finite numbers within its clamps.
#include <cassert>
#include <cmath>
#include <cstdint>

#include "engine/log.h"
#include "engine/particle_emitter.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::setLogSink([](const std::string&) {});
  engine::ParticleConfig c;
  if (!engine::loadParticleConfig(fuzz::inputFile(data, size), c)) return 0;
  assert(c.maxParticles >= 0 && c.maxParticles <= 10000);
  assert(c.emissionRate >= 0 && c.lifespan >= 0);
  for (float v : {c.duration, c.emissionRate, c.lifespan, c.lifespanVariance, c.angle, c.angleVariance, c.speed,
                  c.speedVariance, c.gravity.x, c.gravity.y, c.positionVariance.x, c.positionVariance.y, c.startSize,
                  c.startSizeVariance, c.endSize, c.endSizeVariance, c.startSpin, c.endSpin}) {
    assert(std::isfinite(v));
  }
  for (const float* colour : {c.startColor, c.startColorVariance, c.endColor, c.endColorVariance}) {
    for (int i = 0; i < 4; ++i) assert(colour[i] >= 0 && colour[i] <= 1);
  }
  return 0;
}
